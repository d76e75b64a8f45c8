/*
 * Plays the Christmas song in the real app on a virtual clock and checks it against its own
 * tables. Performance opens the song from its page and takes the start of the vocal as zero;
 * until() then runs to a tick, half a second each, and the helpers tap a figure and tell whether
 * it moved or sounded. The first two tests compare tables with content, the others follow scenes
 * and single figures. Within a performance time runs forward, so the order of the steps matters,
 * and sounds are forgotten once asked about.
 */
#include "Ungeneralise/christmas/merry/DocClassMerryChristmas.h"
#include "Ungeneralise/christmas/merry/MerryLines.h"
#include "Ungeneralise/christmas/merry/MerryTables.h"
#include "content/music/Song.h"
#include "drive/tours/SongScenes.h"
#include "kit/Watchers.h"
#include "support/Bench.h"

#include <filesystem>

namespace wt::test {
namespace {

using namespace drive;
using Song = DocClassMerryChristmas;

/// The song in the real app, opened from the Christmas page, on the virtual clock.
struct Performance {
    explicit Performance(PixelSize size = {1280, 720}) : driver({.size = size}) {
        awaitMainPanel(driver);
        tourItems(driver, "christmas/MerryChristmas").front().open(driver);
        root = awaitArt(driver, "MerryChristmas");
        started = vocalStart();
    }
    Millis vocalStart() {
        driver.await("the vocal", [&] { return driver.heard("MERRYXMAS_VOCAL"); });
        const auto play = std::ranges::find_if(driver.sounds,
                                               [](const auto& play) { return contains(play.path, "MERRYXMAS_VOCAL"); });
        driver.sounds.clear();
        return play->time;
    }
    /// Until the vocal has played for this many half seconds.
    void until(double tick) {
        while (driver.now() < started + Millis(std::lround(500 * tick))) driver.tick();
    }
    Clip operator[](std::string_view name) const { return shallowestChild(root, name); }
    void tap(std::string_view name) { driver.tap((*this)[name]); }
    // One driver tick lets the tap take effect. The answer means something just for a figure at
    // rest, since one that plays already would give true without a tap.
    bool answers(std::string_view name) {
        tap(name);
        driver.tick();
        return (*this)[name].playing();
    }
    // Forgets all sounds after looking, so each question covers what was played since the one
    // before.
    bool heard(std::string_view sound) {
        const bool was = driver.heard(sound);
        driver.sounds.clear();
        return was;
    }
    // Allows half a pixel at each edge, for rounding when the art is scaled to the screen.
    bool coversScreen(std::string_view sceneClip) const {
        const Rect box = (*this)[sceneClip].stageBounds(), screen = driver.screen();
        return box.x <= 0.5 && box.y <= 0.5 && box.right() >= screen.width - 0.5 && box.bottom() >= screen.height - 0.5;
    }

