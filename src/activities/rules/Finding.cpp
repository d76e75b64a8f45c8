// A screen shows which object to find. In one type a found object goes, and in the other it plays.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/DragAndDrop.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

/// The screen that asks, with its announcement, its progress clip and the marks that answer a tap.
struct Questions {
    // The values are frame numbers of `resultMark`: `mark` hands them to `gotoAndStop`, so a find
    // shows frame 1 and a miss frame 2.
    enum class Mark { Find = 1, Miss = 2 };

    const Clip area;
    // These are read from `area`, so it has to be declared first, and `resultMark` has to come
    // before `idleMark`. Without a `focusObj_stop` in the art both marks are empty clips.
    const Clip objScreen = area.child("objScreen"), carrier = area.child("carrier"), popup = area.child("popup"),
               resultMark = area.child("focusObj_stop"), idleMark = resultMark ? area.child("focusObj_play") : Clip();

    /// The objects, if the art has all that it needs.
    static std::optional<std::vector<Clip>> objectsOf(const NewActivity& activity) {
        const Clip& area = activity.mainAct;
        // The marks are optional, but `focusObj_stop` must not come without `focusObj_play`. Each
        // question is one frame of `objScreen`, so its frame count is held against the activity's
        // number.
        const bool whole = area.needAll({"objScreen", "carrier"}) &&
                           (!area.child("focusObj_stop") || area.need("focusObj_play")) &&
                           hasEnough(activity, "questions", area.child("objScreen").frameCount(), activity.number());
        return whole ? needNumbered(area, "obj", activity.number()) : std::nullopt;
    }

    void begin() const {
        objScreen.gotoAndStop(1);
        carrier.gotoAndStop(1);
        resultMark.hide();
        popup.gotoAndStop(1);
        announce();
    }
    // The current frame of `objScreen` is the question itself: on frame 3 only the object numbered
    // 3 is right. Callers must therefore ask before they move the screen on.
    bool asksFor(const Clip& object) const { return object.name() == numbered("obj", objScreen.frame()); }

    // With a popup the question stays hidden until the owner's frame handler sees the popup on its
    // last frame and calls `endAnnouncement`. Without one this returns before hiding anything, so
    // the question stays in view.
    void announce() const {
        if (!popup) return;
        objScreen.hide();
        popup.show();
        popup.play();
    }
    // `FindAndRemove` rests the popup on frame 1, while `FindAndPlay` passes the frame the popup
    // is on and so leaves it at its end.
    void endAnnouncement(int restingFrame) const {
        popup.gotoAndStop(restingFrame);
        popup.hide();
        objScreen.show();
    }
    void hide() const {
        popup.hide();
        objScreen.hide();
    }

    // The idle mark and the result mark take turns, so the one goes before the other is moved to
    // the object and shown.
    void mark(const Clip& object, Mark kind) const {
        idleMark.hide();
        resultMark.gotoAndStop(int(kind));
        resultMark.moveTo(object.position());
        resultMark.show();
    }
};

// A right tap hides the object, moves `carrier` on and announces the next question, until the
// activity's number is reached and the ending runs. With marks in the art the question itself
// changes half a second later, in `ftnNxtTar`; without them it changes at once.
class FindAndRemove {
public:
    explicit FindAndRemove(NewActivity& activity) : activity_(activity) {
        questions_.begin();
        for (const Clip& object : childrenNamed(activity.mainAct, "obj"))
            activity.scope().onTap(object, [this, object] { checkFound(object); });
        activity.scope().everyFrame([this] {
            if (!activity_.ending() && questions_.popup.onLastFrame()) questions_.endAnnouncement(1);
        });
    }

private:
    void checkFound(const Clip& object) {
        if (activity_.ending()) return;
        activity_.hideHint();
        // This is settled before anything below can advance `objScreen`, since a later test would
        // compare the object with the next question.
        const bool find = questions_.asksFor(object);
        if (questions_.resultMark) {
            questions_.mark(object, find ? Questions::Mark::Find : Questions::Mark::Miss);
            // A miss must not wipe out a find whose timer is still running, hence the "or". With a
            // find at 0 ms and a miss at 200 ms, the timer at 500 ms still moves the question on,
            // and the one at 700 ms only swaps the marks.
            found_ |= find;
            activity_.scope().after(500ms, [this] { ftnNxtTar(); });
        } else if (find) {
            questions_.objScreen.nextFrame();
        }
        // The cast gives both branches the type void, which the conditional needs.
        find ? take(object) : void(activity_.play(activity_.wrongSound));
    }

    void take(const Clip& object) {
        // An object without a sound label leaves `rightSound_` as it was, so it sounds like the
        // last labelled one, or like the activity's right sound if there was none.
        if (const auto name = soundLabelOf(object)) rightSound_ = sharedSound(*name);
        activity_.play(rightSound_);
        object.hide();
        activity_.burstStar(activity_.mainAct.toStage(middleOf(object)));
        questions_.carrier.nextFrame();
        // The count goes up before the test: with a number of 3, the first two finds announce a
        // question and the third falls through to the ending.
        if (++correct_ < activity_.number()) return questions_.announce();
        questions_.hide();
        questions_.resultMark.hide();
        questions_.idleMark.hide();
        activity_.runEnding(endSoundThenFinish(1500ms));
    }

