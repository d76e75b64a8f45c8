// Every tap moves an animation on: from a "tap" frame to the next, and elsewhere by one frame.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Fit.h"

namespace wt {
namespace {

// One Progress drives a set of numbered clips that can be worked in any order. onTap starts or
// steps a clip, and a per-frame watch in onEnter decides where it rests and whether it is
// finished. correct_ counts the finished clips and triggers the ending.
class Progress {
public:
    struct Setup {
        Clip area;
        std::optional<File> tapSound, doneSound;
        int buttonsGoEarly = 0; ///< by how many taps, against the last object's number of labels
        Millis endDelay;
    };

    static Rule start(Family& family, Setup setup) {
        const auto objects = needNumbered(setup.area, "obj", family.number());
        return objects ? std::make_shared<Progress>(family, std::move(setup), *objects) : nullptr;
    }

    Progress(Family& family, Setup setup, const std::vector<Clip>& objects)
        : family_(family), setup_(std::move(setup)), objects_(objects.begin(), objects.end()) {
        // The tap handlers keep references into objects_, so the vector must not grow, shrink or
        // be reordered after this loop.
        for (Object& object : objects_) {
            object.clip.gotoAndStop(1);
            family.scope().onTap(object.clip, [this, &object] { onTap(object); });
        }
    }

private:
    struct Object {
        explicit Object(Clip art) : clip(std::move(art)) {}
        Clip clip;
        int taps = 0; ///< made on "tap" frames
        bool playing = false;
        Job watch;
    };

    void onTap(Object& object) {
        const Clip& clip = object.clip;
        // Taps are dropped while a clip runs by itself and once it rests on its last frame, so a
        // finished object can't be counted twice.
        if (object.playing || clip.onLastFrame()) return;
        family_.play(setup_.tapSound);
        family_.hideHint();
        if (clip.label() == "tap") {
            const bool lastObject = correct_ + 1 == family_.number();
            // The increment stands before the && so that taps are counted on every object, not
            // just the last one. With 4 labels and buttonsGoEarly at 1, the buttons go at the
            // third counted tap.
            if (++object.taps == std::ssize(clip.labels()) - setup_.buttonsGoEarly && lastObject)
                family_.perform(End::HideButtons);
            object.playing = true;
            clip.play();
        } else {
            clip.nextFrame();
        }
        // A single-frame step may land between stops, so the watch stays on until onEnter finds a
        // "tap" frame or the end. The test keeps a second tap from adding another watch.
        if (!object.watch) object.watch = family_.scope().everyFrame([this, &object] { onEnter(object); });
    }

    void onEnter(Object& object) {
        const Clip& clip = object.clip;
        if (!clip.onLastFrame() && clip.label() != "tap") return;
        clip.stop();
        object.playing = false;
        object.watch.cancel();
        // Resting on a "tap" frame only waits for the next tap; the last frame alone completes the
        // object.
        if (!clip.onLastFrame()) return;
        family_.play(setup_.doneSound);
        if (++correct_ == family_.number()) family_.runEnding(endSoundThenFinish(setup_.endDelay));
    }

    Family& family_;
    Setup setup_;
    std::vector<Object> objects_;
    int correct_ = 0;
};

} // namespace

Rule TapToProgress_Act(NewActivity& activity) {
    return Progress::start(activity, {.area = activity.mainAct,
                                      .tapSound = activity.rightSound,
                                      .doneSound = activity.finalSound,
                                      .buttonsGoEarly = 1,
                                      .endDelay = 2200ms});
}

Rule TapToProgress(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.root().need("ccontent");
    if (!area.need("tapArrow")) return nullptr;
    scalingwidth(activity.scope(), area, 1.01);
    activity.standOnBottom(area);
    activity.useHint(area.child("tapArrow"));
    return Progress::start(activity, {.area = area, .tapSound = activity.musicSlot(0), .endDelay = 2400ms});
}

} // namespace wt
