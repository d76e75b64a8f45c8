/*
 * Checks the letter songs and the full song against their timing: scenes, lyric lines, the
 * buttons, pause and the dialog for a missing pack. Time is counted in ticks of half a second, and
 * a scene turns half a tick before its listed advance tick. Several tests set the frame rate to 0,
 * which holds back the frames while the song runs on, to reach states between two frames. They
 * then expect the app to restore the normal rate itself.
 */
#include "alphabet/AlphabetFixture.h"
#include "alphabet/Letters.h"

namespace wt::test {
namespace {

using testing::HasSubstr;

// In seconds; the slack allowed because the app acts on the song only when a frame runs.
constexpr double aFewFrames = 0.15;

Xml lyricsOf(const drive::Driver& app, const alphabet::Letter& letter) {
    return app.readXml("AlphabetsLyrics/" + letter.name() + ".xml");
}

TEST_F(Alphabet, LeftAloneItSingsEveryLineFromAToZAndWraps) {
    fetchBothPacks();
    for (const alphabet::Letter& letter : alphabet::letters) {
        Names shown, written;
        for (int number = 1; number <= 4; ++number) {
            const std::string key = letter.character + std::to_string(number);
            ASSERT_LT(secondsUntil(key), aFewFrames);
            const Millis from = app->now();
            // Runs at every check of the wait and collects lines as a side effect. A line that
            // stays on show is noted once and blanks are left out, as they are from the written
            // list below.
            const auto noteLine = [&] {
                if (!line().empty() && (shown.empty() || shown.back() != line())) shown.push_back(line());
                return scene() != key;
            };
            app->await("the end of " + key, noteLine, 45s);
            // The fourth scene gives way to the next letter, and the ASSERT_LT of the next round
            // checks that handover.
            if (number == 4) break;
            // Two ticks make a second. Scene 2 of B runs from tick 56 to 104.5, which is 24.25
            // seconds.
            const double due = (letter.advanceTicks[number - 1] - 0.5 - letter.startTick(number)) / 2;
            EXPECT_NEAR(Seconds(app->now() - from).count(), due, aFewFrames) << key;
        }
        for (const Xml& row : lyricsOf(*app, letter).children)
            if (!row.text.empty()) written.push_back(row.text);
        EXPECT_EQ(shown, written);
    }
    EXPECT_LT(secondsUntil("A1"), aFewFrames);
    EXPECT_THAT(app->platform().log.takeMissing(), IsEmpty());
}

// Guards the lyric files as data. Ticks must rise strictly from above 0 within a letter, and a
// tick is twice the start time cut to a whole number: a start of 7.5 gives 15. The six rows that
// differ are pinned by name, so an edit to a table has to update them and both totals.
TEST_F(Alphabet, LyricTablesAreWhole) {
    start();
    int lines = 0, blanks = 0;
    Names offTheirStart;
    for (const alphabet::Letter& letter : alphabet::letters) {
        int before = 0;
        for (const Xml& row : lyricsOf(*app, letter).children) {
            const int tick = toInt(row.attribute("tick")).value();
            EXPECT_GT(tick, std::exchange(before, tick)) << letter.name();
            if (tick != int(2 * toNumber(row.attribute("start")).value()))
                offTheirStart.push_back(letter.character + std::to_string(tick));
            ++(row.text.empty() ? blanks : lines);
            EXPECT_TRUE(row.text.empty() || (row.text.size() >= 10 && row.text.size() <= 38)) << row.text;
        }
    }
    EXPECT_EQ(lines, 523);
    EXPECT_EQ(blanks, 84);
    EXPECT_THAT(offTheirStart, ElementsAre("G4", "W199", "X152", "X210", "X216", "X230"));
}

TEST_F(Alphabet, TheSongFollowsTheButtons) {
    openScene("B3");
    tap("prevbutton");
    // Going back moves the song too, to tick 56 where scene 2 starts.
    EXPECT_NEAR(secondsUntil("B3"), (104.5 - 56) / 2, aFewFrames);

    tap("prevbutton");
    tap("prevbutton");
    EXPECT_NEAR(secondsUntil("B2"), 54.5 / 2, aFewFrames) << "scene 1 gives way at its own tick again";

    app->wait(500ms); // the tick that clears the latch
    tap("nextbutton");
    app->wait(2s);
    EXPECT_EQ(scene(), "B3");

    tap("letterB");
    EXPECT_EQ(scene(), "B1");
    // From the first scene the way back leads to the last scene of the letter before.
    tap("prevbutton");
    app->wait(1s);
    EXPECT_EQ(scene(), "A4");
    EXPECT_EQ(line(), "A is for apple,");
}

TEST_F(Alphabet, AButtonTappedInTheTickThatClearsTheLatchMakesOneChange) {
    struct Case {
        std::string reached, button, expected;
    };
    // A second change would show as A4 or A1, and the two seconds of waiting give it time to
    // appear.
    for (const auto& [reached, button, expected] : {Case{"A2", "nextbutton", "A3"}, Case{"A3", "prevbutton", "A2"}}) {
        openScene("A1");
        secondsUntil(reached);
        app->wait(500ms); // into the tick after the advance
        tap(button);
        app->wait(2s);
        EXPECT_EQ(scene(), expected) << button << " from " << reached;
    }
}

TEST_F(Alphabet, ASceneChangeEndsTheWipeSoThatTheNextLineRunsUndisturbed) {
    openScene("A1");
    // Stops in the middle of a line, so that its wipe is still under way when the scene changes.
    app->wait(12500ms);
    tap("nextbutton");
    EXPECT_EQ(line(), "");
    app->wait(2600ms);
    EXPECT_EQ(line(), "A is for ant,");
    EXPECT_NEAR(app->find("mask_mc").x(), app->find("lyricsText").x(), 1);
}

TEST_F(Alphabet, PauseKeepsThePlaceAndNeverTurnsTheScene) {
    openScene("A2");
    app->wait(10s);
    tap("pausebtn");
    app->wait(60s);
    EXPECT_EQ(app->platform().scope.frameRate(), normalFrameRate);
    tap("btnResume");
    // The 10 seconds before the pause and these 13.75 make up the 23.75 of the scene; the minute
    // on pause does not count.
    EXPECT_NEAR(secondsUntil("A3"), 13.75, aFewFrames);

    // Between two frames, just as the song has entered the advance tick.
    const Point pause = *app->touchPoint(app->find("pausebtn"));
    app->wait(23'700ms);
    // Without frames the next 100 ms take the song into the advance tick while the scene has not
    // turned yet. The pause has to land in that gap, which is why its point was taken beforehand.
    app->platform().scope.setFrameRate(0);
    app->wait(100ms);
    app->sounds.clear();
    app->tap(pause);
    app->platform().scope.setFrameRate(normalFrameRate);
    app->wait(5s);
    EXPECT_EQ(scene(), "A3");
    EXPECT_EQ(plays("AlphabetsSongs"), 0);
    app->platform().scope.setFrameRate(0);
    tap("cover");
    EXPECT_EQ(app->platform().scope.frameRate(), normalFrameRate) << "a resume runs at the normal rate";
    // The song was paused at the advance tick, so the scene turns almost at once after the resume.
    EXPECT_LT(secondsUntil("A4"), 0.5);
}

TEST_F(Alphabet, WithoutThePackDEndsInTheDialogWhateverSceneItIsIn) {
    openScene("A1");
    EXPECT_FALSE(app->find("prevbutton"));
    EXPECT_FALSE(app->find("letterE"));
    tap("nextbutton");
    EXPECT_TRUE(scene() == "A2" && app->find("prevbutton")) << "the way back comes with the second scene";

    openScene("D3");
    app->platform().scope.setFrameRate(0); // no frame sees the advance tick
    // More than the rest of D lasts from scene 3, so the song ends without a single frame having
    // run.
    app->wait(50s);
    EXPECT_EQ(app->platform().scope.frameRate(), normalFrameRate) << "the dialog runs at the normal rate";
    EXPECT_EQ(app->find("dialogtext").text(), "Songs E to Z are not downloaded.\nDo you wish to download?");
    EXPECT_EQ(scene(), "");
    const Clip close = app->find("longpopupclose");
    EXPECT_NEAR(close.height(), 72, 1e-6);
    // The position is the button's centre: half its size plus 10 from the top and right edges, so
    // y is 36 + 10 = 46.
    EXPECT_EQ(close.position(), Point(1280 - close.width() / 2 - 10, close.height() / 2 + 10));
    app->platform().scope.setFrameRate(0);
    app->key(DeviceKey::Back);
    EXPECT_EQ(app->scene(), scenes::buttonPage);
    EXPECT_EQ(app->platform().scope.frameRate(), normalFrameRate) << "the way out runs at the normal rate";
    EXPECT_FALSE(app->find("longpopupclose"));

    openScene("B1");
    tap("indownbtnpaid");
    tap("downbtn");
    EXPECT_EQ(app->scene(), scenes::buttonPage);
}

TEST_F(Alphabet, TheEndsOfThePaidPackLeadOnOnlyOnceTheFreeOneIsFetched) {
    openScene("E1");
    // Only the paid pack is there, and D, which comes before E, belongs to the other one.
    EXPECT_FALSE(app->find("prevbutton"));
    openScene("A1");
    // With the paid pack fetched, the way back from A wraps round to Z.
    tap("prevbutton");
    EXPECT_EQ(scene(), "Z4");
    EXPECT_FALSE(app->find("nextbutton"));
    EXPECT_THAT(app->awaitClip("dialogBox").child("dialogtext").text(), HasSubstr("Songs A to D"));

    drive::returnToMainPanel(*app);
    drive::openFromMenu(*app, "letterA");
    tap("prevbutton");
    tap("nextbutton");
    EXPECT_EQ(scene(), "A1");
    tap("homeBtn");
    EXPECT_EQ(app->scene(), scenes::mainPanel) << "it was not opened from the page";
}

TEST_F(Alphabet, TheStripShowsTheCurrentLetterOnEveryScreen) {
    for (const PixelSize size : {PixelSize{1024, 768}, {1080, 720}, {1920, 1200}, {2400, 1080}}) {
        start(size);
        for (const std::string key : {"C1", "E1", "V1", "W1", "Z1"}) {
            openScene(key);
            // The outline is a child of the current letter's button, so its parent tells which
            // letter is marked. It must keep clear of 0.16 of the height at both ends: on 1024 by
            // 768 it lies between 122.88 and 901.12.
            const Rect outline = app->find("bordermc").stageBounds();
            EXPECT_EQ(app->find("bordermc").parent().name(), "letter" + key.substr(0, 1));
            EXPECT_GE(outline.x, 0.16 * size.height) << key << size.width;
            EXPECT_LE(outline.right(), size.width - 0.16 * size.height) << key << size.width;
        }
    }
}

TEST_F(Alphabet, ArtThatCannotBePlayedLeadsBackToThePage) {
    // Both files are spoilt before openScene() starts the app: A has no art, and B has four frames
    // but none of the clips a scene needs.
    appFolder.remove("contentInApp/ABCsong_Free/AlphabetsSWF/letterA.art");
    appFolder.put("contentInApp/ABCsong_Free/AlphabetsSWF/letterB", block({0, 0, 9, 9}, 0, 4));
    openScene("E1");
    tap("homeBtn");
    // Removed only now, because opening E above is what fetched the pack.
    app->platform().files.remove(packFolder("ABCsong_Purchase") / "FullSong");
    for (const std::string button : {"letterA", "letterB", "songsBtn"}) {
        open(button);
        EXPECT_EQ(app->scene(), scenes::buttonPage) << button;
    }
}

TEST_F(Alphabet, TheFullSongShowsItsClosingLinesInBothPassesAndStartsAgain) {
    open("songsBtn");
    const Clip q = root().child("_Q");
    app->tap(q);
    app->tap(q);
    EXPECT_EQ(plays("ABC_letterQ"), 2);
    EXPECT_EQ(q.frame(), 3);
    app->wait(2s);
    EXPECT_TRUE(q.frame() == 1 && !q.playing());

    std::vector<int> changes;
    std::string before;
    app->await(
        "the repeat",
        [&] {
            // Stores the current line and compares it with the one before, so a line that appears,
            // changes or goes counts once with its frame.
            if (std::exchange(before, line()) != line()) changes.push_back(root().frame());
            return changes.size() == 7;
        },
        120s);
    // Three changes in each pass; the seventh is the first one again, at 647, which proves that
    // the song has started over.
    EXPECT_THAT(changes, ElementsAre(647, 774, 913, 1681, 1813, 1938, 647));

    app->await(
        "the end of the first pass", [&] { return root().frame() >= 990; }, 60s);
    // Tapped so late that the pass ends soon after; the picture must not carry its movement into
    // the second pass.
    app->tap(root().child("_Q"));
    app->await("the second pass", [&] { return root().frame() >= 1002; });
    EXPECT_TRUE(root().child("_Q").frame() == 1 && !root().child("_Q").playing()) << "the second pass starts at rest";
    app->platform().scope.setFrameRate(0);
    app->key(DeviceKey::Back);
    EXPECT_EQ(app->scene(), scenes::buttonPage);
    EXPECT_EQ(app->platform().scope.frameRate(), normalFrameRate) << "the way out runs at the normal rate";
}

} // namespace
} // namespace wt::test
