// Objects are tapped in their order, each once the one before it has played to its end.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Fit.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// Only one object listens at a time: arm(n) waits for the tap, onTap(n) plays the object, and its
// last frame arms n + 1.
class Sequence {
public:
    Sequence(PhonicsActivity& activity, const Clip& area) : activity_(activity), area_(area) {
        // The child count serves as the upper limit, so objects numbered above activity.number()
        // are put on their first frame too.
        for (int n = 1; n <= area.childCount(); ++n) object(n).gotoAndStop(1);
        arm(1);
    }

private:
    Clip object(int n) const { return area_.child(numbered("obj", n)); }

    void arm(int n) {
        armed_ = activity_.scope().onTap(object(n), [this, n] { onTap(n); });
    }

    void onTap(int n) {
        // The tap is cancelled first, so tapping again during the animation can't restart it.
        armed_.cancel();
        activity_.play(activity_.musicSlot(0));
        activity_.hideHint();
        // The first tap puts "src" away; each later one hides the object before it, which had
        // stayed on its last frame until now.
        n == 1 ? stowAway(area_.child("src")) : object(n - 1).hide();
        object(n).play();
        const bool last = n >= activity_.number();
        if (last) activity_.perform(End::HideButtons);
        whenLastFrame(activity_.scope(), object(n), [this, n, last] {
            object(n).stop();
            // With 3 objects, the ends of 1 and 2 arm 2 and 3, and the end of 3 goes on to the
            // ending.
            if (!last) return arm(n + 1);
            area_.child("other").hide();
            activity_.runEnding(endSoundThenFinish(2400ms));
        });
    }

    PhonicsActivity& activity_;
    Clip area_;
    Job armed_;
};

} // namespace

Rule SequenceTap(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.root().need("ccontent");
    if (!area.needAll({"src", "tapArrow"}) || !needNumbered(area, "obj", activity.number())) return nullptr;
    scalingwidth(activity.scope(), area, area.height() < activity.scope().H() ? 1.15 : 1.17);
    activity.standOnBottom(area);
    activity.useHint(area.child("tapArrow"));
    return std::make_shared<Sequence>(activity, area);
}

} // namespace wt
