/*
 * Pins down the order in which ticks, timers, tweens, loads and handlers run, and what happens
 * when a handler changes or ends the very things it runs in. Time moves only when a test calls
 * tick() or wait(), so exact counts can be expected. At 24 frames a second a tick lasts about 41.7
 * ms, the figure behind most of the numbers here.
 */
#include "platform/Slot.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct Loop : ::testing::Test, Bench {};

TEST_F(Loop, ClipsAdvanceBeforeHandlersAndNoTickIsSkipped) {
    const Clip clip = show(block({0, 0, 50, 50}, 0, 100));
    clip.stop();
    std::vector<int> seen;
    scope.onTap(clip, [&] { clip.gotoAndPlay(10); });
    scope.everyFrame([&] { seen.push_back(clip.frame()); });
    scope.everyFrame([&] { seen.push_back(0); });
    tap({5, 5});
    wait(130ms);
    // Ticks fall at about 42, 83 and 125 ms, so 130 ms holds three. The first frame seen is 11,
    // not 10, because the clip has moved on before the handler looks.
    EXPECT_THAT(seen, ElementsAre(11, 0, 12, 0, 13, 0));
}

TEST_F(Loop, TimeOutsComeBetweenTicksAndRepeatFinerThanAFrame) {
    Names order;
    int repeats = 0;
    scope.everyFrame([&] { order.push_back("frame"); });
    scope.after(0ms, [&] { order.push_back("at once"); });
    scope.every(10ms, [&] { ++repeats; });
    EXPECT_THAT(order, IsEmpty());
    tick();
    EXPECT_THAT(order, ElementsAre("at once", "frame"));
    // One tick of 41.7 ms holds the repeats at 10, 20, 30 and 40 ms, although it draws only one
    // frame.
    EXPECT_EQ(repeats, 4);
    wait(1000ms - platform.timers.now());
    EXPECT_EQ(repeats, 100);
}

TEST_F(Loop, FrameRateZeroFreezesFramesButNotTime) {
    const Clip clip = show(block({0, 0, 50, 50}, 0, 100)), running = scope.newClip(), stopped = scope.newClip();
    int frames = 0, others = 0;
    scope.everyFrame([&] { ++frames; });
    scope.tween(running, {.x = 100, .duration = 1s});
    const TweenJob held = scope.tween(stopped, {.x = 240, .duration = 1s});
    scope.after(500ms, [&] { ++others; });
    scope.onTap(clip, [&] { ++others; });
    held.stop();
    scope.setFrameRate(0);
    wait(2s);
    tap({5, 5});
    // The timer and the tap were served at rate zero, which makes 2; the clip, the frame handler
    // and the running tween stood still.
    EXPECT_EQ(std::tuple(clip.frame(), frames, running.x(), others), std::tuple(1, 0, 0.0, 2));

    scope.setFrameRate(24);
    held.resume();
    tick();
    // The running tween kept its clock, so after 2 s its first tick takes it straight to the end.
    // The held one had stopped at its start and moves by one tick: 240 / 24 = 10.
    EXPECT_EQ(std::tuple(clip.frame(), frames, running.x()), std::tuple(2, 1, 100.0));
    EXPECT_NEAR(stopped.x(), 10, 0.01);
}

TEST_F(Loop, HandlersMayChangeTheDispatchTheyRunIn) {
    Names calls;
    Job second;
    scope.on("go", [&] {
        calls.push_back("first");
        // Cancels a handler that this same dispatch has yet to reach; it must not be called any
        // more.
        second.cancel();
        // Added while the dispatch is under way, so it waits for the next raise. That raise
        // registers it again under the same key, and still it is called once.
        scope.on(
            "go", [&] { calls.push_back("added"); }, "added");
        scope.raise("inner");
    });
    second = scope.on("go", [&] { calls.push_back("second"); });
    scope.on("inner", [&] { calls.push_back("inner"); });
    scope.raise("go");
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("first", "inner"));
    scope.raise("go");
    scope.cancel("absent");
    EXPECT_THAT(calls, ElementsAre("first", "inner", "added"));
}

