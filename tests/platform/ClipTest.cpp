/*
 * Checks the clip tree on a bench: how playheads move, which children exist on which frame, and
 * what happens when code and timeline set the same thing. Each test describes a small movie, shows
 * it as a clip, and moves it by ticks or by jumps between frames. Later tests cover measured
 * sizes, text fields, and the release of whatever a clip has created.
 */
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Clips : ::testing::Test, Bench {};

constexpr Rect square{0, 0, 10, 10};

TEST_F(Clips, PlayheadsLoopClampAndRunByThemselves) {
    Movie outer(3);
    outer.add(block(square, 0, 5), "inner").hidden();
    const Clip clip = show(outer), inner = clip.child("inner");
    // Off the stage, and with the inner clip hidden, both playheads must still run. Three ticks
    // take the outer one from 1 round to 1 again and the inner one from 1 to 4.
    clip.remove();
    int handled = 0;
    scope.everyFrame(inner, [&] { ++handled; });
    tick(3);
    EXPECT_EQ(std::tuple(clip.frame(), inner.frame(), handled), std::tuple(1, 4, 3));
    // Frame 99 is clamped to the last one, 3, and nextFrame stays there. The unknown label changes
    // nothing, so the next tick moves just the inner clip.
    clip.gotoAndStop(99);
    clip.nextFrame();
    clip.gotoAndPlay("no such label");
    tick();
    EXPECT_EQ(std::pair(clip.frame(), inner.frame()), std::pair(3, 5));
    // Playing on from frame 3 wraps to 1. There prevFrame has nowhere to go, but it still stops
    // the clip.
    clip.play();
    tick();
    clip.prevFrame();
    EXPECT_EQ(std::pair(clip.frame(), clip.playing()), std::pair(1, false));
}

TEST_F(Clips, ChildrenKeepTheirIdentityExactlyWithinTheirSpan) {
    Movie movie(3);
    movie.add(block(square, 0, 9), "stays").key(1, {}, Blend::Linear).key(3, {.x = 20, .y = 20});
    movie.add(block(square), "brief").only(1);
    movie.add(Movie::of(block({0, 0, 30, 10}, 0, 9), "deep"), "brief").only(2);
    movie.add(block(square), "top");
    const Clip clip = show(movie.stopAt(1)), stays = clip.child("stays"), first = clip.child("brief"),
               added = scope.newClip();
    added.setName("added");
    clip.add(added);
    // Moving the child elsewhere does not free it from the timeline: it ends with its span on
    // frame 1.
    stage.add(first);
    // Takes x over from the timeline. On frame 2 the tween stands halfway at (10, 10), so the
    // position becomes (7, 10).
    stays.setX(7);
    stays.gotoAndStop(4);

    clip.gotoAndStop(2);
    const Clip deep = clip.child("brief/deep");
    EXPECT_FALSE(first);
    EXPECT_EQ(std::pair(deep.frame(), deep.width()), std::pair(1, 30.0));
    EXPECT_EQ(stays.position(), Point(7, 10));
    // A jump to the current frame must not build the children again.
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.child("brief/deep"), deep);

    clip.gotoAndStop(1);
    EXPECT_THAT(namesOf(clip.children()), ElementsAre("stays", "brief", "top", "added"));
    EXPECT_EQ(std::pair(clip.child("stays"), stays.frame()), std::pair(stays, 4));
    // The order set by code survives the next change of frame, while the new "brief" enters at its
    // own depth below.
    stays.raise();
    clip.gotoAndStop(2);
    EXPECT_THAT(namesOf(clip.children()), ElementsAre("brief", "top", "added", "stays"));
    clip.add(clip.child("top"));
    EXPECT_THAT(namesOf(clip.children()), ElementsAre("brief", "added", "stays", "top"));
}

TEST_F(Clips, TheTimelineNeverUndoesWhatCodeSet) {
    Movie movie(3);
    movie.add(block(square), "moved")
        .key(1, {.alpha = 0.5}, Blend::Linear)
        .key(3, {.x = 20, .scaleY = 2, .rotation = 90, .alpha = 1, .tint = {0x0000FF, 1}});
    const Clip clip = show(movie.stopAt(1)), moved = clip.child("moved");
    // Taking over is decided for each property. Alpha, the vertical scale, the colour and
    // visibility keep the values set here, while x and rotation still follow the timeline.
    moved.setAlpha(0.2);
    moved.setScaleY(3);
    moved.setColor(ColorTransform::solid(0x00FF00));
    moved.hide();
    clip.gotoAndStop(3);
    EXPECT_EQ(std::tuple(moved.x(), moved.rotation(), moved.alpha(), moved.scaleY(), moved.visible()),
              std::tuple(20.0, 90.0, 0.2, 3.0, false));
    EXPECT_EQ(moved.color().fillColor(), 0x00FF00U);
}

TEST_F(Clips, LabelsAreFreeTextAndMayRepeat) {
    const Clip clip = show(Movie(6).label(2, "stop").label(4, "PS_12_a & b").label(5, "stop"));
    Names own, section;
    for (int frame = 1; frame <= 6; ++frame) {
        clip.gotoAndStop(frame);
        own.push_back(clip.label());
        // The section label is the latest one at or before the frame, so frame 3 still reports
        // "stop" from frame 2.
        section.push_back(clip.sectionLabel());
    }
    EXPECT_THAT(own, ElementsAre("", "stop", "", "PS_12_a & b", "stop", ""));
    EXPECT_THAT(section, ElementsAre("", "stop", "stop", "PS_12_a & b", "stop", "stop"));
    // The label stands on frames 2 and 5, and the first one is found.
    EXPECT_EQ(clip.frameOf("stop"), 2);
    EXPECT_EQ(clip.labels().size(), 3U);
}

