// Items come into the scene one at a time, and each is dragged into the container once it has stopped.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// Play alternates between bringItem and drop. bringItem starts the next item of container1 and
// arms it only when its entry has played through; a drop on container1 hides the item, steps the
// container on a frame and brings the next.
class CollectMoving : public DragRule {
public:
    /// Only the items of the first container ever come.
    CollectMoving(Family& family, Handling handling, const Clip& area, int items)
        : DragRule(family, std::move(handling)), area_(area), items_(items) {
        for (int k = 1; k <= family.number(); ++k) {
            containers_.emplace_back(area.child(numbered("container", k))).gotoAndStop(1);
            for (int j = 2; j <= items; ++j) {
                // Items 2 and up wait hidden on frame 1. Item 1 is left alone because bringItem
                // starts it straight away.
                const Clip waiting = area.child(fmt::format("container{}t{}", k, j));
                stowAway(waiting);
            }
        }
        bringItem();
    }

private:
    void bringItem() {
        // The count goes up before the name is built, so the first call takes container1t1. With
        // three items the third call leaves inPlay_ at 3, and drop then brings no more.
        const Clip item = area_.child(numbered("container1t", ++inPlay_));
        playThrough(family_.scope(), area_.child("src"));
        // The item is captured by value because the callback runs long after this function has
        // returned.
        playThrough(family_.scope(), item, [this, item] { drag_.arm(item); });
    }

    void drop(const Held& held) override {
        const Clip container = area_.child("container1");
        if (!held.piece.overlaps(container)) return refuse(held);
        held.piece.hide();
        container.nextFrame();
        burstOn(container);
        if (std::ranges::all_of(containers_, &Clip::onLastFrame)) family_.runEnding(endSoundThenFinish(2400ms));
        if (inPlay_ < items_) bringItem();
    }

    Clip area_;
    std::vector<Clip> containers_;
    int items_;
    int inPlay_ = 0;
};

} // namespace

Rule CollectMovingObjects(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip area = activity.fitPlayArea("ccontent", 1, 1.01), container = area.need("container1");
    container.gotoAndStop(1);
    // Two of the container's children are not counted as items, so five children mean three items.
    const int items = container.childCount() - 2;
    // At least one item is demanded even when the count comes out at zero or less, because the
    // constructor brings container1t1 without checking for it.
    if (!needNumbered(area, "container", activity.number()) || !needNumbered(area, "container1t", std::max(1, items)) ||
        !area.needAll({"src", "tapAnim"}))
        return nullptr;
    activity.useHint(area.child("feedArrow"));
    activity.useStar(area.child("tapAnim"));
    const Handling handling{.drag = {.raise = true, .heldSound = activity.musicSlot(1)},
                            .wrongSound = activity.sharedSlot(2)};
    return std::make_shared<CollectMoving>(activity, handling, area, items);
}

} // namespace wt