    void ftnNxtTar() {
        // Reading the flag also clears it, so when several timers are waiting only the first one
        // advances the question.
        if (std::exchange(found_, false)) questions_.objScreen.nextFrame();
        questions_.resultMark.hide();
        // The timer of the last find fires after the ending has begun, and this test keeps it from
        // bringing back the idle mark that `take` has hidden.
        questions_.idleMark.setVisible(!activity_.ending());
    }

    NewActivity& activity_;
    const Questions questions_{activity_.mainAct};
    std::optional<File> rightSound_ = activity_.rightSound;
    int correct_ = 0;
    bool found_ = false; ///< the screen still shows the question that has been answered
};

// Objects are found in the order of their numbers, and `correct_` is also the index of the one now
// asked for. A right tap plays the object's animation and a star, and `onEnter` lets the next find
// through once the star is over. It also closes announcements, stops finished animations and plays
// label sounds.
class FindAndPlay {
public:
    FindAndPlay(NewActivity& activity, std::vector<Clip> objects) : activity_(activity), objects_(std::move(objects)) {
        questions_.begin();
        for (int index = 0; const Clip& object : objects_) {
            object.gotoAndStop(1);
            activity.scope().onTap(object, [this, index] {
                // Objects already found have a lower index and no longer answer. With `correct_`
                // at 1, a tap on index 0 is ignored, index 1 counts unless the star is still
                // playing, and index 2 goes through as a miss even during the star.
                if (index > correct_ || (index == correct_ && !bursting_)) checkFound(objects_[index]);
            });
            ++index;
        }
        activity.scope().everyFrame([this] { onEnter(); });
    }

private:
    void checkFound(const Clip& object) {
        activity_.hideHint();
        curMc_ = object;
        if (!questions_.asksFor(object)) {
            questions_.mark(object, Questions::Mark::Miss);
            activity_.scope().after(800ms, [this] { ftnPlayFocus(); });
            return void(activity_.play(activity_.wrongSound));
        }
        questions_.mark(object, Questions::Mark::Find);
        // An object with labels is left to `onEnter`, which plays the sound when the label comes
        // up. Only one without labels sounds here.
        if (object.labels().empty()) activity_.play(rightSound_);
        questions_.carrier.nextFrame();
        object.play();
        activity_.burstStar(activity_.mainAct.toStage(middleOf(object)));
        bursting_ = true;
        // The question advances at once, before the star is over, so it is `bursting_` that holds
        // back the next right tap.
        questions_.objScreen.nextFrame();
        if (++correct_ < activity_.number()) return questions_.announce();
        questions_.hide();
        activity_.runEnding(
            {{0ms, End::HideButtons}, {1200ms, End::EndSound}, {2600ms, End::StopAllSound}, {2600ms, End::Finish}});
    }

    // Puts the idle mark back in place of the result mark, 800 ms after a miss or when the star of
    // a find has ended.
    void ftnPlayFocus() const {
        showAndPlay(questions_.idleMark);
        questions_.resultMark.hide();
    }

    void onEnter() {
        if (bursting_ && !activity_.starPlaying()) {
            bursting_ = false;
            ftnPlayFocus();
        }
        const Clip& popup = questions_.popup;
        if (!activity_.ending() && popup.onLastFrame()) questions_.endAnnouncement(popup.frame());
        // `play` would otherwise carry an object past its end, so each one is stopped on its last
        // frame.
        for (const Clip& object : objects_)
            if (object.onLastFrame()) object.stop();
        // The label's file is also kept in `rightSound_`, so a later object without labels plays
        // it.
        if (const auto path = soundLabelOf(curMc_)) activity_.play(rightSound_ = appFile("CommonSounds") / *path);
    }

    NewActivity& activity_;
    const Questions questions_{activity_.mainAct};
    std::vector<Clip> objects_;
    std::optional<File> rightSound_ = activity_.rightSound;
    Clip curMc_; ///< tapped last, found or not: the one whose labels sound
    int correct_ = 0;
    bool bursting_ = false; ///< the next object waits for the star of the last find
};

} // namespace

Rule FindGivenObject_Act(NewActivity& activity) {
    // The list serves only as a check here, because `FindAndRemove` collects its objects by name
    // itself.
    return Questions::objectsOf(activity) ? std::make_shared<FindAndRemove>(activity) : nullptr;
}

Rule FindObjToPlay_Act(NewActivity& activity) {
    const auto objects = Questions::objectsOf(activity);
    return objects ? std::make_shared<FindAndPlay>(activity, *objects) : nullptr;
}

} // namespace wt