TEST_F(Loop, EndingAScopeEndsAllThatItStarted) {
    appFolder.put("beep.mp3", beep(1));
    const auto before = platform.census();
    const auto never = [] { ADD_FAILURE() << "called after its scope ended"; };
    Scope screen(scope), panel(screen);
    const Clip button = panel.show("btnhome");
    // From here on the inner scope starts one of everything that could call back later, so that
    // closing the outer scope has to end them all.
    panel.onRelease(stage, never);
    panel.everyFrame(never);
    panel.every(5ms, never);
    panel.tween(button, {.x = 5, .duration = 10ms, .onEnd = never});
    panel.drag(button);
    panel.loadArt(appFile("library/cover.art"), [&](const Clip&) { never(); });
    panel.fetch({"http://127.0.0.1:1/"}, [&](const Reply&) { never(); });
    panel.listen(platform.device.deactivated, never);
    panel.onOver(panel.play(appFile("beep.mp3")), [&](SoundEnd) { never(); });

    screen.close();
    screen.close();
    // Work given to a closed scope is dropped: the timer never fires and the new clip is empty.
    panel.after(0ms, never);
    EXPECT_FALSE(panel.newClip());
    tap({1, 1});
    platform.device.deactivated.emit();
    wait(2s);
    EXPECT_EQ(platform.census(), before);
}

TEST_F(Loop, AHandlerMayCloseItsOwnSlotAndUnloadItsOwnArt) {
    struct Controller {
        // Forty characters are too long for the usual small-string buffer, so the name lives on
        // the heap and would be gone with a controller destroyed too early.
        Controller(Scope& own, Bench& bench, Slot<Controller>& slot, Names& calls) : name(40, 'x') {
            const Clip root = bench.show(Movie::of(block({0, 0, 50, 50}, 0, 9), "button"), own);
            own.onTap(root.child("button"), [this, root, &slot, &calls] {
                // Closing the slot unloads the art and ends the scope in the middle of the tap.
                // The controller must live until this handler returns, since it still reads root
                // and name, and the handler on root must not be called after it.
                slot.close();
                root.child("button").gotoAndStop(3);
                calls.push_back(root ? "still loaded" : name);
            });
            own.onTap(root, [&calls] { calls.push_back("bubbled"); });
        }
        std::string name;
    };
    Names calls;
    Slot<Controller> slot(scope);
    slot.open(*this, slot, calls);
    tap({5, 5});
    tick();
    EXPECT_THAT(calls, ElementsAre(std::string(40, 'x')));
    EXPECT_FALSE(slot);
}

TEST_F(Loop, LoadsCompleteLaterEachWithItsOwnArt) {
    appFolder.put("a", block({0, 0, 10, 10}));
    appFolder.put("b", block({0, 0, 20, 20}));
    std::vector<double> widths;
    // The last path leads to a file that exists, but it climbs with .. and is refused like the
    // missing one.
    for (const char* file : {"a.art", "none.art", "b.art", "library/../a.art"})
        scope.loadArt(appFile(file), [&](const Clip& root) { widths.push_back(root ? root.width() : -1); });
    EXPECT_THAT(widths, IsEmpty());
    wait(1ms);
    EXPECT_THAT(widths, ElementsAre(10, -1, 20, -1));
    EXPECT_TRUE(logged("none.art"));
}

TEST_F(Loop, TweensKeepTheirTimesAndCurves) {
    const Clip clip = scope.newClip(), flier = scope.newClip();
    int ended = 0;
    scope.tween(clip,
                {.x = 120, .color = ColorTransform::solid(0x204060), .duration = 500ms, .delay = 250ms, .onEnd = [&] {
                     ++ended;
                 }});
    scope.tween(flier, {.x = 100, .y = 0, .through = {{50, 80}}, .ticks = 12});
    scope.tween({.duration = 100ms, .onEnd = [&] { ended += 10; }}).cancel();
    // Six ticks are 250 ms, just the delay, so the clip has not moved, while the flier is halfway
    // through its 12 ticks and at its middle point. Six more bring the clip to half of 120.
    tick(6);
    EXPECT_NEAR(clip.x(), 0, 1e-3);
    EXPECT_NEAR(distance(flier.position(), {50, 80}), 0, 1e-9);
    tick(6);
    EXPECT_NEAR(clip.x(), 60, 1e-3);
    EXPECT_EQ(flier.position(), Point(100, 0));
    tick(6);
    EXPECT_EQ(std::tuple(clip.x(), clip.color().fillColor(), ended), std::tuple(120.0, 0x204060U, 1));

    for (const Easing easing :
         {ease::quadOut, ease::sineInOut, ease::strongOut, ease::backOut, ease::elasticOut, ease::bounceOut}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        EXPECT_NEAR(easing(1), 1, 1e-9);
    }
}

} // namespace
} // namespace wt::test
