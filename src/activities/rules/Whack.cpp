// Moles pop up one at a time, and each is out for good once it has been tapped.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Chance.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// currObj_ is the mole now up, and allMoles_ holds those not yet hit. A mole leaves the stage
// either by playing to its end, when the frame watch sends up another, or by a tap in onWhack. The
// two functions in Setup carry what differs between the activities: placing the pointer and
// playing the splash.
class Whack {
public:
    struct Setup {
        Clip area;
        std::optional<File> whackSound;
        std::function<void(const Clip& mole)> pointAt;
        std::function<void(const Clip& splash)> playSplash;
        Ending ending;
    };

    static Rule start(Family& family, Setup setup) {
        // At least one pair is asked for even when number() is 0, because popNext takes the front
        // of the list and that must not be empty.
        const auto moles = needNumbered(setup.area, "mole", std::max(1, family.number())),
                   splashes = needNumbered(setup.area, "whack", std::max(1, family.number()));
        return moles && splashes ? std::make_shared<Whack>(family, std::move(setup), *moles, *splashes) : nullptr;
    }

    Whack(Family& family, Setup setup, const std::vector<Clip>& moles, const std::vector<Clip>& splashes)
        : family_(family), setup_(std::move(setup)), allMoles_(moles) {
        for (std::size_t i = 0; i < moles.size(); ++i) {
            moles[i].gotoAndStop(1);
            stowAway(splashes[i]);
            // Mole and splash are paired by index, and the handler keeps its own copies of both
            // clips.
            family.scope().onTap(moles[i], [this, mole = moles[i], splash = splashes[i]] { onWhack(mole, splash); });
        }
        family.scope().everyFrame([this] {
            // A mole that reaches its last frame untapped is rewound and stays in allMoles_, so it
            // can come up again.
            if (!currObj_.onLastFrame()) return;
            currObj_.gotoAndStop(1);
            popNext();
        });
        popNext();
    }

private:
    void popNext() {
        // The list is moved out, shuffled and stored back. Nothing bars the mole that was just up
        // from being first again, and with one left it always is.
        allMoles_ = shuffled(family_.scope().random(), std::move(allMoles_));
        currObj_ = allMoles_.front();
        setup_.pointAt(currObj_);
        currObj_.gotoAndPlay(1);
    }

    void onWhack(const Clip& mole, const Clip& splash) {
        family_.hideHint();
        // A tap on any other mole hides the hint but scores nothing.
        if (mole != currObj_) return;
        family_.play(setup_.whackSound);
        mole.hide();
        splash.show();
        setup_.playSplash(splash);
        // `mole` refers to the copy in the tap handler, not to an element of allMoles_, so it
        // stays valid while the list closes up.
        std::erase(allMoles_, mole);
        // currObj_ is emptied before the next step, so after the last hit it no longer names a
        // mole that is gone.
        currObj_ = {};
        allMoles_.empty() ? family_.runEnding(setup_.ending) : popNext();
    }

    Family& family_;
    Setup setup_;
    std::vector<Clip> allMoles_;
    Clip currObj_;
};

} // namespace

Rule WhackAMole_Act(NewActivity& activity) {
    const auto pointAt = [&activity](const Clip& mole) {
        // The mole's position is relative to mainAct, so it is turned into stage coordinates
        // before the hand is moved there.
        activity.hand.moveTo(activity.mainAct.toStage(mole.position()));
    };
    const auto playSplash = [&activity](const Clip& splash) {
        splash.gotoAndPlay(1);
        // The splash runs from frame 1 and is halted at its "stop" label.
        whenLabel(activity.scope(), splash, "stop", [splash] { splash.stop(); });
    };
    return Whack::start(activity, {.area = activity.mainAct,
                                   .whackSound = activity.rightSound,
                                   .pointAt = pointAt,
                                   .playSplash = playSplash,
                                   .ending = {
                                       {0ms, End::HideButtons},
                                       {800ms, End::EndSound},
                                       {2400ms, End::StopAllSound},
                                       {2400ms, End::Finish},
                                   }});
}

Rule WhackAMole(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.fitPlayArea("ccontent", 1.01, 1.01), arrow = area.need("tapArrow");
    if (!arrow) return nullptr;
    activity.useHint(arrow);
    const auto pointAt = [arrow](const Clip& mole) {
        // The arrow is set off by a third of its own size: one of 60 by 90 lands at the mole's
        // position plus 20 and 30.
        arrow.moveTo(mole.position() + Point{arrow.width() / 3, arrow.height() / 3});
    };
    const auto playSplash = [&activity](const Clip& splash) {
        // Each splash starts from a random frame between 1 and its last.
        splash.gotoAndPlay(getRandom(activity.scope().random(), 1, splash.frameCount()));
    };
    return Whack::start(activity, {.area = area,
                                   .whackSound = activity.musicSlot(1),
                                   .pointAt = pointAt,
                                   .playSplash = playSplash,
                                   .ending = {
                                       {0ms, [&activity] { activity.stopBackground(); }},
                                       {0ms, End::HideButtons},
                                       {800ms, End::EndSound},
                                       {2900ms, End::StopAllSound},
                                       {2900ms, End::Finish},
                                   }});
}

} // namespace wt
