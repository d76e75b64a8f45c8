// Objects travel along paths of their own, and a tap freezes one and plays its reaction.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

constexpr std::string_view firstReaction = "obj1_INNER/obj1_TAP";

/// `obj2_TAP` in `obj2_INNER`, and plain `_TAP` in a clip whose name has no "_".
Clip reactionOf(const Clip& object) {
    return object.need((contains(object.name(), "_") ? stemOf(object) : "") + "_TAP");
}

// The numbered `_INNER` clips move from the start, each with a reaction waiting on frame 1. A tap
// stops the object and plays its reaction, and `onEnter` watches for reactions that have finished.
// With a `src` in the art, a right tap closes a gate to further taps until a reaction is seen at
// its end.
class MovingTargets {
public:
    struct Setup {
        Clip area;
        std::optional<File> rightSound, wrongSound;
        Millis endDelay;
    };

    static Rule start(Family& family, Setup setup) {
        const auto movers = needNumbered(setup.area, "obj", family.number(), "_INNER"),
                   tappable = tappableIn(setup.area, family.number());
        const auto react = [](const std::vector<Clip>& objects) {
            return std::ranges::all_of(objects, [](const Clip& object) { return bool(reactionOf(object)); });
        };
        // The two lists are tested first, because an empty optional must not be dereferenced by
        // the checks that follow.
        if (!movers || !tappable || !react(*movers) || !react(*tappable)) return nullptr;
        return std::make_shared<MovingTargets>(family, std::move(setup), *movers, *tappable);
    }

    MovingTargets(Family& family, Setup setup, const std::vector<Clip>& movers, const std::vector<Clip>& tappable)
        : family_(family), setup_(std::move(setup)) {
        // `reactions_` takes in the movers' reactions only, so that of an `objwrong` is not
        // watched by `onEnter`.
        for (const Clip& mover : movers) {
            mover.play();
            reactions_.emplace_back(reactionOf(mover)).gotoAndStop(1);
        }
        for (const Clip& object : tappable) family.scope().onTap(object, [this, object] { onTap(object); });
        target_.gotoAndStop(1);
        stowAway(final_);
        watch_ = family.scope().everyFrame([this] { onEnter(); });
    }

private:
    static std::optional<std::vector<Clip>> tappableIn(const Clip& area, int number) {
        // Without a `src` all children named "obj" can be tapped. With one, it is the numbered
        // objects and each `objwrong`, and a missing numbered object makes the whole result null.
        if (!area.child("src")) return childrenNamed(area, "obj");
        auto objects = needNumbered(area, "obj", number);
        for (const Clip& child : area.children())
            if (objects && child.name() == "objwrong") objects->push_back(child);
        return objects;
    }

    bool allTapped() const { return std::ssize(tapped_) >= family_.number(); }

    void onTap(const Clip& object) {
        // The gate counts only while `src_` holds a clip. An object that has been tapped rightly
        // does not answer again, so it cannot be counted twice.
        if ((src_ && !gateOpen_) || std::ranges::count(tapped_, object) > 0) return;
        family_.hideHint();
        object.stop();
        lastReaction_ = reactionOf(object);
        // Left to wrap by itself, it would come to rest on frame 1, and the end would wait for it for ever.
        lastReaction_.onLastFrame() ? lastReaction_.gotoAndPlay(1) : lastReaction_.play();
        // A wrong tap leaves the gate open, as no watched reaction would open it again, while a
        // right one closes it.
        gateOpen_ = object.name() == "objwrong";
        // Returning here keeps the wrong object out of `tapped_`, so it adds nothing to the count
        // and can be tapped again.
        if (gateOpen_) return void(family_.play(setup_.wrongSound));
        tapped_.push_back(object);
        family_.play(setup_.rightSound);
        src_.hide();
    }

    void onEnter() {
        // This branch is entered on every tick after the last right tap, until the last reaction
        // reaches its end. Cancelling the watch there is what makes the ending run once.
        if (allTapped()) {
            family_.perform(End::HideButtons);
            // With `src_` emptied, the loop below no longer shows the clip again during the end.
            src_ = {};
            if (lastReaction_.onLastFrame()) {
                lastReaction_.stop();
                showAndPlay(final_);
                watch_.cancel();
                family_.runEnding(endSoundThenFinish(setup_.endDelay));
            }
        }
        // A finished reaction stays on its last frame, so from the first one on this happens on every tick.
        for (const Clip& reaction : reactions_) {
            if (!reaction.onLastFrame()) continue;
            reaction.stop();
            gateOpen_ = true;
            src_.play();
            src_.show();
            target_.play();
        }
        if (target_.onLastFrame()) target_.gotoAndStop(1);
    }

    Family& family_;
    Setup setup_;
    // It is not const, unlike its neighbours, because `onEnter` empties it at the end. All three
    // read `setup_`, which must stay declared above them.
    Clip src_ = setup_.area.child("src"); ///< while there is one, taps pass the gate
    const Clip target_ = setup_.area.child("_target"), final_ = setup_.area.child("final");
    std::vector<Clip> reactions_, tapped_;
    Clip lastReaction_;
    bool gateOpen_ = true;
    Job watch_;
};

} // namespace

Rule TapMovingObjects_Act(NewActivity& activity) {
    // The first object moves, so the hand is set to its place on the stage again on every frame.
    activity.scope().everyFrame(
        [&activity, first = activity.mainAct.child(firstReaction)] { activity.hand.moveTo(first.toStage({})); });
    return MovingTargets::start(activity, {activity.mainAct, activity.rightSound, activity.wrongSound, 1500ms});
}

Rule TapMovingObjects(PhonicsActivity& activity) {
    activity.startBackground();
    // The arrow sits inside the first object's reaction and so travels with it, without a frame
    // handler of its own.
    const Clip area = activity.fitPlayArea("ccontent", 1.02, 1.02), arrow = area.need(firstReaction).need("tapArrow");
    if (!arrow) return nullptr;
    activity.useHint(arrow);
    return MovingTargets::start(activity, {area, activity.musicSlot(0), activity.sharedSlot(3), 2400ms});
}

} // namespace wt
