// A tool is rubbed over pictures, and each move takes those under its foam one frame further.

#include "activities/rules/Conventions.h"
#include "activities/rules/GestureRules.h"
#include "kit/Rubbing.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// The rubbing tool reports picking up, moving and putting down. Each move takes the touched
// pictures one frame on, and when all are on their last frame the tool is retired and the ending
// runs. `source_` must be declared before `tool_`, which is built from it.
class PlayOnRub {
public:
    PlayOnRub(PhonicsActivity& activity, const Clip& bg, std::vector<Clip> pictures)
        : activity_(activity), bg_(bg), pictures_(std::move(pictures)),
          tool_(activity.scope(), source_, source_.child("lather"),
                {.onPickUp = [this] { pickUp(); }, .onRub = [this] { rub(); }, .onPutDown = [this] { putDown(); }}) {
        for (const Clip& picture : pictures_) picture.gotoAndStop(1);
    }

private:
    void pickUp() const {
        activity_.hideHint();
        source_.gotoAndStop(2);
    }

    void putDown() const {
        // The word that was started last is cut off as soon as the tool is put down, which is why
        // `rub` keeps its channel.
        lastWord_.stop();
        source_.gotoAndStop(1);
    }

    void rub() {
        for (const Clip& picture : childrenNamed(bg_, "_target"))
            if (const auto word = soundLabelOf(picture)) lastWord_ = activity_.play(activity_.musicSound(*word));
        // Progress is counted in moves, not in time: a picture of ten frames needs nine moves that
        // touch it.
        for (const Clip& picture : pictures_)
            if (tool_.touches(picture)) picture.nextFrame();
        // `all_of` is true for an empty list, so without the first test a board with no pictures
        // would end on the first rub.
        if (pictures_.empty() || !std::ranges::all_of(pictures_, &Clip::onLastFrame)) return;
        // The pictures stay on their last frame, so a further move would start the ending again if
        // the tool were still in use.
        tool_.retire();
        activity_.runEnding(
            {{0ms, End::HideButtons}, {0ms, End::StopAllSound}, {0ms, End::EndSound}, {2400ms, End::Finish}});
    }

    PhonicsActivity& activity_;
    const Clip bg_, source_ = bg_.child("_source");
    std::vector<Clip> pictures_;
    RubbingTool tool_;
    Channel lastWord_;
};

} // namespace

Rule DragToPlay(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip bg = activity.fitPlayArea("bg", 1.02, 1.02);
    activity.useHint(bg.child("rubArrow"));
    const auto pictures = needNumbered(bg, "_target", activity.number());
    return pictures && bg.need("_source/lather") ? std::make_shared<PlayOnRub>(activity, bg, *pictures) : nullptr;
}

} // namespace wt
