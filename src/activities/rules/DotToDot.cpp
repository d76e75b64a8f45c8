// Numbered dots are joined in order, and give way to the picture that they outline.

#include "activities/rules/Conventions.h"
#include "activities/rules/GestureRules.h"
#include "kit/DotStroke.h"

namespace wt {
namespace {

// The stroke does the joining and reports back through three callbacks: a press, a dot reached,
// and all joined. The picture lies transparent on frame 1 until the last of these.
class DotToDot {
public:
    DotToDot(NewActivity& activity, const std::vector<Clip>& dots)
        : activity_(activity), stroke_(activity.scope(), activity.mainAct, dots,
                                       {.onPress = [this] { onDown(); },
                                        .onReach = [this](int dot) { activity_.play(countingWord(dot)); },
                                        .onJoined = [this] { showPicture(); }}) {
        activity.play(activity.finalSound);
        real_.setAlpha(0);
        real_.gotoAndStop(1);
    }

private:
    void onDown() {
        // The exchange returns the old value, so "One" is spoken at the first press only and not
        // each time the child picks the line up again.
        if (!std::exchange(pressed_, true)) activity_.play(countingWord(1));
        activity_.hideHint();
    }

    void showPicture() {
        activity_.perform(End::HideHome);
        stroke_.hide();
        real_.gotoAndPlay(1);
        // This delay runs from the moment of joining, whereas the ending below starts only when
        // the fade is over and finishes three seconds after that.
        activity_.scope().after(1200ms, [this] { activity_.perform(End::EndSound); });
        fadeInPicture(activity_.scope(), real_, [this] {
            activity_.runEnding({{0ms, End::HideButtons}, {3000ms, End::StopAllSound}, {3000ms, End::Finish}});
        });
    }

    NewActivity& activity_;
    // Initialised from activity_, which therefore has to be declared before it.
    const Clip real_ = activity_.mainAct.child("real");
    DotStroke stroke_;
    bool pressed_ = false;
};

} // namespace

Rule DotToDot_Act(NewActivity& activity) {
    // At least two dots are demanded, since one dot leaves nothing to join; a number of 0 or 1
    // still asks for btn1 and btn2.
    const auto dots = needNumbered(activity.mainAct, "btn", std::max(2, activity.number()));
    return dots && activity.mainAct.need("real") ? std::make_shared<DotToDot>(activity, *dots) : nullptr;
}

} // namespace wt
