/*
 * Checks how tap sounds lock and free the figures that start them, and how a timed table of lines
 * is shown beside a vocal. Both fixtures write beeps of known length into the download folder and
 * hand them to the class under test. The tests then alternate calls and waits, so each expectation
 * depends on the sum of the waits before it.
 */
#include "Ungeneralise/christmas/ChristmasLyricsClass.h"
#include "Ungeneralise/christmas/SoundClass_Final.h"
#include "packs/PackLayout.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct SceneTapSounds : ::testing::Test, Bench {
    SceneTapSounds() {
        // The flag is ignored, so a playback reported without its file would be counted too.
        scope.listen(platform.sound.started, [this](const std::string&, bool) { ++started; });
        for (const auto& [name, seconds] : {std::pair{"ding", 1.0}, {"dong", 2.0}})
            scope.files().write(downloadFolder() / "P_Purchase/sounds" / (std::string(name) + ".mp3"), beep(seconds));
        // Numbers count from 1: ding is 1, dong is 2, gone is 3 and has no file, and 4 lies past
        // the list.
        sounds.set_Sound_Load({"ding", "dong", "gone"});
    }
    Clip figure() { return show(block({0, 0, 50, 50})); }
    bool takesTaps(const Clip& clip) const { return clip.takesInput(); }

    int started = 0;
    SoundClass_Final sounds{scope, "P_Purchase"};
};

TEST_F(SceneTapSounds, FiguresThatShareASoundWaitForItsOnePlayback) {
    const Clip first = figure(), second = figure();
    sounds._clipPlayonTap_Sound(first, 1);
    wait(500ms);
    sounds._clipPlayonTap_Sound(second, 1);
    sounds._clipPlayonTap_Sound(first, 1);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(takesTaps(first) || takesTaps(second));
    // 500 ms and 600 ms make 1100 ms, just past the end of the one-second ding that began with the
    // first tap.
    wait(600ms);
    EXPECT_TRUE(takesTaps(first) && takesTaps(second));
    sounds._clipPlayonTap_Sound(second, 1);
    EXPECT_EQ(started, 2);
}

TEST_F(SceneTapSounds, EachFigureComesBackWhenItsOwnSoundEnds) {
    const Clip shortOne = figure(), longOne = figure(), missing = figure(), unnumbered = figure();
    sounds._clipPlayonTap_Sound(longOne, 2);
    sounds._clipPlayonTap_Sound(shortOne, 1);
    sounds._clipPlayonTap_Sound(missing, 3);
    sounds._clipPlayonTap_Sound(unnumbered, 4);
    wait(1ms);
    EXPECT_TRUE(takesTaps(missing)) << "a sound that cannot play counts as ended";
    EXPECT_TRUE(takesTaps(unnumbered));
    wait(1100ms);
    EXPECT_TRUE(takesTaps(shortOne) && !takesTaps(longOne));
    wait(1s);
    EXPECT_TRUE(takesTaps(longOne));
}

TEST_F(SceneTapSounds, ANewListStartsAtOnceAndTheOldEndFreesTheSameNumber) {
    const Clip old = figure(), fresh = figure(), later = figure();
    sounds._clipPlayonTap_Sound(old, 2);
    sounds.set_Sound_Load({"ding", "ding"});
    sounds._clipPlayonTap_Sound(fresh, 2);
    EXPECT_EQ(started, 2);
    wait(1100ms);
    EXPECT_TRUE(takesTaps(fresh));
    // This ding starts at 1100 ms and would end at 2100 ms. The old dong ends at 2000 ms, so the
    // tap at 2050 ms falls between the two.
    sounds._clipPlayonTap_Sound(later, 2);
    wait(950ms);
    EXPECT_TRUE(takesTaps(old));
    sounds._clipPlayonTap_Sound(fresh, 2);
    EXPECT_EQ(started, 4) << "the end of the old playback cleared number 2 while the new one played";
}

TEST_F(SceneTapSounds, MuteAllStopsTheSoundsAndLeavesTheirFiguresOff) {
    const Clip waiting = figure();
    sounds._clipPlayonTap_Sound(waiting, 1);
    sounds.muteAll();
    EXPECT_EQ(platform.sound.channelCount(), 0);
    wait(2s);
    EXPECT_FALSE(takesTaps(waiting));
    const Clip after = figure();
    sounds._clipPlayonTap_Sound(after, 1);
    EXPECT_TRUE(takesTaps(after)) << "no list, no sound";
}

struct ChristmasLyrics : ::testing::Test, Bench {
    ChristmasLyrics() {
        scope.files().write(downloadFolder() / "song.mp3", beep(10));
        lyrics.add_lyrics(downloadFolder() / "song.mp3", rows);
    }
    std::string lineAt(Millis time) {
        // Times count from the start of the song, so the calls within one test must go forward.
        wait(time - (scope.now() - started));
        return stage.child("lyricsText").text();
    }

    // A tick is 500 ms. Row 2 wipes from 1000 to 1600 ms, so row 3, due at 1500 ms, appears at
    // 1600 ms while its tick still lasts. Row 5 wipes from 2500 to 3600 ms, and by then the tick
    // of row 6 is over.
    static constexpr ChristmasLine rows[] = {
        {2, "one", 600ms}, {3, "two", 300ms}, {5, "three", 1100ms}, {6, "four", 300ms}, {8, " ", 0ms}, {9, "five", 1s},
    };
    Millis started = scope.now();
    ChristmasLyricsClass lyrics{scope};
};

TEST_F(ChristmasLyrics, ALineWaitsForTheWipeBeforeItAndIsDroppedOnceItsTickHasPassed) {
    EXPECT_EQ(lineAt(1450ms), "one");
    EXPECT_EQ(lyrics.lyrics_pos(), 2) << "rounded down";
    EXPECT_EQ(lineAt(1700ms), "two");
    EXPECT_EQ(lineAt(3400ms), "three");
    EXPECT_EQ(lineAt(3900ms), "three") << "four came during its wipe";
    EXPECT_EQ(lineAt(4200ms), " ");
    EXPECT_EQ(lineAt(4600ms), "five") << "a pause frees the line at once";
}

TEST_F(ChristmasLyrics, RemovingTheLineLeavesTheVocalPlayingAndANewStartCountsFromZero) {
    lineAt(2600ms);
    lyrics.removelyric();
    EXPECT_FALSE(stage.child("lyricsText"));
    wait(1s);
    // The count stands still after the removal: 2600 ms is tick 5, and it is still 5 at 3600 ms,
    // where a running count would give 7.
    EXPECT_EQ(std::tuple(lyrics.lyrics_pos(), platform.sound.channelCount()), std::tuple(5, 1));
    lyrics.add_lyrics(downloadFolder() / "song.mp3", rows);
    // One channel means that the new vocal has taken the place of the old one.
    EXPECT_EQ(std::tuple(lyrics.lyrics_pos(), platform.sound.channelCount()), std::tuple(0, 1));
    wait(1100ms);
    EXPECT_EQ(stage.child("lyricsText").text(), "one");
}

} // namespace
} // namespace wt::test
