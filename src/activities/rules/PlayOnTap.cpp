// Each right object plays its animation once when it is tapped; a wrong one only sounds.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

bool isWrong(const Clip& object) { return contains(object.name(), "objwrong"); }

// A right tap is recorded in `tapped_` and starts the object's animation, and the first one also
// starts the frame watch. `onEnter` then parks finished objects, plays label sounds and, once
// enough right objects are tapped and the last has played out, shows `final` and runs the ending.
class PlayOnTap {
public:
    struct Setup {
        Clip area;
        // `soundTap` is called for each tap that is let through, right or wrong, and `soundLabel`
        // when an object's label comes up during the watch.
        std::function<void(const Clip& object)> soundTap;
        std::function<void(const std::string& name)> soundLabel;
        Millis endDelay;
    };

    static Rule start(Family& family, Setup setup) {
        // Only right objects count towards the number. There may be more of them than that, and
        // any of them will do.
        const auto right = std::ranges::count_if(childrenNamed(setup.area, "obj"), std::not_fn(isWrong));
        if (!hasEnough(family, "right objects", right, family.number())) return nullptr;
        return std::make_shared<PlayOnTap>(family, std::move(setup));
    }

    PlayOnTap(Family& family, Setup setup) : family_(family), setup_(std::move(setup)) {
        for (const Clip& object : objects_) {
            object.gotoAndStop(1);
            family.scope().onTap(object, [this, object] { onTap(object); });
        }
        stowAway(final_);
        target_.gotoAndStop(1);
    }

private:
    // Equality is enough, since `onTap` turns taps away once the list is full and so it cannot
    // grow past the number.
    bool allTapped() const { return std::ssize(tapped_) == family_.number(); }

    void onTap(const Clip& object) {
        // `busy_` holds taps back only where there is a `src`; without one several objects may
        // play at once.
        if (allTapped() || (src_ && busy_) || std::ranges::count(tapped_, object) > 0) return;
        family_.hideHint();
        setup_.soundTap(object);
        if (isWrong(object)) return;
        tapped_.push_back(object);
        busy_ = true;
        object.play();
        src_.hide();
        // One watch serves all objects, so it is started only if there is none yet.
        if (!watch_) watch_ = family_.scope().everyFrame([this] { onEnter(); });
    }

    void onEnter() {
        // This has to come before the parking loop, which takes the last object off its last
        // frame, so that the test would fail afterwards.
        if (allTapped()) {
            family_.perform(End::HideButtons);
            if (tapped_.back().onLastFrame()) {
                showAndPlay(final_);
                watch_.cancel();
                family_.runEnding(endSoundThenFinish(setup_.endDelay));
            }
        }
        for (const Clip& object : objects_)
            if (object.onLastFrame()) park(object);
        if (target_.onLastFrame()) target_.gotoAndStop(1);
        for (const Clip& object : objects_)
            if (const auto name = soundLabelOf(object)) setup_.soundLabel(*name);
    }

    void park(const Clip& object) {
        // Stepping back keeps `onLastFrame` from being true on the next tick, so an object is
        // parked once: with 20 frames it rests on 19.
        object.prevFrame();
        busy_ = false;
        // With a `src` the finished object makes way for it, while without one it stays in view.
        if (src_) object.hide();
        src_.show();
        src_.play();
        target_.play();
    }

    Family& family_;
    Setup setup_;
    const std::vector<Clip> objects_ = childrenNamed(setup_.area, "obj");
    /// With a `src`, only one object plays at a time.
    const Clip src_ = setup_.area.child("src"), target_ = setup_.area.child("_target"),
               final_ = setup_.area.child("final");
    std::vector<Clip> tapped_; ///< the right ones, in order
    bool busy_ = false;
    Job watch_;
};

} // namespace

Rule TapToPlay_Act(NewActivity& activity) {
    // A label's sound stays the sound of right taps.
    const auto tapSound = std::make_shared<std::optional<File>>(activity.rightSound);
    const auto soundTap = [&activity, tapSound](const Clip& object) {
        activity.play(isWrong(object) ? activity.wrongSound : *tapSound);
    };
    // Both callbacks share one holder, so the file stored here is what `soundTap` plays for the
    // next right tap. Wrong taps keep their own sound.
    const auto soundLabel = [&activity, tapSound](const std::string& name) {
        activity.play(*tapSound = sharedSound(name));
    };
    return PlayOnTap::start(activity, {activity.mainAct, soundTap, soundLabel, 1500ms});
}

Rule TapToPlay(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.fitPlayArea("ccontent", 1.01, 1.01);
    if (!area.need("tapArrow")) return nullptr;
    activity.useHint(area.child("tapArrow"));
    const auto say = [&activity](const std::string& word) { activity.play(activity.musicSound(word)); };
    // Here a tap says the stem of the object's name, wrong objects included, and a label says its
    // own word.
    return PlayOnTap::start(activity, {area, [say](const Clip& object) { say(stemOf(object)); }, say, 2500ms});
}

} // namespace wt
