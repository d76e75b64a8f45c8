// Every item has a container of its own.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// DragRule handles the dragging and calls drop when a piece is let go. Items are matched to
// containers by name alone: those of container 2 carry "container2t" in theirs. Progress shows
// either as copies revealed inside a container or as the container's own frames.
class Sorting : public DragRule {
public:
    struct Setup {
        Clip board;
        bool byCopies = false; ///< a container shows a copy of each item, instead of moving a frame on
        Ending ending;
    };

    static Rule start(Family& family, Handling handling, Setup setup) {
        const Clip& board = setup.board;
        bool complete = needNumbered(board, "container", family.number()).has_value();
        // In copy mode each item needs a child of the same name in its container, since drop looks
        // the copy up by the item's name. The call to need stands before `&& complete` so that it
        // is made for every item, even after one has failed.
        for (int k = 1; setup.byCopies && k <= family.number(); ++k)
            for (const Clip& item : itemsOf(board, k))
                complete = board.child(numbered("container", k)).need(item.name()) && complete;
        return complete ? std::make_shared<Sorting>(family, std::move(handling), std::move(setup)) : nullptr;
    }

    Sorting(Family& family, Handling handling, Setup setup)
        : DragRule(family, std::move(handling)), setup_(std::move(setup)) {
        for (int k = 1; k <= family.number(); ++k) {
            const Clip container = containers_.emplace_back(setup_.board.child(numbered("container", k)));
            armAll(itemsOf(setup_.board, k));
            if (!setup_.byCopies) {
                container.gotoAndStop(1);
                continue;
            }
            // Copies start hidden and are counted over all containers, so copiesHidden_ is the
            // number of right drops still to come.
            for (const Clip& copy : childrenNamed(container, container.name())) {
                copy.hide();
                ++copiesHidden_;
            }
        }
    }

private:
    static std::vector<Clip> itemsOf(const Clip& board, int container) {
        return childrenNamed(board, numbered("container", container, "t"));
    }

    void drop(const Held& held) override {
        const Clip& item = held.piece;
        // The item goes back to frame 1 before the verdict, so a refused piece loses its held
        // frame as well.
        item.gotoAndStop(1);
        // The "t" closes the number: "container12t1" does not contain "container1t", so an item of
        // container 12 is never taken for one of container 1.
        const auto own = std::ranges::find_if(
            containers_, [&](const Clip& container) { return contains(item.name(), container.name() + "t"); });
        // The end test has to come first, because `own` may be dereferenced only when a container
        // was found.
        if (own == containers_.end() || !item.overlaps(*own)) return refuse(held);
        item.hide();
        setup_.byCopies ? own->child(item.name()).show() : own->nextFrame();
        burstOn(*own);
        playRight();
        // The counter is lowered only in copy mode. In frame mode every container must stand on
        // its last frame, so one with 4 frames takes 3 items.
        if (setup_.byCopies ? --copiesHidden_ == 0 : std::ranges::all_of(containers_, &Clip::onLastFrame))
            family_.runEnding(setup_.ending);
    }

    Setup setup_;
    std::vector<Clip> containers_;
    int copiesHidden_ = 0;
};

} // namespace

Rule CollectObjects_Act(NewActivity& activity) {
    // The presence of a "logo" child picks copy mode; without it the containers advance by frames.
    return Sorting::start(activity, usualHandling(activity, ""),
                          {.board = activity.mainAct,
                           .byCopies = bool(activity.mainAct.child("logo")),
                           .ending = {
                               {0ms, End::HideButtons},
                               {1000ms, End::EndSound},
                               {2800ms, End::StopAllSound},
                               {2800ms, End::Finish},
                           }});
}

Rule CollectObjects(PhonicsActivity& activity) {
    activity.startBackground();
    const Clip board = activity.fitPlayArea("ccontent", 1, 1.01);
    if (!board.need("tapAnim")) return nullptr;
    activity.useHint(board.child("feedArrow"));
    activity.useStar(board.child("tapAnim"));
    return Sorting::start(activity, {.drag = {.raise = true, .heldFrame = 2, .heldSound = activity.musicSlot(1)}},
                          {.board = board, .ending = endSoundThenFinish(2400ms)});
}

} // namespace wt
