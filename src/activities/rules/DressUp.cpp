// Set by set, the items of a side panel are dragged onto a character.

#include "activities/rules/Copies.h"
#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"
#include "kit/Fit.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// Added to the panel's x on each frame once the character is dressed.
constexpr double panelStepPerFrame = 5;

// Only one set is on offer at a time, laid over the side panel. A piece dropped on the container
// is hidden and its copy on the character is shown in its place.
class DressUp : public DragRule {
public:
    explicit DressUp(NewActivity& activity)
        : DragRule(activity, usualHandling(activity)), board_(activity.mainAct), panel_(board_.child("back_panel")),
          sets_(childrenNamed(board_, "set_")), copies_(activity.scope(), board_.child("container")),
          finalSound_(activity.finalSound) {
        // On a wide screen the panel is set against rightMark with a hundredth of its width beyond
        // it: a mark at 1000 and a width of 200 give x = 802. This comes before the sets are
        // centred on the panel, or they would be left at its old place.
        if (isWide(activity.scope())) panel_.setX(board_.child("rightMark").x() - 0.99 * panel_.width());
        panel_.gotoAndStop(1);
        for (const Clip& set : sets_) {
            set.moveTo(middleOf(panel_));
            set.setVisible(set == sets_.front());
            armAll(childrenNamed(set, "obj"));
        }
        board_.child("real").hide();
        activity.hideHint();
    }

private:
    void drop(const Held& held) override {
        if (!held.piece.overlaps(board_.child("container"))) {
            // Takes the piece off its held frame before it goes home.
            held.piece.gotoAndStop(1);
            return refuse(held);
        }
        held.piece.hide();
        copies_.showThoseOf(held.piece.name());
        playRight();
        // The total is tested first, so the last piece ends the activity without opening another
        // set. Testing for equality means the ending starts once.
        if (++placed_ == family_.number()) return finish();
        // A set is used up when as many pieces are placed as it has children: with three, the
        // third drop shows the next set. The last set has no successor and just stays.
        if (++placedFromSet_ < sets_[shownSet_].childCount() || shownSet_ + 1 == sets_.size()) return;
        sets_[++shownSet_].show();
        placedFromSet_ = 0;
    }

    void finish() {
        family_.scope().everyFrame([this] { panel_.moveBy({panelStepPerFrame, 0}); });
        // The final sound belongs to the finished picture and is played only if the art has one.
        const auto showScene = [this] {
            if (showFinishedPicture(board_)) family_.play(finalSound_);
        };
        family_.runEnding({
            {0ms, End::HideButtons},
            {800ms, End::StopAllSound},
            {800ms, showScene},
            {800ms, End::EndSound},
            {3800ms, End::StopAllSound},
            {3800ms, End::Finish},
        });
    }

    Clip board_, panel_;
    std::vector<Clip> sets_;
    Copies copies_;
    std::optional<File> finalSound_;
    std::size_t shownSet_ = 0;
    int placed_ = 0, placedFromSet_ = 0;
};

} // namespace

Rule Dressup_Act(NewActivity& activity) {
    return activity.mainAct.needAll({"back_panel", "rightMark", "container"}) ? std::make_shared<DressUp>(activity)
                                                                              : nullptr;
}

} // namespace wt
