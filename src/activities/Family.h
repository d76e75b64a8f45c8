#pragma once

#include "kit/Burst.h"

#include <variant>

namespace wt {

/// A step of an end sequence that each family does in its own way.
enum class End {
    StopAllSound,
    HideHome,
    HideSkip,
    HideButtons,
    ClearHome, ///< the home button hidden and made fully transparent
    EndSound,  ///< the praise word of a new activity, the item's own sound of a phonics activity
    Finish,    ///< "backFromAct", or the end animation that leads to "backFromActivity"
};

struct EndStep {
    Millis at; ///< from the moment the goal was reached
    std::variant<End, Action> what;
};
using Ending = std::vector<EndStep>;

/// What one run of an activity gets from its host. A rule of play asks this, and never which family it is in.
class Family {
public:
    Family(Scope& scope, Clip root, int number);
    Family(const Family&) = delete;
    Family& operator=(const Family&) = delete;
    virtual ~Family() = default;

    /// Ending it is the activity's `removeAllStuff`.
    Scope& scope() const { return scope_; }
    const Clip& root() const { return root_; }
    /// How many things finish the activity.
    int number() const { return number_; }

    /// At a touch.
    virtual void hideHint() const = 0;
    /// Does nothing in an activity without a star.
    virtual void burstStar(Point onStage) const = 0;
    /// Silence for a sound that the class does not have.
    Channel play(const std::optional<File>& sound) const { return sound ? scope_.play(*sound) : Channel(); }

    /// Runs the steps at their times, those at 0 at once. Only the first call counts.
    void runEnding(const Ending& ending);
    bool ending() const { return ending_; }
    void perform(End step);

protected:
    virtual File endSound() const = 0;
    virtual void finish() = 0;

private:
    Scope& scope_;
    Clip root_;
    int number_;
    bool ending_ = false;
};

/// A rule of play, running. A class's function binds a rule to its art, sounds and ending, and gives null when the art
/// lacks a clip that the rule needs.
using Rule = std::shared_ptr<void>;

} // namespace wt
