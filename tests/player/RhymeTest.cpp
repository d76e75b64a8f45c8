/*
 * Tests songs whose pages and lyric lines follow the time of a vocal, counted in ticks of half a
 * second. `add` writes a song's art, vocal and XML entries, `play` opens it with the games scene
 * next in line, and the `At` helpers move on to a time since that start and read the screen. Most
 * expectations are pairs of samples just before and just after a change. A fake player stands for
 * songs that have a class of their own, and the last tests cover songs that fail to open and many
 * songs in a row.
 */
#include "player/PlayerBench.h"
#include "player/RhymeHost.h"

namespace wt::test {
namespace {

/// Shows the lyric tick as its frame.
struct FakeRhyme : SongPlayer {
    // The base class and this one both need the scope: the frame callback below is registered on
    // it.
    explicit FakeRhyme(Scope& scope) : SongPlayer(scope), scope(scope) {}
    bool loadRhyme(const Clip& root) override {
        // Without a tick the callback asks for frame 0, which leaves the clip on frame 1. It is
        // registered before the art is checked, so a refused song has one to be cleared away too.
        scope.everyFrame([this, root] { root.gotoAndStop(_lyricsClass.lyrics_pos().value_or(0)); });
        return root.needAll({"scene_99"});
    }
    Scope& scope;
};
// The name has to equal an entry's id for the host to choose this player over the ordinary one.
constexpr std::array bespoke = {NamedClass<SongPlayer>::of<FakeRhyme>("bespoke")};

struct Rhymes : ::testing::Test, PlayerBench {
    // A layer's number is the tick at which its page gives way to the next. The default vocal of 6
    // seconds has 12 ticks, so scene_12 falls at its very end.
    struct Entry {
        std::string id = "a";
        Names layers = {"scene_4", "scene_8", "scene_12"};
        std::string lyrics = "";
        std::string type = "CONTINUE";
        std::string plays = "1";
        double seconds = 6;
    };

    Rhymes() {
        define<RhymeHost>(scenes::rhyme, bespoke);
        app.nav.myXML.children = {{"NR", {{"PROPERTY", "MULTI"}}}};
    }
    MenuItem add(const Entry& entry) {
        appFolder.put("contentInApp/P/SWF/" + entry.id, scenesNamed(entry.layers));
        appFolder.put("contentInApp/P/Music/" + entry.id + ".mp3", beep(entry.seconds));
        auto& section = app.nav.myXML.children[0].children;
        section.push_back({"SWF",
                           {{"NAME", entry.id}, {"NUMTIMES", entry.plays}, {"TYPE", entry.type}},
                           "P/SWF/" + entry.id + ".art"});
        section.push_back({"LYRICS", {{"NAME", "P/Music/" + entry.id}}, entry.lyrics});
        return {.openfile = entry.id, .actualcategory = "nr", .gotoscene = "1-LoadNRRhymes"};
    }
    void play(const Entry& entry) {
        started = scope.now();
        openFirstOf({add(entry), {.gotoscene = "1-LoadGames"}});
    }
    // Times count from `play`, not from the last call, so within one song they have to ascend.
    void waitUntil(Millis sinceStart) { wait(started + sinceStart - scope.now()); }
    std::string lineAt(Millis sinceStart) {
        waitUntil(sinceStart);
        return shown("lyricsText").text();
    }
    int sceneAt(Millis sinceStart) {
        waitUntil(sinceStart);
        return shown("a").frame();
    }

