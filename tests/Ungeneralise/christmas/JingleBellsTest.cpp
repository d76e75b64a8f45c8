/*
 * Plays the whole song on the built pack and checks its scenes, line table, screen layout and tap
 * reactions. The fixture copies the pack into the download folder, loads the art into root and
 * notes the tap sounds that start. Most tests call playTo, which restarts the song on that root
 * and ticks until the wanted scene's frame comes, then tap clips by path and compare frames,
 * visibility or positions after a wait. Two tests instead build a second song in a scope of their
 * own, to see what is left once that scope closes.
 */
#include "Ungeneralise/christmas/jingle/DocClassjingleBells.h"
#include "content/music/Song.h"
#include "kit/Loading.h"
#include "packs/PackLayout.h"
#include "platform/Config.h"
#include "platform/Platform.h"
#include "support/Bench.h"

#include <filesystem>
#include <fstream>

namespace wt::test {
namespace {

namespace fs = std::filesystem;

// A row with this text is a pause in the line table and has no partner among the sung lines.
constexpr std::string_view pause = " ";

/// The song on the art, vocal and sounds that the content builder made.
struct JingleBells : ::testing::Test, Bench {
    // Derived fixtures pass another stage size or other device facts, and the song under test then
    // meets them from its first load.
    explicit JingleBells(PixelSize size = {1280, 720}, DeviceFacts facts = {}) : Bench(size, std::move(facts)) {
        const fs::path pack = fs::path(builtContent("packs")) / "Christmas_Purchase" / "Christmas_Purchase";
        for (const auto& entry : fs::recursive_directory_iterator(pack)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            scope.files().write(downloadFolder() / "Christmas_Purchase" / fs::relative(entry.path(), pack).string(),
                                bytes);
        }
        // The vocal lies outside the sounds folder and is filtered out here. The map keeps one
        // entry per path however often it plays, while the counter grows with each start, so a
        // test must pick the one that fits its question.
        scope.listen(platform.sound.started, [this](const std::string& path, bool found) {
            if (!contains(path, "/sounds/")) return;
            tapSounds[path] = found;
            ++tapSoundsStarted;
        });
        scope.loadArt(artFile(downloadFolder() / "Christmas_Purchase/SWF/jingleBells"), [this](Clip art) {
            stage.add(art);
            root = art;
        });
        // The art arrives through the callback above, and root is empty until then. This wait lets
        // it arrive before a test body runs.
        wait(1ms);
    }
    void awaitFrame(int frame) {
        // The limit of 5000 ticks turns a frame that never comes into a failed test instead of an
        // endless loop.
        for (int step = 0; root.frame() != frame && step < 5000; ++step) tick();
        ASSERT_EQ(root.frame(), frame);
    }
    /// From the start of the song.
    void playTo(int scene) {
        ASSERT_TRUE(song.loadRhyme(root, "jingleBells"));
        awaitFrame(scene);
        // Whatever sounded on the way to the scene is forgotten, so the counts begin with the
        // scene itself.
        tapSounds.clear();
        tapSoundsStarted = 0;
    }
    Clip operator[](std::string_view path) const { return root.child(path); }
    void tapOn(std::string_view path) {
        const Clip clip = (*this)[path];
        ASSERT_TRUE(clip) << path;
        // The bounds are read at the moment of the tap, so a clip that moves is hit where it is
        // now.
        tap(clip.stageBounds().centre());
    }
    /// Lets it play for that long.
    void playFor(Millis time) { wait(time); }