    Driver driver;
    Clip root;
    Millis started{0};
};

// Visits each scene and looks up every name its table uses, because a misspelt clip or a missing
// sound file would otherwise show up only when the figure is tapped.
TEST(MerryChristmas, TablesNameWhatTheContentHas) {
    namespace fs = std::filesystem;
    const fs::path sounds = fs::path(builtContent("packs")) / "Christmas_Purchase/Christmas_Purchase/sounds";
    Performance song;
    for (const merry::SceneTable& table : merry::merryScenes()) {
        SCOPED_TRACE(table.clip);
        // Frame 2 comes with changeTicks[0], hence the offset of 2. One tick more makes sure the
        // change is over, and frame 1 has no change before it.
        song.until(table.rootFrame == 1 ? 1 : Song::changeTicks[std::size_t(table.rootFrame - 2)] + 1);
        ASSERT_EQ(song.root.frame(), table.rootFrame);
        const Clip scene = song.root.child(table.clip);
        ASSERT_TRUE(scene);
        for (const merry::PlayOnce& figure : table.figures) {
            const Clip clip = shallowestChild(scene, figure.clip);
            ASSERT_TRUE(clip) << figure.clip;
            for (const auto& [frame, k] : figure.sounds) {
                // The sound frame must come before the clip's last frame, while a sound number may
                // equal the length of the sound list.
                EXPECT_LT(frame, clip.frameCount()) << figure.clip << " never reaches its sound frame";
                EXPECT_LE(k, int(table.sounds.size())) << figure.clip;
            }
        }
        for (const merry::Named& other : table.others) {
            const Clip clip = shallowestChild(scene, other.clip);
            ASSERT_TRUE(clip) << other.clip;
            EXPECT_LE(other.frame, clip.frameCount()) << other.clip;
        }
        // A hint of one frame could not move.
        EXPECT_GT(shallowestChild(scene, table.hint).frameCount(), 1) << table.hint;
        for (const std::string_view name : table.sounds)
            EXPECT_TRUE(fs::exists(sounds / (std::string(name) + ".mp3"))) << name;
    }
}

// Pairs the rows of the table with the sung lines in order. Rows without text are checked for
// timing but use up no sung line.
TEST(MerryChristmas, EachLineIsShownAsItIsSung) {
    const content::Song song = content::Song::load("merry");
    std::vector<const content::Song::Line*> sung;
    for (const auto& line : song.lines())
        if (!line.text.empty()) sung.push_back(&line);
    const LineTable rows = merryLines();
    std::size_t next = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // When the line has been fully wiped in. A row at tick 20 with a wipe of 1200 ms ends at
        // 11200 ms, which must be before the next row starts and no later than the end of the
        // singing.
        const Millis ends = Millis(500 * rows[row].tick) + rows[row].wipe;
        if (row + 1 < rows.size()) EXPECT_LT(ends, Millis(500 * rows[row + 1].tick)) << rows[row].text;
        if (rows[row].text.empty()) continue;
        ASSERT_LT(next, sung.size());
        const content::Song::Line& line = *sung[next++];
        EXPECT_EQ(rows[row].text, line.text);
        // The row belongs to the half second in which the line starts: 10.3 s gives 20. The small
        // addition keeps a start such as 13.5 s from dropping to the tick below through rounding.
        EXPECT_EQ(int(std::floor(2 * line.start + 1e-6)), rows[row].tick) << line.text;
        EXPECT_LE(ends.count(), std::lround(1000 * line.end)) << line.text;
    }
    // No sung line may be left without a row.
    EXPECT_EQ(next, sung.size());
    EXPECT_GT(song.seconds(), 124.5);
}

TEST(MerryChristmas, EveryoneIsOutAtFirstAndTheChildrenWalkOnFromOffTheLeftInFifteenSeconds) {
    Performance song;
    for (const char* figure : {"merrych_santa_sc1", "merrych_girl_sc1", "merrych_boy_sc1", "merrych_dog_sc1"})
        EXPECT_TRUE(song[figure].visible()) << figure;
    // Ten ticks are five of the fifteen seconds, so an even walk has covered a third of the way.
    song.until(Song::changeTicks[0] + 10); // five seconds into the second scene
    const Clip group = song["merrych_children_sc2"];
    // The walk starts with the group's whole width to the left of one marker and ends at the
    // other.
    const double from = song["screendot1"].x() - group.width(), to = song["screendot"].x();
    EXPECT_NEAR(group.x(), from + (to - from) / 3, 0.01 * (to - from)) << "a third of the way";
}

TEST(MerryChristmas, ScenesTurnAtTheirTicksWithTheirTapsOffJustBefore) {
    // The first figure of each scene's table, which must answer until the scene's last three ticks.
    for (const PixelSize size : {PixelSize{1024, 768}, {2400, 1080}}) {
        SCOPED_TRACE(size.width);
        Performance song(size);
        // Each turn of the loop starts in one scene, crosses its change and ends in the next:
        // index 0 goes from root frame 1 to 2. The steps within it are in order of time.
        for (std::size_t scene = 0; scene < Song::changeTicks.size(); ++scene) {
            const merry::SceneTable& table = merry::merryScenes()[scene];
            const int change = Song::changeTicks[scene];
            const bool last = scene + 1 == Song::changeTicks.size();
            // Taps end three ticks before the change, except in the last scene to be left, which
            // has a limit of its own.
            const int off = last ? Song::lastTapsTick : change - 3;
            SCOPED_TRACE(table.clip);
            EXPECT_TRUE(song.coversScreen(table.clip));
            song.until(off - 1.6);
            const std::string_view figure = table.figures.back().clip;
            // A figure already in motion is passed over, since its playing would not show whether
            // the tap was taken. The last figure of the table is tried before the limit and the
            // first one after it.
            if (!song[figure].playing()) EXPECT_TRUE(song.answers(figure)) << figure;
            song.until(off + 0.3);
            const std::string_view other = table.figures.front().clip;
            if (!song[other].playing()) EXPECT_FALSE(song.answers(other)) << other;
            song.until(change - 0.1);
            EXPECT_EQ(song.root.frame(), int(scene) + 1);
            song.until(change + 0.1);
            EXPECT_EQ(song.root.frame(), int(scene) + 2);
            // The words of scenes 2, 4 and 6 on turn white, and those of 3 and 5 black again.
            constexpr std::array whiteWords = {true, false, true, false, true, true, true, true};
            // The colour can be read once a line is up, so this looks for the first row with words
            // after the change. Entry 0 of whiteWords is for scene 2, the one just entered.
            const auto first = std::ranges::find_if(
                merryLines(), [&](const ChristmasLine& row) { return row.tick > change && row.text != " "; });
            if (last || first == merryLines().end()) continue;
            song.until(first->tick + 0.5);
            EXPECT_EQ(TextField(song.driver.find("lyricsText")).style().color,
                      Color(whiteWords[scene] ? 0xFFFFFF : 0x000000))
                << first->text;
        }
        EXPECT_TRUE(song.coversScreen("Merry_Sc9"));
        // At the end the pause button is gone, and the home buttons found are those inside the end
        // view.
        const Clip endView = song.driver.find("finishVw");
        EXPECT_FALSE(song.driver.find("btnPause"));
        for (const Clip& home : song.driver.findAll([](const Clip& clip) { return clip.symbolName() == "btnhome"; }))
            EXPECT_TRUE(endView.contains(home)) << "the home button stays hidden";
        song.driver.tap(endView.child("btnreplay"));
        // The replay starts the vocal again, and ticks must be counted from the new start for
        // until() to work.
        song.started = song.vocalStart();
        EXPECT_EQ(song.root.frame(), 1);
        EXPECT_FALSE(song.driver.find("finishVw"));
        song.until(Song::changeTicks[0] + 0.1);
        EXPECT_EQ(song.root.frame(), 2);
    }
}

// A tap hides the lady and plays a second clip in her place; when that is over she returns at
// frame 1 and has to reach her waiting frame before she answers again.
TEST(MerryChristmas, TheLadyWaitsForHerTapAndKeepsItToTheEndOfHerScene) {
    constexpr int sceneStart = 76, tapsOff = 98;
    Performance song;
    const auto twinPlays = [&] {
        song.driver.tap(song.driver.find("merrych_lady_sc3"));
        song.driver.tick();
        return song["merrych_lady_sc3tap"].visible() && song["merrych_lady_sc3tap"].playing();
    };
    song.until(sceneStart + 2);
    EXPECT_FALSE(twinPlays()) << "before she waits";
    // Four seconds into the scene she stands at frame 83, her waiting frame. One second in, she
    // had not reached it and the tap did nothing.
    song.until(sceneStart + 8);
    EXPECT_EQ(song["merrych_lady_sc3"].frame(), 83);
    EXPECT_TRUE(twinPlays());
    EXPECT_FALSE(song["merrych_lady_sc3"].visible());
    song.driver.tick(30);
    EXPECT_TRUE(song.heard("a_mr_sc3_lady_tap_plate"));
    song.driver.waitUntil([&] { return song["merrych_lady_sc3"].visible(); }, 3s);
    EXPECT_EQ(song["merrych_lady_sc3"].frame(), 1);
    EXPECT_FALSE(twinPlays()) << "she begins again before she waits";

    // The taps of the others are off by now, as the boy shows, but hers still works until the
    // scene changes.
    song.until(tapsOff + 0.2);
    EXPECT_FALSE(song.answers("merrych_boy_sc3"));
    EXPECT_TRUE(twinPlays());
}

// Follows both figures round their cycles by frame number. The fire burns from 61, goes out below
// 30, rests at 30 and catches from 50; the lamp is off at 1, on at 8 and goes off from 11. A tap
// during a change must not start another.
TEST(MerryChristmas, TheFireAndTheLampTakeATapOnlyOnceTheirChangeIsOver) {
    constexpr int sceneStart = 132;
    Performance song;
    // Where it is, whether it takes taps or not.
    const auto press = [&](std::string_view name) {
        song.driver.tap(song[name].stageBounds().centre());
        song.driver.tick();
        return song[name].frame();
    };
    song.until(sceneStart + 1);
    const Clip fire = song["merrych_fire_sc5"], lamp = song["merrych_lamp_sc5"];
    EXPECT_GE(fire.frame(), 61) << "it burns";
    EXPECT_LT(press("merrych_fire_sc5"), 30);
    song.driver.tick(5);
    // Had this tap been taken, the fire would have jumped to 50 or later.
    EXPECT_LT(press("merrych_fire_sc5"), 30) << "going out";
    EXPECT_FALSE(song.heard("a_mr_sc5_fire")) << "it goes out quietly";
    song.driver.tick(30);
    EXPECT_EQ(fire.frame(), 30);
    EXPECT_FALSE(fire.playing());
    EXPECT_GE(press("merrych_fire_sc5"), 50);
    EXPECT_TRUE(song.heard("a_mr_sc5_fire")) << "it crackles as it catches";
    EXPECT_LT(press("merrych_fire_sc5"), 61) << "catching";

    EXPECT_EQ(lamp.frame(), 1);
    EXPECT_FALSE(lamp.playing());
    press("merrych_lamp_sc5");
    song.driver.tick(12);
    EXPECT_EQ(lamp.frame(), 8) << "on";
    // Being at frame 8 is not enough: the lamp has to offer a point to touch before the next tap
    // can count.
    song.driver.waitUntil([&] { return song.driver.touchPoint(lamp).has_value(); }, 3s);
    EXPECT_GE(press("merrych_lamp_sc5"), 11);
    song.driver.tick(20);
    EXPECT_EQ(lamp.frame(), 1) << "off";
    EXPECT_FALSE(lamp.playing());
}

// The train comes in from the right, stops where the hidden line clip stands, and leaves to the
// left when its engine is tapped. The whistle tells whether the tap was taken.
TEST(MerryChristmas, TheTrainWaitsAtTheLineForItsEngine) {
    constexpr int sceneStart = 187, tapsOff = 208;
    // Where the engine is, whether it takes taps or not.
    const auto whistles = [](Performance& song) {
        // The engine may be partly off the screen, so the tap goes to the middle of the part that
        // shows.
        song.driver.tap(song["enginetap"].stageBounds().intersected(song.driver.screen()).centre());
        return song.heard("a_mr_sc7_train_whistle");
    };
    Performance song;
    // Wheels 1 and 8 must both turn, so a train with just some of its wheels moving fails.
    const auto wheelsTurn = [&] { return song["sc7wheels1"].playing() && song["sc7wheels8"].playing(); };
    song.until(sceneStart + 1);
    const Clip train = song["merrych_train_sc7"], line = song["merrych_line_sc7"];
    EXPECT_FALSE(line.visible());
    EXPECT_GT(train.x(), line.x());
    EXPECT_FALSE(whistles(song)) << "arriving";

    song.until(sceneStart + 11);
    // Exact equality: the train has to stop on the line itself, not near it.
    EXPECT_DOUBLE_EQ(train.x(), line.x());
    EXPECT_FALSE(wheelsTurn());
    EXPECT_TRUE(whistles(song));
    // Twelve driver ticks are enough for it to pass the line, after which further taps bring no
    // whistle.
    song.driver.tick(12);
    EXPECT_LT(train.x(), line.x());
    EXPECT_TRUE(wheelsTurn());
    EXPECT_FALSE(whistles(song)) << "leaving";
    song.until(sceneStart + 22);
    EXPECT_GT(train.x(), line.x()) << "it comes in again";

    // A second performance, in which the engine is left alone, shows that the train does not leave
    // by itself. After the limit for taps the tree is dead but the engine still whistles.
    Performance idle;
    idle.until(tapsOff + 0.2);
    EXPECT_DOUBLE_EQ(idle["merrych_train_sc7"].x(), idle["merrych_line_sc7"].x()) << "it waits for as long as it must";
    EXPECT_FALSE(idle.answers("sc7tree1"));
    EXPECT_TRUE(whistles(idle)) << "its engine answers until the scene ends";
}

} // namespace
} // namespace wt::test
