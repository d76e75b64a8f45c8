#pragma once

#include "activities/Family.h"
#include "activities/wall/ActivityRow.h"

namespace wt {

/// The family of the activities on the wall. The host has placed all the art.
class NewActivity : public Family {
public:
    NewActivity(Scope& scope, const ActivityRow& row, const Clip& activity, const Clip& star, const Clip& hand);

    /// The play area.
    const Clip mainAct;
    /// `hand_exp`, for the types that move it.
    const Clip hand;
    /// Nothing for an empty slot.
    const std::optional<File> rightSound, wrongSound, finalSound;

    void hideHint() const override { scope().stage().child("handTutorial").hide(); }
    void burstStar(Point onStage) const override { star_.playAt(onStage); }
    bool starPlaying() const { return star_.playing(); }

private:
    File endSound() const override { return praise_; }
    void finish() override { scope().raise("backFromAct"); }

    Burst star_;
    File praise_;
};

using NewActivityClass = Rule (*)(NewActivity&);
/// By the name in "Activities.db"; null when there is no such class.
NewActivityClass findNewActivityClass(std::string_view name);

} // namespace wt