    Clip root;
    std::map<std::string, bool> tapSounds; ///< whether each was found
    unsigned tapSoundsStarted = 0;
    DocClassjingleBells song{scope};
};

TEST_F(JingleBells, EveryClipFrameAndSoundOfTheScenesIsInThePackAndTheEndViewComesAtItsTick) {
    ASSERT_TRUE(root);
    ASSERT_TRUE(song.loadRhyme(root, "jingleBells")) << "a clip or a frame is missing";
    for (int scene = 1; scene <= 8; ++scene) {
        SCOPED_TRACE(scene);
        awaitFrame(scene);
        // A fresh figure for every scene takes the place of the real clips, so each number in the
        // scene's list can be played without knowing which clip uses it.
        const Clip stand_in = show(block({0, 0, 10, 10}));
        // Sound numbers run from 1 up to and including the size of the list.
        for (int k = 1; k <= song._sound.size(); ++k) song._sound._clipPlayonTap_Sound(stand_in, k);
        EXPECT_EQ(root.frame(), scene);
        if (scene > 1) EXPECT_EQ(TextField(stage.child("lyricsText")).style().color, Color(0xFFFFFF)) << "white words";
    }
    // Paths are counted over the eight scenes together, so a sound that two scenes share counts
    // once.
    EXPECT_EQ(tapSounds.size(), 56u);
    for (const auto& [path, found] : tapSounds) EXPECT_TRUE(found) << path;

    EXPECT_FALSE(song.replayAndMenuBtn.onStage());
    awaitFrame(9);
    wait(100ms);
    EXPECT_TRUE(song.replayAndMenuBtn.onStage() && !song.homebtn.visible() && !song.pausebtn.visible());
    EXPECT_FALSE(stage.child("lyricsText"));
    EXPECT_TRUE(song.vocal().sound_channel_rhyme.playing()) << "the vocal plays on under the end view";
}

TEST_F(JingleBells, TheLineShownIsTheLineSung) {
    const content::Song sheet = content::Song::load("jingle");
    std::vector<content::Song::Line> sung = sheet.lines();
    // Empty lines of the sheet and pause rows of the table have no counterpart on the other side.
    // Both are dropped, so that the same index means the same line below.
    std::erase_if(sung, [](const auto& line) { return line.text.empty(); });
    const LineTable rows = DocClassjingleBells::lines();
    std::vector<ChristmasLine> shown(rows.begin(), rows.end());
    std::erase_if(shown, [](const ChristmasLine& row) { return row.text == pause; });
    ASSERT_EQ(sung.size(), shown.size());
    for (std::size_t i = 0; i < sung.size(); ++i) {
        EXPECT_EQ(sung[i].text, shown[i].text);
        // Ticks are half seconds, rounded down: a line sung at 12.7 s gives 25.4 and belongs to
        // tick 25.
        EXPECT_EQ(int(std::floor(2 * sung[i].start)), shown[i].tick) << shown[i].text;
    }
    // A row that comes during a wipe has to wait, and is lost if its tick passes meanwhile. With
    // tick 10 and a wipe of 1000 ms the end is at 6000 ms, so the next row may have tick 12 but
    // not 11.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LE(rows[i].tick * 500.0 + rows[i].wipe.count(), rows[i + 1].tick * 500.0)
            << "the wipe of " << rows[i].tick << " must end before the next row comes";
    std::vector<int> pauses;
    for (const ChristmasLine& row : rows)
        if (row.text == pause) pauses.push_back(row.tick);
    EXPECT_THAT(pauses, ::testing::ElementsAre(55, 98, 142, 186, 229, 273, 317, 361));
    // Tick 376 begins at 188 s and lasts until 188.5 s, so the vocal has to outlast the whole
    // tick.
    EXPECT_GT(sheet.seconds(), 188.5) << "the end at tick 376 must come while the vocal plays";
}

TEST_F(JingleBells, TheHorsesJumpHaltsTheVillageAndItGoesOnFromWhereItStood) {
    playTo(1);
    const Clip village = (*this)["jingleSc1"];
    wait(500ms);
    tapOn("jingleSc1/jingleSc1Sleigh/jingleSc1horse");
    tick();
    // Read one tick after the tap, when the halt has taken hold. The same number a second later
    // shows that the village stood still.
    const int halted = village.frame();
    wait(1s);
    EXPECT_EQ(village.frame(), halted);
    wait(300ms);
    EXPECT_TRUE(village.playing());
    EXPECT_EQ((*this)["jingleSc1/jingleSc1Sleigh/jingleSc1horse"].frame(), 1);
}

TEST_F(JingleBells, TreesThatShareASoundShakeTogetherOnOnePlay) {
    playTo(1);
    for (const char* tree : {"jingleSc1/jingleSc1Tree1", "jingleSc1/jingleSc1Tree2"}) {
        tapOn(tree);
        tick(2);
    }
    EXPECT_TRUE((*this)["jingleSc1/jingleSc1Tree1"].playing() && (*this)["jingleSc1/jingleSc1Tree2"].playing());
    // The map is keyed by path, so one entry means that both trees asked for the same file.
    EXPECT_EQ(tapSounds.size(), 1u);
}

TEST_F(JingleBells, SantasAreaWaitsForHisArrivalAndThenSendsHimRound) {
    playTo(2);
    const Clip flying = (*this)["jingleSc2/jingleSc2Sleigh"], standing = (*this)["jingleSc2/jingleSc2Sleigh1"];
    EXPECT_FALSE(standing.visible());
    // This tap comes while the sleigh is still flying in. It must have no effect, or the sleigh
    // would not be found standing after the wait.
    tapOn("jingleSc2/jingleSc2SantaCover");
    wait(2s);
    EXPECT_TRUE(standing.visible() && !flying.visible() && flying.frame() == 35);
    tapOn("jingleSc2/jingleSc2SantaCover");
    tick(3);
    // The flight goes on from frame 35, where it was handed over, and does not begin again at
    // frame 1.
    EXPECT_TRUE(flying.visible() && !standing.visible() && flying.frame() > 35);
    wait(3s);
    EXPECT_TRUE(standing.visible() && flying.frame() == 35) << "round again, and handed over";
}

TEST_F(JingleBells, TheHorsesFallFreezesBothSleighsUntilItEnds) {
    playTo(3);
    const Clip running = (*this)["jingleSc3/jingleSc3Sleigh1"], falling = (*this)["jingleSc3/jingleSc3Sleigh2"];
    wait(4s); // for the horse to come into view
    tapOn("jingleSc3/jingleSc3Sleigh1/jingleSc3HorseRun");
    // Taken right after the tap, before any time passes, so even a small drift during the fall
    // would show.
    const double frozenAt = falling.x();
    wait(1s);
    EXPECT_TRUE(falling.visible() && !running.visible());
    EXPECT_EQ(falling.x(), frozenAt);
    wait(1s);
    EXPECT_TRUE(running.visible() && !falling.visible());
    EXPECT_LT(running.x(), frozenAt) << "the run goes on";
}

struct JingleBellsOn2048 : JingleBells {
    JingleBellsOn2048() : JingleBells({2048, 1536}) {}
};

TEST_F(JingleBellsOn2048, TheSleighsStartNearerOnAScreenExactly2048Wide) {
    playTo(3);
    const double runningWidth = (*this)["jingleSc3/jingleSc3Sleigh1"].width();
    for (const char* sleigh : {"jingleSc3/jingleSc3Sleigh1", "jingleSc3/jingleSc3Sleigh2"}) {
        const Clip clip = (*this)[sleigh];
        // At this width both sleighs start from a point set by the running one's width. If that is
        // 400, from is 2048 - 400 + 50 = 1698, and a sleigh of the same width travels 2098 to
        // reach -400. The tolerance is then 2098 / 240 + 1, about 9.7, for the way already covered
        // when the scene is reached.
        const double from = 2048 - runningWidth + 50, to = -clip.width();
        EXPECT_NEAR(clip.x(), from, (from - to) / 240 + 1) << sleigh;
    }
}

/// A tablet whose stage is smaller than its screen.
struct JingleBellsOnATablet : JingleBells {
    // The resolution is given upright, yet the test expects a width of 2048 and a height of 1536:
    // the longer side counts as the width, and the stage of 1280 by 720 plays no part.
    JingleBellsOnATablet() : JingleBells({1280, 720}, {.operatingSystem = "iOS", .resolution = {1536, 2048}}) {}
};

TEST_F(JingleBellsOnATablet, TheSongMeasuresTheScreenByItsResolution) {
    playTo(1);
    EXPECT_NEAR(root.child("jingleSc1").width(), 2048, 0.5);
    EXPECT_NEAR(song.homebtn.height(), 0.12 * 1536, 0.5);
    EXPECT_NEAR(song.pausebtn.x(), 2048 - song.pausebtn.width() - 0.02 * 2048, 0.5);
}

TEST_F(JingleBells, TheSleighsStartOffTheRightEdgeOnOtherScreens) {
    playTo(3);
    for (const char* sleigh : {"jingleSc3/jingleSc3Sleigh1", "jingleSc3/jingleSc3Sleigh2"}) {
        const Clip clip = (*this)[sleigh];
        // Here each sleigh starts by its own width: one of 400 begins at 1680, fully beyond the
        // edge of 1280.
        const double from = 1280 + clip.width(), to = -clip.width();
        EXPECT_NEAR(clip.x(), from, (from - to) / 240 + 1) << sleigh;
    }
}

TEST_F(JingleBells, TheBalloonAndTheSpaceshipStepThroughTheirColoursAndComeRound) {
    struct Case {
        int scene;
        const char *tapped, *stepped;
        // The frame at rest after each tap, starting from frame 1. The balloon goes on by 3 frames
        // and the spaceship by 5, and the last tap of each row brings it back to 1.
        std::vector<int> stops;
    };
    const Case cases[] = {
        {6,
         "jingleSc6/jingleSc6SantaBallon",
         "jingleSc6/jingleSc6SantaBallon/jingleSc6SantaBallon2/ballonColor",
         {4, 7, 10, 13, 1}},
        {7,
         "jingleSc7/jingleSc7SpaceShip",
         "jingleSc7/jingleSc7SpaceShip/jingleSc7SpaceShip1/jingleSc7Lights",
         {6, 11, 16, 21, 26, 1}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.scene);
        playTo(row.scene);
        std::vector<int> stops;
        for (std::size_t tap = 0; tap < row.stops.size(); ++tap) {
            tapOn(row.tapped);
            // The clip needs time to run to its next stop. A frame read sooner could lie between
            // two stops.
            wait(500ms);
            stops.push_back((*this)[row.stepped].frame());
        }
        EXPECT_EQ(stops, row.stops);
        EXPECT_EQ(tapSounds.size(), 1u) << "one sound, started for the coloured clip";
    }
}

TEST_F(JingleBells, TheSnowballThrowsTakeTurns) {
    playTo(7);
    const Clip boy = (*this)["jingleSc7/jingleSc7BoyThrow"], girl = (*this)["jingleSc7/jingleSc7GirlThrow"];
    const Clip boyArea = (*this)["jingleSc7/jingleSc7BoyCover"], girlArea = (*this)["jingleSc7/jingleSc7GirlCover"];
    tapOn("jingleSc7/jingleSc7BoyCover");
    tick();
    EXPECT_FALSE(girlArea.visible());
    wait(1500ms);
    EXPECT_TRUE(girlArea.visible() && boy.frame() == 1);
    tapOn("jingleSc7/jingleSc7GirlCover");
    tick();
    // The girl has a clip for her throw that is on show just while it plays. The boy's clip and
    // his tap area are both away for that time, whereas his own throw hides the girl's area.
    EXPECT_TRUE(!boy.visible() && !boyArea.visible() && girl.visible() && girl.playing());
    wait(1500ms);
    EXPECT_TRUE(boy.visible() && boyArea.visible() && !girl.visible());
}

TEST_F(JingleBells, AHouseGoesDarkSilentlyInScene7AndWithItsSoundInScene3) {
    // A round is two taps, one to darken the house and one to light it. Scene 3 starts a sound for
    // both and scene 7 for one of them, which is why starts are counted here and not paths.
    for (const auto& [scene, house, soundsPerRound] :
         {std::tuple{3, "jingleSc3/jingleSc3House1", 2u}, {7, "jingleSc7/jingleSc7Home1", 1u}}) {
        SCOPED_TRACE(scene);
        playTo(scene);
        const Clip lit = (*this)[house];
        tapOn(house);
        EXPECT_EQ(lit.frame(), 2);
        // A figure takes no taps until its sound has ended, so without this wait the second tap
        // could be lost.
        wait(1500ms);
        tapOn(house);
        EXPECT_EQ(lit.frame(), 1);
        wait(1500ms);
        EXPECT_EQ(tapSoundsStarted, soundsPerRound);
    }
}

TEST_F(JingleBells, TheFoxClimbsUpAndDownOnlyAtRest) {
    playTo(8);
    const Clip fox = (*this)["jingleSc8/jingleSc8Fox"];
    tapOn("jingleSc8/jingleSc8Fox");
    tick(5);
    tapOn("jingleSc8/jingleSc8Fox");
    wait(2s);
    EXPECT_TRUE(fox.onLastFrame() && !fox.playing()) << "up, whatever the tap on the way";
    tapOn("jingleSc8/jingleSc8Fox");
    tick(5);
    const int going = fox.frame();
    tapOn("jingleSc8/jingleSc8Fox");
    tick();
    // If the tap had started a second way down beside the first, the fox would be two frames
    // lower. If it had turned him round, he would be higher.
    EXPECT_EQ(fox.frame(), going - 1) << "one frame a tick, however often it is tapped";
    wait(2s);
    EXPECT_EQ(fox.frame(), 1);
    tapOn("jingleSc8/jingleSc8Fox");
    tick(3);
    EXPECT_GT(fox.frame(), 1) << "and up again";
}

TEST_F(JingleBells, LeavingWhileTheMoversRunLeavesNothingRunning) {
    const auto running = [this] {
        const Platform::Census now = platform.census();
        return std::tuple(now.listeners, now.timers, now.tweens, now.channels);
    };
    // Taken before the second song exists, so after each visit the four counts must return to
    // exactly these values.
    const auto before = running();
    for (const int scene : {3, 4}) {
        SCOPED_TRACE(scene);
        Scope visit(scope);
        DocClassjingleBells leaving(visit);
        ASSERT_TRUE(leaving.loadRhyme(root, "jingleBells"));
        awaitFrame(scene);
        // Shows that there is something to clean up at this moment. Without a running tween the
        // comparison after the close would prove little.
        EXPECT_GT(platform.census().tweens, 0);
        visit.close();
        // One more tick gives anything that survived the close a chance to start something new
        // before the count.
        tick();
        EXPECT_EQ(running(), before);
    }
}

TEST_F(JingleBells, LeavingStopsTheTapSoundThatRingsWithTheVocal) {
    Scope visit(scope);
    DocClassjingleBells leaving(visit);
    ASSERT_TRUE(leaving.loadRhyme(root, "jingleBells"));
    tick();
    tapOn("jingleSc1/jingleSc1Moon");
    tick(3);
    ASSERT_EQ(tapSoundsStarted, 1u);
    // The two channels are the vocal and the moon's sound, so the zero below covers both.
    ASSERT_EQ(platform.sound.channelCount(), 2);
    visit.close();
    EXPECT_EQ(platform.sound.channelCount(), 0) << "the song's tap sounds end with it, the moon's too";
}

} // namespace
} // namespace wt::test
