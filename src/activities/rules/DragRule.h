#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"
#include "activities/rules/Conventions.h"
#include "kit/DragAndDrop.h"

namespace wt {

/// How the pieces of a class behave in the hand, and how their drops sound.
struct Handling {
    DragAndDrop::Options drag;
    std::optional<File> rightSound, wrongSound;
    /// When set, a label on a held piece replaces the right sound, for later drops too.
    std::optional<std::string_view> labelExtension;
};

/// Raised and on frame 2 while held, with the right and the wrong sound of the activity's row.
Handling usualHandling(const NewActivity& activity, std::optional<std::string_view> labelExtension = {});
/// Raised while held, and saying over and over the word that its name begins with. Drops are silent.
Handling speakingHandling(const PhonicsActivity& activity, int heldFrame);

/// What the rules of the drag activities share. Each supplies the meaning of a drop.
class DragRule {
public:
    DragRule(const DragRule&) = delete;
    DragRule& operator=(const DragRule&) = delete;
    virtual ~DragRule() = default;

protected:
    DragRule(Family& family, Handling handling);

    virtual void drop(const Held& held) = 0;
    virtual void move(const Held&) {}

    /// Each goes to frame 1 and answers presses.
    void armAll(const std::vector<Clip>& pieces);
    void playRight() const { family_.play(handling_.rightSound); }
    /// The wrong sound, and back to where it was picked up.
    void refuse(const Held& held) const;
    void burstOn(const Clip& target) const { family_.burstStar(target.parent().toStage(middleOf(target))); }

    Family& family_;
    Handling handling_;
    DragAndDrop drag_;

private:
    DragAndDrop::Options dragOptions();
};

/// The children whose names contain `part`, but never the bottom-most, which is a backdrop.
std::vector<Clip> examinedChildren(const Clip& parent, std::string_view part);

} // namespace wt
