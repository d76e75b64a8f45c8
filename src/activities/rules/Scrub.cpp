// A brush is rubbed over a dirty picture, and each move fades the dirt under its foam a little.

#include "activities/rules/Conventions.h"
#include "activities/rules/GestureRules.h"
#include "kit/Rubbing.h"
#include "kit/SoloSound.h"

namespace wt {
namespace {

/// Those of `prefix`1 to `prefix`N that are there.
std::vector<Clip> presentOf(const Clip& parent, std::string_view prefix, int count) {
    // Gaps in the numbering are skipped, so the result may hold fewer than `count` clips, or none.
    std::vector<Clip> clips;
    for (int n = 1; n <= count; ++n)
        if (const Clip clip = parent.child(numbered(prefix, n))) clips.push_back(clip);
    return clips;
}

// The RubbingTool reports pick-up, rubbing and put-down, and this class turns them into brush
// frames, sound and fading dirt. Two sets of clips take part: dirt_, whose fading decides the end,
// and bits_, which only play when touched and have no say in it.
class Scrub {
public:
    struct Setup {
        Clip area, picture; ///< the parents of the brush and of the dirt
        double fadeStep = 0;
        int heldFrame = 0; ///< 0: the brush plays while it is held
        std::optional<File> brushingSound;
        Ending ending;
    };

    static Rule start(Family& family, Setup setup) {
        if (!setup.picture || !setup.area.need("_source/lather")) return nullptr;
        return std::make_shared<Scrub>(family, std::move(setup));
    }

    // The handlers hold `this`, so the object has to stay at one address; start builds it in place
    // with make_shared.
    Scrub(Family& family, Setup setup)
        : family_(family), setup_(std::move(setup)), tool_(family.scope(), brush_, brush_.child("lather"),
                                                           {.area = setup_.area,
                                                            .onPickUp = [this] { pickUp(); },
                                                            .onRub = [this] { rub(); },
                                                            .onPutDown = [this] { putDown(); }}) {
        setup_.area.child("final").hide();
        for (const Clip& bit : bits_) bit.gotoAndStop(1);
        // A touched bit is left to play by itself, and this watch hides it when it reaches its
        // last frame.
        bitsWatch_ = family.scope().everyFrame([this] {
            for (const Clip& bit : bits_)
                if (bit.onLastFrame()) bit.hide();
        });
    }

private:
    void pickUp() const {
        family_.hideHint();
        // A positive heldFrame freezes the brush on that frame, as 2 does for BrushThrough_Act;
        // with 0 its animation runs until putDown stops it.
        setup_.heldFrame > 0 ? brush_.gotoAndStop(setup_.heldFrame) : brush_.play();
    }

    void putDown() const {
        brushing_.stop();
        brush_.stop();
    }

    void rub() {
        brushing_.play();
        tool_.fade(dirt_, setup_.fadeStep);
        for (const Clip& bit : bits_)
            if (tool_.touches(bit)) bit.play();
        // Every clip in dirt_ must have faded before the clean picture is shown, so one spot left
        // over keeps the rubbing going.
        if (!allFaded(dirt_)) return;
        setup_.area.child("final").show();
        // The tool is retired and the watch cancelled before the ending starts, so the finish is
        // reached from one rub only.
        tool_.retire();
        bitsWatch_.cancel();
        family_.runEnding(setup_.ending);
    }

    Family& family_;
    Setup setup_;
    // Members are initialised in the order they are declared, whatever the constructor's list
    // says. brush_, dirt_, bits_ and brushing_ read setup_, and tool_ takes brush_, so these lines
    // must keep their order.
    const Clip brush_ = setup_.area.child("_source");
    const std::vector<Clip> dirt_ = presentOf(setup_.picture, "_target", family_.number()),
                            bits_ = presentOf(setup_.picture, "_fall", family_.number());
    SoloSound brushing_{family_.scope(), setup_.brushingSound};
    RubbingTool tool_;
    Job bitsWatch_;
};

} // namespace

Rule BrushThrough_Act(NewActivity& activity) {
    // Brush and dirt share one parent here, while BrushThrough looks for the dirt one level down,
    // in "ccontent".
    return Scrub::start(activity, {.area = activity.mainAct,
                                   .picture = activity.mainAct,
                                   .fadeStep = 0.03,
                                   .heldFrame = 2,
                                   .brushingSound = activity.rightSound,
                                   .ending = endSoundThenFinish(1500ms)});
}

Rule BrushThrough(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip bg = activity.fitPlayArea("bg", 1.02, 1.02);
    activity.useHint(bg.child("rubArrow"));
    return Scrub::start(
        activity,
        {.area = bg,
         .picture = bg.need("ccontent"),
         .fadeStep = 0.035,
         .brushingSound = activity.musicSlot(0),
         .ending = {{0ms, End::HideButtons}, {0ms, End::StopAllSound}, {0ms, End::EndSound}, {2400ms, End::Finish}}});
}

} // namespace wt