TEST_F(Clips, UnloadingEndsWhatWasMovedOutAndAMissingChildIsHarmless) {
    Movie movie;
    movie.add(block(square));
    movie.add(block(square), "btn");
    const int before = platform.census().objects;
    const Clip root = show(movie), btn = root.child("btn");
    EXPECT_TRUE(root.childAt(0).name().starts_with("instance"));
    EXPECT_EQ(stage.childAt(0), scope.baseLayer());
    // A missing child gives a clip that takes further calls without effect. Asking for it twice,
    // and for a child of it, leaves one entry in the log.
    root.need("Btn").need("more").gotoAndPlay(2);
    root.need("Btn").setWidth(5);
    EXPECT_THAT(log, ElementsAre("missing: clip Btn in fixture"));

    stage.add(btn);
    // The stage is an ancestor of the button, so this would close a loop in the tree and must be
    // refused.
    btn.add(stage);
    scope.everyFrame(btn, [] { ADD_FAILURE(); });
    // The button now hangs on the stage but still ends with the clip that created it, and so does
    // its frame handler.
    root.unload();
    tick();
    EXPECT_FALSE(btn);
    EXPECT_EQ(platform.census().objects, before);
}

TEST_F(Clips, TimelineActionsAndActionsOfCode) {
    Movie movie(8);
    movie.add(block(square, 0, 9).stopAt(1), "other");
    const Clip clip = show(movie.playAt(2, "other", 5).raiseAt(3, "there").loopAt(4, 7).stopAt(8));
    int events = 0, arrivals = 0;
    scope.on("there", [&] { ++events; });
    // Declared before it is assigned, so that the handler can capture it and cancel itself.
    Job once;
    once = scope.atFrame(clip, 7, [&] {
        ++arrivals;
        once.cancel();
    });
    // The first tick starts "other" at 5 on frame 2, and the second raises the event on frame 3.
    // The third reaches 4 and jumps to 7, which counts as an arrival there.
    tick(3);
    EXPECT_EQ(std::tuple(clip.frame(), clip.child("other").frame(), events, arrivals), std::tuple(7, 7, 1, 1));
    tick(5);
    EXPECT_EQ(clip.frame(), 8);
    clip.gotoAndStop(7);
    // Frame 8 has a stop of its own, but a direct order to play there wins.
    clip.gotoAndPlay(8);
    EXPECT_EQ(std::pair(clip.playing(), arrivals), std::pair(true, 1));
}

TEST_F(Clips, SizesAreLiveBoundsAndSettingOneScalesOneAxis) {
    Movie movie;
    movie.add(Shape().stroke("M-20 0H20", 0, 10));
    movie.add(block({0, 0, 10, 35}), "hidden").hidden();
    const Clip clip = show(movie);
    // The stroke is 10 wide, so it reaches 5 beyond the line on each side. The hidden block counts
    // as well and extends the bottom to 35.
    EXPECT_EQ(clip.bounds(), Rect(-25, -5, 50, 40));
    clip.child("hidden").setY(10);
    clip.setScaleX(-1);
    // The natural width is 50, so 100 needs a scale of 2. The sign is kept, and the clip stays
    // mirrored at -2.
    clip.setWidth(100);
    EXPECT_EQ(std::tuple(clip.scaleX(), clip.scaleY(), clip.width(), clip.height()),
              std::tuple(-2.0, 1.0, 100.0, 50.0));
    // A height of 0 must not be a dead end: the next line still works from the natural height of
    // 50 and arrives at 25.
    clip.setHeight(0);
    clip.setHeight(25);
    clip.setRotation(90);
    EXPECT_NEAR(clip.width(), 25, 1e-9);
    EXPECT_NEAR(distance(clip.fromStage(clip.toStage({3, 4})), {3, 4}), 0, 1e-9);

    const Clip empty = scope.newClip();
    // With no content there is nothing to scale, so the scale stays at 1 instead of coming from a
    // division by zero.
    empty.setWidth(10);
    empty.setAlpha(-0.25);
    EXPECT_EQ(std::tuple(empty.width(), empty.scaleX(), empty.alpha(), empty.overlaps(clip)),
              std::tuple(0.0, 1.0, -0.25, false));
}

TEST_F(Clips, TextIsMeasuredAtOnceAndTakesTyping) {
    const TextField text = scope.newText({.size = 20});
    EXPECT_EQ(text.height(), 25);
    text.setText("Twinkle twinkle little star");
    const double oneLine = text.width();
    EXPECT_GT(oneLine, 150);
    // At seven tenths of its one-line width the text needs two lines, so the height doubles from
    // 25 to 50.
    text.setStyle({.size = 20, .width = oneLine * 0.7});
    EXPECT_EQ(std::pair(text.lineCount(), text.height()), std::pair(2, 50.0));

    const TextField field = scope.newText({.size = 20, .width = 200});
    field.makeInput({.maxChars = 4, .refused = "#"});
    stage.add(field);
    // No field has been tapped yet, so this typing goes nowhere.
    input.type("ignored");
    tap({10, 10});
    // The "#" and the line break are refused, and the backspace takes the "x" away. After "aébc"
    // the limit of 4 is reached, counted in characters rather than bytes, so "d" and "e" are
    // dropped.
    input.type("a#\néx\bbcde");
    // A tap elsewhere ends the typing, so the backspace that follows must not shorten the text.
    tap({500, 500});
    input.type("\b");
    EXPECT_EQ(field.text(), "aébc");
}

} // namespace
} // namespace wt::test
