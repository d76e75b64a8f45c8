// Pieces are dragged onto their outlines, and the finished picture comes to life.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"
#include "kit/Fit.h"

namespace wt {
namespace {

// `start` checks the board, the constructor arms the pieces for dragging, and `drop` either sends
// a piece back or fixes it on its outline. When as many pieces are placed as the family's number,
// the ending from `Setup` runs, and one of its steps is expected to call `showPicture`.
class Jigsaw : public DragRule {
public:
    struct Setup {
        Clip board; ///< the parent of pieces and outlines
        std::vector<Clip> pieces;
        bool ordered = false;
        Ending ending;
    };

    /// Null when the board lacks a piece, an outline or the picture.
    static Rule start(Family& family, Handling handling, Setup setup) {
        // This refers into `setup`, so `setup` may be moved from only after the last use of
        // `board`.
        const Clip& board = setup.board;
        if (!needNumbered(board, "o", family.number()) || !needNumbered(board, "o", family.number(), "Target") ||
            !board.need("real"))
            return nullptr;
        return std::make_shared<Jigsaw>(family, std::move(handling), std::move(setup));
    }

    // It is static and takes the board because the callers put it into their endings before any
    // `Jigsaw` exists.
    static void showPicture(const Clip& board, int pieces) {
        for (int n = 1; n <= pieces; ++n)
            for (const char* ending : {"", "Target"}) board.child(numbered("o", n, ending)).hide();
        board.child("other").hide();
        showAndPlay(board.child("real"));
    }

    Jigsaw(Family& family, Handling handling, Setup setup)
        : DragRule(family, std::move(handling)), setup_(std::move(setup)) {
        // The finished picture stays out of the way until `showPicture` brings it back and plays
        // it.
        stowAway(setup_.board.child("real"));
        for (const Clip& piece : setup_.pieces) drag_.arm(piece);
    }

private:
    void drop(const Held& held) override {
        const Clip &piece = held.piece, outline = setup_.board.child(piece.name() + "Target");
        // In an ordered puzzle the digits after the first letter must be the next number: with two
        // pieces placed only `o3` is accepted. Any other piece goes home before its position is
        // even looked at.
        if (setup_.ordered && toInt(piece.name().substr(1)) != placed_ + 1) return held.returnHome();
        if (!piece.overlaps(outline)) {
            refuse(held);
            held.restoreDepth();
            // Only a handling with a `heldFrame` changes the frame here; otherwise a refused piece
            // keeps the frame it is on.
            if (handling_.drag.heldFrame > 0) piece.gotoAndStop(1);
            return;
        }
        outline.hide();
        burstOn(outline);
        playRight();
        // A placed piece is disarmed so that it cannot be dragged and counted a second time. Its
        // position is then set to that of the outline, however roughly it was dropped.
        drag_.disarm(piece);
        piece.moveTo(outline.position());
        held.restoreDepth();
        if (++placed_ == family_.number()) family_.runEnding(setup_.ending);
    }

    Setup setup_;
    int placed_ = 0;
};

} // namespace

Rule DragDrop_Act(NewActivity& activity) {
    const Clip board = activity.mainAct;
    auto pieces = board.children();
    // A child is removed only if both tests hold, so a name of two characters stays, and so does
    // one with "o" as its second character. `o1` is kept, while `o1Target` and `real` go.
    std::erase_if(pieces, [](const Clip& child) { return child.name().size() != 2 && child.name().find('o', 1) != 1; });
    for (const Clip& piece : pieces) piece.gotoAndStop(1);
    // The ending runs long after this function has returned, so its steps hold `board` by value.
    // The picture appears at 0 ms, together with the final sound.
    return Jigsaw::start(activity, usualHandling(activity, ".mp3"),
                         {.board = board,
                          .pieces = pieces,
                          .ordered = bool(board.child("logo")),
                          .ending = {
                              {0ms, [&activity, board] { Jigsaw::showPicture(board, activity.number()); }},
                              {0ms, End::HideButtons},
                              {0ms, End::ClearHome},
                              {0ms, [&activity] { activity.play(activity.finalSound); }},
                              {2800ms, End::EndSound},
                              {4600ms, End::StopAllSound},
                              {4600ms, End::Finish},
                          }});
}

Rule DragDrop(PhonicsActivity& activity) {
    activity.startBackground();
    // A fit of its own: the test comes before the sizing, and both branches size by width.
    const Clip bg = activity.root().need("bg"), board = bg.need("object1");
    scalingwidth(activity.scope(), bg, bg.height() < activity.scope().H() ? 1.15 : 1.17);
    activity.standOnBottom(bg);
    activity.useHint(board.child("feedArrow"));
    if (!board.need("tapAnim")) return nullptr;
    activity.useStar(board.child("tapAnim"));
    board.child("tapAnim").raise();

    std::vector<Clip> pieces;
    // A missing piece would enter the list as an empty clip, but `Jigsaw::start` looks for the
    // same names and returns null before any piece is armed.
    for (int n = 1; n <= activity.number(); ++n) pieces.push_back(board.child(numbered("o", n)));
    // Here the picture waits 800 ms after the last piece. The `logo` that makes the puzzle ordered
    // is looked up in `bg`, not in the board as in `DragDrop_Act`.
    return Jigsaw::start(activity, {.drag = {.followFromFirstMove = true, .heldSound = activity.musicSlot(0)}},
                         {.board = board,
                          .pieces = pieces,
                          .ordered = bool(bg.child("logo")),
                          .ending = {
                              {800ms, [&activity, board] { Jigsaw::showPicture(board, activity.number()); }},
                              {800ms, End::HideButtons},
                              {800ms, End::StopAllSound},
                              {800ms, End::EndSound},
                              {3200ms, End::StopAllSound},
                              {3200ms, End::Finish},
                          }});
}

} // namespace wt
