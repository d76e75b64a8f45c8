// Food is dragged to a character, who eats it.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

/// The art chooses the mode: with `multiObj` each food has an eating segment of its own, and with `box` the character
/// asks for one food after another.
class Feeding : public DragRule {
public:
    struct Setup {
        Clip board;
        bool restoresDepth = false;
        bool labelSounds = false; ///< a "PS_" label that the character reaches is played, and is the eat sound then
        Ending ending;
    };

    static Rule start(Family& family, Handling handling, Setup setup) {
        const Clip& board = setup.board;
        // The popup is demanded only together with a box, since it is what leads up to the box
        // being shown.
        if (!board.need("_target") || (board.child("box") && !board.need("popup"))) return nullptr;
        return std::make_shared<Feeding>(family, std::move(handling), std::move(setup));
    }

    /// False when the art has no other character for the end.
    static bool showDone(const Clip& board) {
        // Tested before anything is hidden, so that the character does not vanish with nothing to
        // take its place.
        if (!board.child("_targetDone")) return false;
        board.child("_target").hide();
        board.child("_targetDone").show();
        return true;
    }

    // The clips are looked up through setup_ because the parameter has already been moved from.
    // The watch starts at once, which lets a character with a box ask for its first food before
    // any drop.
    Feeding(Family& family, Handling handling, Setup setup)
        : DragRule(family, std::move(handling)), setup_(std::move(setup)), target_(setup_.board.child("_target")),
          box_(setup_.board.child("box")), popup_(setup_.board.child("popup")), multi_(setup_.board.child("multiObj")) {
        target_.gotoAndStop(1);
        armAll(childrenNamed(setup_.board, "obj"));
        setup_.board.child("_targetDone").hide();
        box_.hide();
        startWatch();
    }

private:
    void drop(const Held& held) override {
        const std::string food = held.piece.name();
        // Back to frame 1 before the overlap is tested, so the touch is judged by the food's
        // resting shape and not its held one.
        held.piece.gotoAndStop(1);
        const bool touches = held.piece.overlaps(target_);
        // The box's frame number must occur in the food's name: on frame 3 it takes obj3 and
        // refuses obj2. Food with objwrong in its name is refused wherever it lands.
        if (contains(food, "objwrong") || (touches && box_ && !contains(food, std::to_string(box_.frame()))))
            return refuse(held);
        // Without a box, a food is taken only when the character is not still eating and, with
        // multiObj, only if the character has a segment labelled with the food's name.
        if (touches && (box_ || (!eating_ && (!multi_ || target_.frameOf(food))))) return take(held.piece);
        refuse(held);
        if (setup_.restoresDepth) held.restoreDepth();
    }

    void take(const Clip& food) {
        food.hide();
        ++eaten_;
        eating_ = true;
        // A character with labels and no box gets no right sound here; its sound can come from a
        // label during the eating, in watch.
        if (box_ || target_.labels().empty()) playRight();
        // With multiObj and no box the character jumps to the segment named after the food;
        // otherwise it plays on from where it stands.
        multi_ && !box_ ? target_.gotoAndPlay(food.name()) : target_.play();
        if (!box_) return;
        stowAway(popup_);
        box_.hide();
        // askForFood cancelled the watch when the box appeared, so it has to be started again to
        // follow the eating.
        startWatch();
    }

    // Does nothing while a watch is running, so watch is not called twice in a frame.
    void startWatch() {
        if (!watch_) watch_ = family_.scope().everyFrame(target_, [this] { watch(); });
    }

    // Runs each frame and finds the end of a meal from the character's timeline: the label "stop"
    // with multiObj, or the last frame in any mode.
    void watch() {
        const bool full = eaten_ >= family_.number();
        if (box_) askForFood(full);
        if (multi_ && target_.label() == "stop") finishMeal(full);
        if (!multi_) {
            // The sound is also stored as the right sound, so a later playRight uses it too.
            if (const auto own = soundLabelOf(target_); own && setup_.labelSounds)
                family_.play(handling_.rightSound = storageFile("CommonSounds") / *own);
            if (full) family_.perform(End::HideButtons);
        }
        if (!target_.onLastFrame()) return;
        // Without a box the character returns to frame 1, ready for the next food, and the watch
        // goes on. With a box it stays on its last frame and the watch ends.
        box_ ? watch_.cancel() : target_.gotoAndStop(1);
        finishMeal(full);
    }

    // Asking takes two steps. At "idle" the character halts and the popup plays; when the popup
    // reaches its last frame the box takes its place and the watch rests until a food is taken.
    void askForFood(bool full) {
        if (target_.label() == "idle") {
            if (full) return finishMeal(true);
            target_.stop();
            box_.hide();
            // Foods are asked for in order: after two eaten the box goes to frame 3, the number
            // that drop looks for in the next food's name.
            box_.gotoAndStop(eaten_ + 1);
            popup_.show();
            popup_.play();
        }
        if (!popup_.onLastFrame()) return;
        popup_.hide();
        box_.show();
        box_.gotoAndStop(eaten_ + 1);
        watch_.cancel();
    }

    // Clearing eating_ lets the next food be taken. After the last one the watch is cancelled
    // before the ending, so that later frames do not start it again.
    void finishMeal(bool full) {
        target_.stop();
        eating_ = false;
        if (!full) return;
        watch_.cancel();
        family_.runEnding(setup_.ending);
    }

    Setup setup_;
    Clip target_, box_, popup_;
    bool multi_;
    Job watch_;
    int eaten_ = 0;
    bool eating_ = false;
};

} // namespace

Rule FeedAnim_Act(NewActivity& activity) {
    // The final sound is played only when the art has the other character to show.
    const auto showDone = [&activity] {
        if (Feeding::showDone(activity.mainAct)) activity.play(activity.finalSound);
    };
    return Feeding::start(activity, usualHandling(activity),
                          {.board = activity.mainAct,
                           .restoresDepth = true,
                           .labelSounds = true,
                           .ending = {
                               {0ms, End::StopAllSound},
                               {0ms, End::EndSound},
                               {0ms, showDone},
                               {0ms, End::HideButtons},
                               {2000ms, End::StopAllSound},
                               {2000ms, End::Finish},
                           }});
}

Rule FeedAnim(PhonicsActivity& activity) {
    activity.startBackground();
    // If ccontent is missing the board is empty, and start then gives null because it finds no
    // _target on it.
    const Clip board = activity.fitPlayArea("bg", 1, 1).need("ccontent");
    activity.useHint(board.child("feedArrow"));
    return Feeding::start(activity, speakingHandling(activity, 2),
                          {.board = board,
                           .ending = {
                               {0ms, End::StopAllSound},
                               {0ms, End::EndSound},
                               {0ms, [board] { Feeding::showDone(board); }},
                               {0ms, End::HideButtons},
                               {2400ms, End::Finish},
                           }});
}

} // namespace wt
