/*
 * Checks which clip a pointer hits, which events follow and in what order, and how drags and
 * several fingers behave. Input goes in through the bench's press, move and release; the fixture's
 * record() turns the events into short strings that the tests compare as a list.
 */
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Pointers : ::testing::Test, Bench {
    void record(const Clip& clip, std::initializer_list<std::pair<Pointer, const char*>> types) {
        // The name printed is that of the clip that was hit, not of the one listened on, so
        // bubbling can be seen.
        for (const auto& [type, name] : types)
            scope.on(clip, type, [this, name = name](const PointerEvent& event) {
                seen.push_back(name + (" " + event.target.name()));
            });
    }
    Names seen;
};

TEST_F(Pointers, TheHitIsTheTopmostOutlineAndTheSwitchesRedirectIt) {
    Movie lid = Movie::of(Shape().circle({50, 50}, 50, 0));
    lid.add(block({40, 0, 20, 20}), "knob");
    Movie box;
    box.add(block({0, 0, 100, 60}), "beneath");
    box.add(lid, "lid");
    const Clip root = show(Movie::of(box, "box")), top = root.child("box/lid");
    // On the knob; on the lid over `beneath`; on the lid over nothing; beside the lid, within its box.
    const auto targets = [&] {
        return namesOf(
            {input.targetAt({50, 10}), input.targetAt({50, 50}), input.targetAt({50, 90}), input.targetAt({3, 3})});
    };

    top.setAlpha(0);
    // An alpha of zero does not take a clip out of hit testing.
    EXPECT_THAT(targets(), ElementsAre("knob", "lid", "lid", "beneath"));
    top.setChildrenInput(false);
    EXPECT_THAT(targets(), ElementsAre("lid", "lid", "lid", "beneath"));
    top.setChildrenInput(true);
    top.setInput(false);
    // With its own input off the lid gives way to what lies beneath it, or to its parent box where
    // nothing does, while its knob still answers. Passing input on, below, takes the knob out as
    // well and leaves the stage.
    EXPECT_THAT(targets(), ElementsAre("knob", "beneath", "box", "beneath"));
    top.setPassesInput(true);
    EXPECT_THAT(targets(), ElementsAre("beneath", "beneath", "stage", "beneath"));
    top.setPassesInput(false);
    top.hide();
    EXPECT_THAT(targets(), ElementsAre("beneath", "beneath", "stage", "beneath"));
}

TEST_F(Pointers, EventsBubbleWithoutCaptureAndMovesAreMerged) {
    Movie movie;
    movie.add(block({0, 0, 50, 50}), "a");
    movie.add(block({100, 0, 50, 50}), "b");
    const Clip root = show(movie);
    root.setName("root");
    root.setInput(false);
    record(root,
           {{Pointer::Press, "press"}, {Pointer::Tap, "tap"}, {Pointer::Out, "out"}, {Pointer::RollOut, "roll out"}});
    record(stage, {{Pointer::Release, "release"}});
    tap({5, 5});
    input.press({5, 5});
    input.release({105, 5});
    input.press({105, 5});
    input.release({-10, 5});
    // The second press starts on a and ends on b, so there is no tap, and the release goes to b,
    // where the pointer is. Root gets its roll out only when the pointer leaves both blocks.
    EXPECT_THAT(seen, ElementsAre("press a", "release a", "tap a", "press a", "out a", "release b", "press b", "out b",
                                  "roll out root", "release stage"));

    int moves = 0;
    scope.onMove(stage, [&] { ++moves; });
    for (int i = 1; i <= 1000; ++i) {
        input.move({double(i), 300});
        wait(1ms);
    }
    wait(1s);
    // A thousand moves within one second arrive as about sixty; the last position is still kept.
    EXPECT_NEAR(moves, 60, 4);
    EXPECT_EQ(scope.pointer(), Point(1000, 300));
}

TEST_F(Pointers, ADragWorksInsideAScaledMovingParent) {
    const Clip parent = show(Movie::of(block({0, 0, 50, 50}), "piece")), piece = parent.child("piece");
    parent.setScale(2);
    Point seenAtMove;
    scope.onMove(stage, [&] { seenAtMove = piece.position(); });
    input.press({20, 20});
    const Job first = scope.drag(piece);
    input.move({120, 60});
    // At scale 2 the press at 20, 20 grips the piece at 10, 10. The pointer at 120, 60 is 60, 30
    // inside the parent, less the grip 50, 20, and the move handler already sees it.
    EXPECT_EQ(seenAtMove, Point(50, 20));
    parent.setX(40);
    tick();
    // The pointer has not moved, but the parent has: (120 - 40) / 2 - 10 = 30.
    EXPECT_EQ(piece.position(), Point(30, 20));

    // Bounds of no height hold the piece at y 5; the new drag also ends the first.
    scope.drag(piece, {.lockCentre = true, .bounds = Rect{0, 5, 100, 0}});
    input.move({1000, 600});
    EXPECT_FALSE(first);
    EXPECT_EQ(piece.position(), Point(100, 5));
}

TEST_F(Pointers, EveryFingerCountsInTouchPointMode) {
    Movie keys;
    keys.add(block({0, 0, 50, 50}), "a");
    keys.add(block({100, 0, 50, 50}), "b");
    record(show(keys), {{Pointer::TouchOver, "over"}, {Pointer::TouchTap, "touch tap"}, {Pointer::Press, "press"}});
    input.setMode(InputMode::TouchPoint);
    input.move({105, 5}); // a mouse that is not pressed is no finger
    input.press({5, 5}, 1);
    input.press({105, 5}, 2);
    input.move({110, 5}, 1);
    input.release({110, 5}, 1);
    input.release({105, 5}, 2);
    // Only the first finger gives a press. It slides from a to b and so taps nothing, while the
    // second goes down and up on b.
    EXPECT_THAT(seen, ElementsAre("over a", "press a", "over b", "over b", "touch tap b"));
}

} // namespace
} // namespace wt::test
