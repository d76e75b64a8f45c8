/*
 * Tests songs that run as classes of their own inside a common host, which looks after pausing,
 * leaving and moving on. The fake song starts a four-second vocal, puts up the home and pause
 * buttons and shows an end view when the vocal completes. It reports the host's calls to pause and
 * resume as events, so the tests can check their order.
 */
#include "kit/Furniture.h"
#include "player/PlayerBench.h"
#include "player/SongClassHost.h"

namespace wt::test {
namespace {

struct FakeSong : SongClass {
    explicit FakeSong(Scope& scope) : scope(scope) {}

    bool loadRhyme(const Clip&, const std::string&) override {
        voice.sound_channel_rhyme = scope.play(voice._sound);
        homebtn = showAt(scope, "btnhome", 0.12, {});
        pausebtn = showAt(scope, "btnPause", 0.12, {1100, 0});
        // The end view is made and placed now but joins the stage only when the vocal completes,
        // so until then `shown` does not find it.
        replayAndMenuBtn = scope.create("finishVw");
        replayAndMenuBtn.moveTo({640, 360});
        scope.onComplete(voice.sound_channel_rhyme, [this] { scope.stage().add(replayAndMenuBtn); });
        return true;
    }
    Vocal& vocal() override { return voice; }
    void tweenPause() override { scope.raise("wipe paused"); }
    void tweenResume() override { scope.raise("wipe resumed"); }

    Scope& scope;
    Vocal voice{appFile("vocal.mp3")};
};
// The key is made up of the category, carols, and the song's name after DocClass.
constexpr std::array classes = {NamedClass<SongClass>::of<FakeSong>("Ungeneralise.carols.DocClassbells")};

struct SongClasses : ::testing::Test, PlayerBench {
    SongClasses() {
        define<SongClassHost>(scenes::songClass, classes);
        appFolder.put("vocal.mp3", beep(4));
        download("P_Purchase/SWF/bells", scenesNamed({"a"}));
        // This song has art but no class, so that its test fails on the class alone.
        download("P_Purchase/SWF/classless", scenesNamed({"a"}));
    }
    void play(const std::string& song = "bells", const std::string& pack = "P_Purchase") {
        openFirstOf({{pack, song, "", "carols", "1-LoadNRUngeneralise"}, {.gotoscene = "1-LoadGames"}});
    }
};

TEST_F(SongClasses, ASongThatIsNeverPausedStaysOnItsEndView) {
    play();
    wait(10s);
    // The back key does not take the end view away, or the tap that follows would find no button.
    screen->backKey();
    tapOn(shown("finishVw").child("btnhome"));
    EXPECT_EQ(scene(), scenes::mainPanel);
}

TEST_F(SongClasses, AResumedSongGoesOnWhereItStoppedAndThenMovesOn) {
    play();
    for (const char* control : {"btnResume", "cover"}) {
        wait(1s);
        tapOn(shown("btnPause"));
        wait(9s);
        EXPECT_EQ(std::tuple(scope.frameRate(), platform.sound.channelCount()), std::tuple(0, 0));
        // The point is measured from the clip's corner, not its centre as in `tapOn`, and no time
        // passes before the frame rate is read.
        tap(shown(control).stageBounds().topLeft() + Point{72, 72});
        EXPECT_EQ(scope.frameRate(), 24);
    }
    EXPECT_THAT(events, ElementsAre("wipe paused", "wipe resumed", "wipe paused", "wipe resumed"));
    // The song ran for about a second before each pause, and the two waits of 9 seconds do not
    // count. About 2 of the vocal's 4 seconds are left, so it ends between 1950 and 2050ms.
    wait(1950ms);
    EXPECT_EQ(scene(), scenes::songClass);
    wait(100ms);
    EXPECT_EQ(scene(), scenes::game);
}

TEST_F(SongClasses, AResumeBeforeTheFreezeCancelsIt) {
    play();
    // The freeze comes some time after the tap on pause. Resuming at once has to call it off, or
    // the frame rate would be 0 a second later.
    tapOn(shown("btnPause"));
    tapOn(shown("btnResume"));
    wait(1s);
    EXPECT_EQ(scope.frameRate(), 24);
    tapOn(shown("btnhome"));
    EXPECT_EQ(std::tuple(scene(), platform.sound.channelCount()), std::tuple(scenes::mainPanel, 0));
}

TEST_F(SongClasses, AMissingClassOrArtLeadsBackToThePanel) {
    play("classless");
    EXPECT_TRUE(scene() == scenes::mainPanel && logged("DocClassclassless"));
    play("bells", "Other_Purchase");
    EXPECT_TRUE(scene() == scenes::mainPanel && logged("Other_Purchase"));
}

} // namespace
} // namespace wt::test
