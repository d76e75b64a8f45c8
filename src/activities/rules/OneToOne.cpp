// Each container takes one object, and any right object fits any free container.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"

namespace wt {
namespace {

// The frame of a container is its state: frame 1 is free and any other is taken. `drop` looks for
// a free container under the object, hides the object and moves the container on by a frame, until
// as many are filled as the family's number.
class OneEach : public DragRule {
public:
    static Rule start(Family& family, Handling handling, const Clip& board, Millis endDelay) {
        if (!board || !needNumbered(board, "container_", family.number())) return nullptr;
        // This replaces any `onPickUp` that the handling came with. The arrow is captured by
        // value, as the callback outlives this call.
        handling.drag.onPickUp = [arrow = board.child("feedArrow")](const Clip&) { stowAway(arrow); };
        return std::make_shared<OneEach>(family, std::move(handling), board, endDelay);
    }

    OneEach(Family& family, Handling handling, const Clip& board, Millis endDelay)
        : DragRule(family, std::move(handling)), board_(board), endDelay_(endDelay) {
        armAll(examinedChildren(board, "obj"));
        for (const Clip& container : examinedChildren(board, "container")) container.gotoAndStop(1);
    }

private:
    Clip freeContainerUnder(const Clip& object) const {
        for (int m = 1; m <= family_.number(); ++m)
            if (Clip container = board_.child(numbered("container_", m));
                container.frame() == 1 && object.overlaps(container))
                return container;
        return {};
    }

    void drop(const Held& held) override {
        held.piece.gotoAndStop(1);
        const Clip container = freeContainerUnder(held.piece);
        // A wrong object is refused even over a free container, which stays on frame 1 for
        // another.
        if (!container || contains(held.piece.name(), "objwrong")) return refuse(held);
        held.piece.hide();
        container.nextFrame();
        burstOn(container);
        if (++placed_ == family_.number()) family_.runEnding(endSoundThenFinish(endDelay_));
        playRight(); // after the end has stopped all sound, so that the last one is heard too
    }

    Clip board_;
    Millis endDelay_;
    int placed_ = 0;
};

} // namespace

Rule OneToOne_Act(NewActivity& activity) {
    return OneEach::start(activity, usualHandling(activity), activity.mainAct, 1500ms);
}

Rule OneToOne(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip board = activity.fitPlayArea("ccontent", 1, 1.01);
    if (!board.need("tapAnim")) return nullptr;
    activity.useStar(board.child("tapAnim"));
    return OneEach::start(activity, speakingHandling(activity, 0), board, 2400ms);
}

} // namespace wt
