// Every right object goes into the one container, where a copy of it appears.

#include "activities/rules/Copies.h"
#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"

namespace wt {
namespace {

// Serves both families, whose functions below differ in the handling and the Setup they pass. Each
// drop either refuses the object or hides it, shows its copy in the container and counts it, until
// the count reaches the family's number.
class CollectAll : public DragRule {
public:
    struct Setup {
        Clip board;
        Clip starPoint;
        // When false, a refused object is sent back to frame 1.
        bool refusedKeepsFrame = false;
        // How long the end sound may play before it is stopped and the activity finishes.
        Millis endDelay;
    };

    CollectAll(Family& family, Handling handling, Setup setup)
        : DragRule(family, std::move(handling)), setup_(std::move(setup)), container_(setup_.board.child("container")),
          copies_(family.scope(), container_) {
        armAll(examinedChildren(setup_.board, "obj"));
        copies_.rewind();
        setup_.board.child("real").hide();
    }

private:
    void drop(const Held& held) override {
        const Clip& object = held.piece;
        // A name containing "wrong" is refused even over the container.
        if (contains(object.name(), "wrong") || !object.overlaps(container_)) {
            if (!setup_.refusedKeepsFrame) object.gotoAndStop(1);
            return refuse(held);
        }
        object.hide();
        copies_.showThoseOf(object.name());
        // The empty point is the origin of starPoint, so the star bursts where that clip is
        // placed.
        family_.burstStar(setup_.starPoint.toStage({}));
        playRight();
        // Only the drop that makes the count equal ends the activity: with a number of 4, the
        // fourth accepted object.
        if (++accepted_ != family_.number()) return;
        // The first step cuts off the sound that playRight has just started, so it must come
        // before EndSound.
        family_.runEnding({
            {0ms, End::StopAllSound},
            {0ms, [this] { showFinishedPicture(setup_.board); }},
            {0ms, End::EndSound},
            {0ms, End::HideButtons},
            {setup_.endDelay, End::StopAllSound},
            {setup_.endDelay, End::Finish},
        });
    }

    Setup setup_;
    Clip container_;
    Copies copies_;
    int accepted_ = 0;
};

} // namespace

Rule CollectAllObjectsInOne_Act(NewActivity& activity) {
    const Clip board = activity.mainAct;
    if (!board.needAll({"container", "_endPt"})) return nullptr;
    return std::make_shared<CollectAll>(
        activity, usualHandling(activity, ".mp3"),
        CollectAll::Setup{.board = board, .starPoint = board.child("_endPt"), .endDelay = 3000ms});
}

Rule CollectAllObjectsInOne(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip board = activity.fitPlayArea("bg", 1, 1.01), stars = board.need("container/stars");
    if (!stars) return nullptr;
    activity.useHint(board.child("feedArrow"));
    // Without this call burstStar would do nothing in a phonics activity.
    activity.useStar(stars);
    return std::make_shared<CollectAll>(
        activity, speakingHandling(activity, 2),
        CollectAll::Setup{.board = board, .starPoint = stars, .refusedKeepsFrame = true, .endDelay = 2400ms});
}

} // namespace wt
