/*
 * Runs a small made-up song through the host to check what Christmas songs share: scenes timed by
 * the vocal, pausing, the end view, replay and going home. The song adds its lyrics, hands its
 * scenes to the runner and shows its buttons, and a replay hides the end view and goes the same
 * way again. The tests let time pass, tap buttons and read the root's frame. With half-second
 * ticks the second scene comes at 2 s and the end at 4 s.
 */
#include "Ungeneralise/christmas/ChristmasSong.h"
#include "player/PlayerBench.h"
#include "player/SongClassHost.h"

namespace wt::test {
namespace {

constexpr ChristmasLine carolLines[] = {{2, "Bells ring", 600ms}, {3, "all the way", 400ms}, {6, "Hey!", 300ms}};
constexpr int secondScene = 4, theEnd = 8;
constexpr int bareStage = 1; // its base layer

/// Two scenes and an end picture over a vocal of 5 s, which is shorter than the song: so the end view shows while
/// the vocal still plays only if the song has been held up.
struct Carol : KaraokeSong {
    using KaraokeSong::KaraokeSong;

    SceneRunner::Run scenes() override {
        const auto setUp = [this](SongScene& scene) {
            scene.layOut({.width = 1});
            _sound.set_Sound_Load({"ding"});
            scene.taps({{"bell", {deeds::play}}});
            // A tap plays the bell, its second frame sounds the ding, and its last frame sends it
            // back, ready for another tap.
            scene.rules({{"bell", 2, {sound(1)}}, {"bell", SongScene::lastFrame, {deeds::rewind}}});
        };
        return {{0, {1, "sc1", setUp}}, {secondScene, {2, "sc2", setUp}}};
    }
    void startSong() override {
        _lyricsClass.add_lyrics(music("carol"), carolLines);
        SceneRunner::Run run = scenes();
        // The end is a scene of the run like the others, so a pause holds it back too. The end
        // view is put off by a zero wait in the scene's scope, not shown from within the set-up.
        run.push_back({theEnd, {3, "sc3", [this](SongScene& scene) {
                                    scene.scope().after(0ms, [this] {
                                        _lyricsClass.removelyric();
                                        showEndView(CoverFit::Width);
                                    });
                                }}});
        runner_.play(art_, run);
        showButtons();
    }
    void replay() override {
        hideEndView();
        startSong();
    }
};
constexpr std::array classes = {NamedClass<SongClass>::of<Carol>("Ungeneralise.christmas.DocClasscarol")};

Movie carolArt() {
    Movie root(3);
    // Each scene lives on its own frame only, named sc1 to sc3 to match the names in the run.
    for (int frame = 1; frame <= 3; ++frame) {
        Movie scene = block({0, 0, 400, 300}, 0x3366CC);
        scene.add(block({100, 100, 100, 100}, 0xFFCC00, 10), "bell");
        root.add(scene, numbered("sc", frame)).only(frame);
    }
    return root;
}

struct ChristmasFrame : ::testing::Test, PlayerBench {
    ChristmasFrame() {
        define<SongClassHost>(scenes::songClass, classes);
        download("Christmas_Purchase/Music/carol.mp3", beep(5.2));
        download("Christmas_Purchase/sounds/ding.mp3", beep(1));
        download("Christmas_Purchase/SWF/carol", carolArt());
        openFirstOf(
            {{"Christmas_Purchase", "carol", "", "christmas", "1-LoadNRUngeneralise"}, {.gotoscene = "1-LoadGames"}});
        root = shown("carol");
    }
    // Waits add up from call to call: each goes on from where the last one left the song.
    int songFrameAfter(Millis time) {
        wait(time);
        return root.frame();
    }
    Clip endView() const { return shown("finishVw"); }
    void pauseFor(Millis time) {
        tapOn(shown("btnPause"));
        wait(time);
        tapOn(shown("btnResume"));
    }

    Clip root;
};

TEST_F(ChristmasFrame, APauseHoldsTheScenesBackByItsLength) {
    EXPECT_EQ(songFrameAfter(1s), 1);
    pauseFor(3s);
    // That makes 1.9 s of vocal, and the next 200 ms pass tick 4 at 2 s. Were the pause counted,
    // this would be 4.9 s and the end picture would show.
    EXPECT_EQ(songFrameAfter(900ms), 1);
    EXPECT_EQ(songFrameAfter(200ms), 2) << "the scene comes on the first frame at its tick";
}

TEST_F(ChristmasFrame, TheEndViewHidesTheButtonsAndItsReplayStartsAgainWithTheButtonsBack) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(songFrameAfter(4100ms), 3);
        ASSERT_TRUE(endView());
        EXPECT_NEAR(endView().height(), 0.25 * 720, 1) << "a quarter of the screen high";
        EXPECT_FALSE(shown("btnhome") || shown("btnPause"));
        EXPECT_FALSE(stage.child("lyricsText"));
        tapOn(endView().child("btnreplay"));
        EXPECT_FALSE(endView() || shown("cover"));
        EXPECT_TRUE(shown("btnhome") && shown("btnPause"));
        EXPECT_EQ(root.frame(), 1);
        wait(1500ms);
        EXPECT_EQ(stage.child("lyricsText").text(), "Bells ring") << "the tick counts from 0 again";
        // The next round thus reaches its end view 6.1 s into the replay, after the 5.2 s vocal
        // has run out; the first round got there at 4.1 s, with the vocal still playing.
        wait(500ms);
    }
    tapOn(endView() ? endView().child("btnhome") : shown("btnhome"));
    EXPECT_EQ(scene(), scenes::mainPanel);
}

TEST_F(ChristmasFrame, AReplayStopsTheVocalThatIsStillPlayingSoItsEndCannotMoveOn) {
    pauseFor(500ms);
    EXPECT_EQ(songFrameAfter(4100ms), 3) << "the end comes at tick 8 of the resumed vocal";
    tapOn(endView().child("btnreplay"));
    EXPECT_EQ(platform.sound.channelCount(), 1);
    // The old vocal had 1.1 s left at the tap. Three seconds into the replay is tick 6, between
    // the second scene and the end.
    wait(3s);
    EXPECT_EQ(scene(), scenes::songClass) << "the resumed vocal would have ended by now";
    EXPECT_EQ(root.frame(), 2);
}

TEST_F(ChristmasFrame, HomeFromAnyStateLeavesNothingBehind) {
    const std::pair<const char*, std::function<void()>> states[] = {
        {"playing", [] {}},
        {"resumed before the freeze", [this] { pauseFor(10ms); }},
        {"resumed after the freeze", [this] { pauseFor(1s); }},
        {"at the end view", [this] { wait(4200ms); }},
    };
    for (const auto& [state, reach] : states) {
        SCOPED_TRACE(state);
        openFirstOf({{"Christmas_Purchase", "carol", "", "christmas", "1-LoadNRUngeneralise"}});
        wait(1s);
        reach();
        // The end view brings its own home button, as the usual one is hidden while it shows.
        tapOn(endView() ? endView().child("btnhome") : shown("btnhome"));
        wait(100ms);
        EXPECT_EQ(std::tuple(scene(), scope.frameRate(), platform.sound.channelCount(), stage.childCount()),
                  std::tuple(scenes::mainPanel, 24, 0, bareStage));
    }
}

} // namespace
} // namespace wt::test