    Millis started{0};
};

TEST_F(Rhymes, LinesComeUpEarlyAndAreWipedAtAnEvenPace) {
    // The first layer's name holds WB and the second's a W without the B, and the text goes from
    // white to black. Each line is start, end and words, with the times in seconds.
    play({.layers = {"scene_WB_2", "scene_WIDE"}, .lyrics = "0.2$1$one$1.99$3.99$two$4$5$ $"});
    EXPECT_EQ(lineAt(100ms), "one");
    EXPECT_EQ(TextField(shown("lyricsText")).style().color, Color(0xFFFFFF));
    const Rect line = shown("lyricsText").stageBounds();
    EXPECT_TRUE(std::abs(line.centre().x - 640) < 1 && std::abs(line.bottom() - 720) < 1) << "centred at the bottom";
    EXPECT_EQ(lineAt(1200ms), "one");
    EXPECT_EQ(lineAt(1300ms), "two");
    EXPECT_EQ(TextField(shown("lyricsText")).style().color, Color(0x000000));
    // The second line comes up at about 1250ms and lasts 3.99 - 1.99 = 2 seconds, so about a
    // second later the mask's edge has reached the middle, 640.
    waitUntil(2260ms);
    EXPECT_NEAR(shown("mask_mc").bounds().right(), 640, 3);
    EXPECT_EQ(lineAt(3800ms), " ");
}

TEST_F(Rhymes, ALineThatIsBlockedThroughItsTickIsSkipped) {
    // "lost" is due while "one" still holds the screen until second 3, so its turn passes and
    // "three" comes next.
    play({.lyrics = "1$3$one$1.2$2$lost$3$4$three$"});
    EXPECT_EQ(lineAt(2700ms), "one");
    EXPECT_EQ(lineAt(2800ms), "three");
}

TEST_F(Rhymes, TheEmptyTailOfTheLyricsIsNoLine) {
    play({.lyrics = "1$2$only$"});
    EXPECT_EQ(lineAt(700ms), "");
    EXPECT_EQ(lineAt(5s), "only");
}

TEST_F(Rhymes, ScenesTurnAtTheirTicksAndOneWithoutATickIsPassed) {
    play({.layers = {"scene_4", "untimed_9", "scene_12", "scene"}});
    EXPECT_FALSE(shown("nextbutton1") || shown("prevbutton1"));
    // Tick 4 begins at 1750ms, as 1750 / 500 + 0.5 = 4, so the two samples lie on either side of
    // it. Frame 2 has no tick and is passed over at once.
    EXPECT_EQ(sceneAt(1700ms), 1);
    EXPECT_EQ(sceneAt(1900ms), 3);
    EXPECT_EQ(sceneAt(5990ms), 3) << "a tick at the vocal's end never turns";
    waitUntil(6100ms);
    EXPECT_EQ(scene(), scenes::game);
}

TEST_F(Rhymes, WhatTheSongDoesFollowsTheTickOfTheFrameItIsDoneIn) {
    const auto sceneOf = [](int tick) { return 1 + (tick >= 4) + (tick >= 7); };
    const struct {
        Entry entry;
        std::function<int(int)> frameAt; ///< the root's frame on a frame whose vocal is at that tick
    } rows[] = {
        {{.layers = {"scene_4", "scene_7", "scene"}}, sceneOf},
        {{.id = "bespoke", .layers = Names(9, "scene_99")}, [](int tick) { return std::max(tick, 1); }},
    };
    std::string vocal;
    std::optional<Millis> vocalStart;
    // The listener is set before `play` and compares with the current `vocal`, so it catches a
    // vocal that starts at once and ignores other sounds.
    scope.listen(platform.sound.started, [&](const std::string& path, bool) {
        if (path.ends_with(vocal)) vocalStart = scope.now();
    });
    for (const auto& [entry, frameAt] : rows) {
        vocal = "Music/" + entry.id + ".mp3";
        vocalStart.reset();
        play(entry);
        for (int frame = 0; frame < 100 && !vocalStart; ++frame) tick();
        ASSERT_TRUE(vocalStart) << entry.id << " sings its own vocal";
        for (int frame = 0; frame < 100; ++frame) {
            tick();
            // The tick is the nearest half second: 1749ms gives 3, 1750ms gives 4. The local
            // `tick` hides the bench's method from here on, so the frame has to be advanced before
            // it is declared. At 24 frames a second, 100 frames reach tick 8, past both turns and
            // within the nine frames of the bespoke art.
            const int tick = int(std::floor((scope.now() - *vocalStart) / 500ms + 0.5));
            ASSERT_EQ(shown(entry.id).frame(), frameAt(tick)) << entry.id << " at " << (scope.now() - *vocalStart);
        }
        tapOn(shown("btnhome"));
    }
}

TEST_F(Rhymes, ASongOfTwoPlaysMovesOnAfterTheSecond) {
    play({.lyrics = "1$2$one$3$4$two$", .plays = "2"});
    EXPECT_EQ(sceneAt(5700ms), 3);
    // With a play still to come, tick 12 at 5750ms turns back to the first page, before the
    // vocal's 6 seconds are over.
    EXPECT_EQ(sceneAt(5900ms), 1);
    EXPECT_EQ(lineAt(7s), "one");
    EXPECT_EQ(sceneAt(11700ms), 3);
    waitUntil(12s);
    EXPECT_EQ(scene(), scenes::game);
    EXPECT_THAT(events, ElementsAre("addSoundChannel"));
}

TEST_F(Rhymes, AButtonSongLoopsWhileTheChildTurnsItsPages) {
    play({.lyrics = "1$2$one$3$4$two$", .type = "BUTTON"});
    const auto state = [&] {
        return std::tuple(shown("a").frame(), bool(shown("prevbutton1")), bool(shown("nextbutton1")));
    };
    // 13 seconds are two rounds of 6 and one second more, so the first line is up again, while the
    // page has not turned by itself.
    EXPECT_EQ(lineAt(13s), "one");
    EXPECT_EQ(state(), std::tuple(1, false, true));
    EXPECT_NEAR(shown("nextbutton1").x() + shown("nextbutton1").width(), 1280, 1e-6) << "at the right edge";
    tapOn(shown("nextbutton1"));
    tapOn(shown("nextbutton1"));
    EXPECT_EQ(state(), std::tuple(3, true, false));
    tapOn(shown("prevbutton1"));
    EXPECT_EQ(state(), std::tuple(2, true, true));
}

TEST_F(Rhymes, SomeSongsStayUpUntilTheChildLeaves) {
    const auto stays = [&](const char* why) {
        wait(20s);
        EXPECT_EQ(scene(), scenes::rhyme) << why;
        tapOn(shown("btnhome"));
        EXPECT_EQ(scene(), scenes::mainPanel) << why;
    };
    play({.id = "short", .seconds = 4});
    stays("over before it is armed");
    platform.sound.withholdFiles = true;
    play({.id = "silent"});
    stays("no vocal");
    platform.sound.withholdFiles = false;
    // This strips the section that all entries share, so it has to be the last case.
    app.nav.myXML.children[0].attributes.clear();
    play({});
    stays("no PROPERTY");
}

TEST_F(Rhymes, WhatCannotBePlayedLeadsBackToThePanel) {
    const auto before = platform.census().objects;
    // Each item fails in its own way: one has no entry of its name, one loses its art below, and
    // one has a class that finds no scene_99 in the default layers.
    MenuItem unlisted = add({}), artless = add({.id = "artless"}), refused = add({.id = "bespoke"});
    unlisted.openfile = "unlisted";
    appFolder.remove("contentInApp/P/SWF/artless.art");
    for (const MenuItem& item : {unlisted, artless, refused}) {
        openFirstOf({item});
        EXPECT_EQ(scene(), scenes::mainPanel) << item.openfile;
        EXPECT_TRUE(logged(item.openfile));
    }
    EXPECT_EQ(std::tuple(platform.census().objects, platform.census().channels), std::tuple(before, 0));
}

TEST_F(Rhymes, ABespokeRhymePlaysInPlaceOfTheDriver) {
    play({.id = "bespoke", .layers = Names(9, "scene_99")});
    waitUntil(3s);
    // Tick 99 is never reached in this vocal, so only the fake can have moved the clip; 3 seconds
    // are tick 6.
    EXPECT_EQ(shown("bespoke").frame(), 6);
    waitUntil(6100ms);
    EXPECT_EQ(scene(), scenes::game);
}

TEST_F(Rhymes, FiftySongsInARowLeaveNoMoreThanOne) {
    openFirstOf({add({.lyrics = "1$2$one$"}), add({.id = "b", .lyrics = "1$5$two$"})});
    wait(3s);
    // Both counts are taken 3 seconds into a song. The two songs alternate and 50 is even, so the
    // same song is up each time and any difference is something left behind.
    const auto first = platform.census();
    wait(50 * 6s);
    EXPECT_EQ(sounds.size(), 51U);
    EXPECT_EQ(platform.census(), first);
}

} // namespace
} // namespace wt::test
