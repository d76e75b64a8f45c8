/*
 * Checks a SceneRunner frame by frame on three-frame art, with the lyric tick supplied by hand.
 * The fixture keeps that tick in a field which the runner reads through a lambda; a test sets it,
 * runs one frame and looks at the root's frame. One set-up function arms all three scenes.
 */
#include "Ungeneralise/SceneRunner.h"

#include "support/Bench.h"

namespace wt::test {
namespace {

struct SceneRunning : ::testing::Test, Bench {
    SceneRunning() {
        Movie art(3);
        for (int frame = 1; frame <= 3; ++frame)
            art.add(Movie::of(Movie::of(block({0, 0, 100, 50}, 0xFF0000, 10), "boat"), "holder"), "scene").only(frame);
        root = show(art);
    }
    SceneRunner::Run runOf(const std::function<void(SongScene&)>& setUp) {
        return {{0, {1, "scene", setUp}}, {10, {2, "scene", setUp}}, {20, {3, "scene", setUp}}};
    }
    int sceneAfterAFrameAt(std::optional<int> lyricTick) {
        now = lyricTick;
        tick();
        return root.frame();
    }

    Clip root;
    std::optional<int> now;
    SceneRunner runner{scope, [this] { return now; }};
};

TEST_F(SceneRunning, AfterAStallScenesCatchUpOneAFrameWhileMissedCuesAreSkipped) {
    int cued = 0;
    runner.play(root, runOf([&](SongScene& scene) {
                    scene.cues({{9, {[&] { ++cued; }}}, {15, {[&] { cued = -99; }}}});
                }));
    EXPECT_EQ(sceneAfterAFrameAt(std::nullopt), 1);
    EXPECT_EQ(sceneAfterAFrameAt(9), 1);
    EXPECT_EQ(sceneAfterAFrameAt(9), 1);
    EXPECT_EQ(sceneAfterAFrameAt(25), 2);
    EXPECT_EQ(sceneAfterAFrameAt(25), 3);
    // Both counts come from the two frames run at tick 9. The jump to 25 passes 9 and 15 without
    // running either.
    EXPECT_EQ(cued, 2);
    EXPECT_EQ(sceneAfterAFrameAt(0), 3) << "the vocal has started again";
    EXPECT_EQ(sceneAfterAFrameAt(10), 3);
}

TEST_F(SceneRunning, AShrinkingMoverStopsAtNothing) {
    runner.play(root, runOf([](SongScene& scene) { scene.movers({{"boat", {-2, 0}, 7}}); }));
    const Clip boat = root.child("scene/holder/boat");
    tick(5);
    // Each frame takes 7 off both sides: after five, 100 - 35 = 65 and 50 - 35 = 15.
    EXPECT_NEAR(boat.width(), 65, 1e-6);
    EXPECT_NEAR(boat.height(), 15, 1e-6);
    tick(45);
    EXPECT_EQ(boat.x(), -100);
    EXPECT_EQ(boat.scaleX(), 0);
    EXPECT_EQ(boat.scaleY(), 0);
}

TEST_F(SceneRunning, ARehearsalFindsAClipThatOnlyTheLastSceneLacks) {
    SceneRunner::Run run = runOf([](SongScene& scene) { scene.tapToReplay("boat"); });
    EXPECT_TRUE(runner.rehearse(root, run));
    // Only a rehearsal that goes through to the third scene can meet this path.
    run.back().scene.setUp = [](SongScene& scene) { scene.cues({{30, {deeds::play("boat oar")}}}); };
    EXPECT_FALSE(runner.rehearse(root, run));
    EXPECT_TRUE(logged("oar"));
}

} // namespace
} // namespace wt::test
