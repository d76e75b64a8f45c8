/*
 * Plays the two rhymes that have their own classes in the real app, and checks scenes, figures,
 * taps and lyrics against the time of the vocal. Performance opens a rhyme through the menu and
 * notes when the vocal began; until() then advances the app to a tick, which is half a second of
 * vocal, and collects the lyric lines seen on the way. Since time runs forward, the checks in a
 * test must be in order of tick. Figures are looked up by name at each use, as scenes bring them
 * in and take them out.
 */
#include "content/music/Song.h"
#include "drive/tours/SongScenes.h"
#include "kit/Watchers.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

/// One of the two rhymes, in the real app.
struct Performance {
    // The steps depend on each other: the menu must be up before the item can be opened, and the
    // vocal is awaited last so that the latest sound heard gives the zero of all ticks.
    Performance(const char* id, const char* name, PixelSize size = {1280, 720})
        : driver({.size = size}), song(content::Song::load(name)) {
        awaitMainPanel(driver);
        openFromMenu(driver, id);
        root = awaitArt(driver, name);
        driver.await("the vocal", [&] { return driver.heard("/Music/"); });
        started = driver.sounds.back().time;
    }
    /// Until the vocal has played for this many half seconds.
    void until(double tick) {
        // Advances one driver tick at a time and reads the lyric after each, so a line that shows
        // briefly between two checks is still recorded. A target already passed does nothing.
        while (driver.now() < started + 500ms * tick) {
            driver.tick();
            linesShown.insert(driver.find("lyricsText").text());
        }
    }
    Clip operator[](std::string_view name) const { return driver.find(name, root); }
    void tap(std::string_view name) { driver.tap((*this)[name]); }
    // The whole box must lie on the screen, so a figure that is partly in, or has no extent, does
    // not count.
    bool inView(const Clip& clip) const {
        const Rect box = clip.stageBounds();
        return !box.empty() && driver.screen().contains(box.topLeft()) &&
               driver.screen().contains({box.right(), box.bottom()});
    }
    // The distance moved in one driver tick, rounded to hundredths so that tests can compare it
    // with whole numbers. Negative means to the left.
    double stepOf(std::string_view name) {
        const Clip clip = (*this)[name];
        const double x = clip.x();
        driver.tick();
        return std::round((clip.x() - x) * 100) / 100;
    }
    /// Taps it, and lets it play for as long as it will.
    int restsAfterTap(std::string_view tapped, std::string_view played) {
        tap(tapped);
        driver.waitUntil([&] { return !(*this)[played].playing(); });
        return (*this)[played].frame();
    }
    // Covers what until() has recorded, so call it after playing to the end. Blank lines are left
    // out.
    void expectEveryLineWasShown() const {
        for (const auto& line : song.lines())
            EXPECT_TRUE(line.text.empty() || linesShown.contains(line.text)) << line.text;
    }

    Driver driver;
    content::Song song;
    Clip root;
    Millis started{0};
    std::set<std::string> linesShown;
};

struct Teddies : Performance {
    explicit Teddies(PixelSize size = {1280, 720}) : Performance("nr12_thumb4", "teddies", size) {}
};
struct Ducklings : Performance {
    Ducklings() : Performance("nr13_thumb4", "ducklings") {}
};

// Brackets the change between two successive driver ticks: the last one still on scene 1 must be
// before the limit, and the next one at or after it.
TEST(BespokeRhymes, TheFirstSceneGoesOnTheFirstFrameWhoseVocalHasReachedItsTick) {
    const struct {
        const char *id, *name;
        double tick; ///< at which the second scene comes up
    } rows[] = {{"nr12_thumb4", "teddies", 65}, {"nr13_thumb4", "ducklings", 20}};
    for (const auto& [id, name, tick] : rows) {
        Performance rhyme(id, name);
        // Tick 65 gives 32250 ms and tick 20 gives 9750 ms.
        const Millis reached = 500ms * (tick - 0.5); // the nearest tick is `tick` from here on
        Millis before{0};
        while (rhyme.root.frame() == 1) {
            before = rhyme.driver.now() - rhyme.started;
            rhyme.driver.tick();
        }
        EXPECT_LT(before, reached) << name;
        EXPECT_GE(rhyme.driver.now() - rhyme.started, reached) << name;
    }
}

// Walks through the words of the song and tests each numeral just before and just after it is
// sung, on a 4:3 and on a much wider screen, since what is in view depends on the shape.
TEST(CountingRhyme, EachNumeralAppearsInViewAsItIsSung) {
    const Names numbers = split("one two three four five six seven eight nine ten", " ");
    for (const PixelSize size : {PixelSize{1024, 768}, {2400, 1080}}) {
        Teddies rhyme(size);
        int counted = 0;
        for (const auto& line : rhyme.song.lines())
            for (const content::SungWord& word : line.words) {
                const std::string number = lowerCase(word.text);
                if (std::ranges::count(numbers, number) == 0) continue;
                // Starts are in seconds and ticks are half seconds, so a word at 13.5 s is at tick
                // 27.
                const double tick = 2 * word.syllables[0][0].start;
                SCOPED_TRACE(fmt::format("{} at tick {}, {} wide", number, tick, size.width));
                // In the second ten, the numeral one is a clip with another name.
                const bool atTheFair = counted / 10 == 1;
                const auto numeral = [&] { return rhyme[atTheFair && number == "one" ? "one1" : number]; };
                // Out of view 400 ms before the word and in view 200 ms after it.
                rhyme.until(tick - 0.8);
                EXPECT_FALSE(rhyme.inView(numeral()));
                rhyme.until(tick + 0.4);
                EXPECT_TRUE(rhyme.inView(numeral()));
                // Ten numerals to a scene: counts 0 to 9 belong to frame 1, 10 to 19 to frame 2,
                // and so on to frame 6 for the last of the 60.
                EXPECT_EQ(rhyme.root.frame(), counted++ / 10 + 1);
            }
        EXPECT_EQ(counted, 60);
        rhyme.expectEveryLineWasShown();
    }
}

TEST(CountingRhyme, TapsHaltHurryAndStepThrough) {
    Teddies rhyme;
    rhyme.until(27);
    EXPECT_TRUE(rhyme["man4"] && !rhyme["man1"]) << "the next three come up as four is sung";
    rhyme.until(106);
    for (const char* number : {"ten", "nine", "eight", "seven", "six", "five"})
        EXPECT_FALSE(rhyme[number]) << number << " has gone once it has been sung";
    EXPECT_EQ(rhyme.stepOf("boy_on_Bycycle"), 4);
    // A step of 0 after the tap shows that the rider halts.
    rhyme.tap("boy_on_Bycycle");
    EXPECT_EQ(rhyme.stepOf("boy_on_Bycycle"), 0);

    rhyme.until(202);
    EXPECT_EQ(rhyme.stepOf("boat1"), -3);
    // Cleared once, before both taps. A count of 1 after the second shows that it adds no sound,
    // just as the step of -9 shows that it adds no speed.
    rhyme.driver.sounds.clear();
    for (int taps = 0; taps < 2; ++taps) {
        rhyme.tap("boat1");
        EXPECT_EQ(rhyme.stepOf("boat1"), -9);
        EXPECT_EQ(rhyme.driver.sounds.size(), 1u);
    }

    rhyme.until(261);
    // Each tap plays to the next resting frame, and the last one goes round to frame 1.
    for (const int frame : {25, 55, 1}) EXPECT_EQ(rhyme.restsAfterTap("pillar", "pillar"), frame);
    for (const int frame : {3, 5, 7, 1}) EXPECT_EQ(rhyme.restsAfterTap("hut1", "hut1"), frame);
    rhyme.until(280);
    // The second tap must leave the speed at -6 and not raise it again.
    for (int taps = 0; taps < 2; ++taps) {
        rhyme.tap("indian2");
        EXPECT_EQ(rhyme.stepOf("indian2"), -6);
    }
}

TEST(LittleDucks, EachVerseBringsHomeADuckFewer) {
    struct Visit {
        int from, scene;
        std::string ducks = "";
    };
    // Each row gives the tick at which a scene begins, its root frame, and the numbers of the
    // ducks that walk in it. Scene 3 is the walk home, reached through scene 2 each time; {64, 3,
    // "134"} means that from tick 64 ducks 1, 3 and 4 are there and duck 2 is not.
    const Visit visits[] = {{20, 2},  {28, 3, "1234"}, {42, 4},  {58, 2},  {64, 3, "134"}, {80, 5},
                            {94, 2},  {102, 3, "13"},  {116, 6}, {130, 2}, {138, 3, "2"},  {152, 7},
                            {168, 2}, {174, 3, ""},    {190, 8}, {204, 2}, {210, 9}};
    Ducklings rhyme;
    const auto ducksShown = [&](std::string_view suffix) {
        std::string shown;
        for (int n = 1; n <= 4; ++n) shown += rhyme[numbered("little_duck", n, suffix)] ? std::to_string(n) : "";
        return shown;
    };
    const auto walker = [&](char n, std::string_view suffix) {
        return shallowestChild(rhyme.root, numbered("little_duck", n - '0', suffix));
    };
    // Before the first visit the rhyme is in scene 1 with no ducks, which is what last starts
    // with.
    for (Visit last{0, 1}; const Visit& visit : visits) {
        SCOPED_TRACE(visit.from);
        // A scene changes half a tick before its nominal tick, so the two checks lie on either
        // side: for 28 they are at 27.3, still the old scene with its ducks turned round, and at
        // 27.8, already the new one.
        rhyme.until(visit.from - 0.7);
        EXPECT_EQ(rhyme.root.frame(), last.scene);
        EXPECT_EQ(ducksShown("_sc3_R"), last.ducks);
        for (const char n : last.ducks)
            EXPECT_EQ(walker(n, "_sc3_R").position(), walker(n, "_sc3").position()) << n << " turns where it stands";
        rhyme.until(visit.from - 0.2);
        EXPECT_EQ(rhyme.root.frame(), visit.scene);
        EXPECT_EQ(ducksShown("_sc3"), visit.ducks);
        for (const char n : visit.ducks)
            if (n != '1') EXPECT_LT(walker(n, "_sc3").x(), rhyme["duck_start_dot"].x()) << n << " starts behind";
        if (visit.from == 20) EXPECT_EQ(rhyme.stepOf("cloud_sc2"), -3) << "the cloud drifts to the left";
        last = visit;
    }
    rhyme.until(250);
    rhyme.expectEveryLineWasShown();
}

TEST(LittleDucks, FiguresThatShareAClipTakeTurns) {
    Ducklings rhyme;
    Driver& driver = rhyme.driver;
    const Clip rally = rhyme["duck_play_sc1"];
    // The left duck is tapped while the right one's stroke is still to be played. One stroke
    // follows, and three seconds of rest after it show that the other tap was dropped and not
    // queued.
    rhyme.tap("duck_right_play");
    rhyme.tap("duck_left_play");
    driver.await("the stroke", [&] { return rally.playing(); });
    EXPECT_EQ(rally.frame(), 45);
    EXPECT_EQ(rhyme["duck_logic"].frame(), 31);
    driver.await("its end", [&] { return !rally.playing(); });
    EXPECT_FALSE(driver.waitUntil([&] { return rally.playing(); }, 3s)) << "the second tap was not kept";

    rhyme.until(80);
    const Clip seesaw = rhyme["duck_seasaw_sc5"];
    rhyme.tap("left_duck");
    EXPECT_TRUE(seesaw.playing());
    // The result is read after the second tap on this duck, 20 driver ticks later, so the first
    // may go unanswered while the other duck plays.
    rhyme.tap("right_duck");
    driver.tick(20);
    rhyme.tap("right_duck");
    EXPECT_GT(seesaw.frame(), 104);

    rhyme.until(116);
    rhyme.tap("pig_sc6");
    // The pig has just been tapped, so the small duck must stay on frame 1. Thirty ticks later its
    // tap is taken, and shows in the pig's clip. The squirrel holds back the big duck in the same
    // way.
    rhyme.tap("small_duck_sc6");
    EXPECT_EQ(rhyme["small_duck_sc6"].frame(), 1);
    driver.tick(30);
    rhyme.tap("small_duck_sc6");
    EXPECT_GT(rhyme["pig_sc6"].frame(), 29);
    rhyme.tap("squirrel_sc6");
    rhyme.tap("big_duck_sc6");
    EXPECT_EQ(rhyme["big_duck_sc6"].frame(), 1);

    rhyme.until(220);
    EXPECT_EQ(rhyme["little_duck5_sc8"].frame(), 95);
    // Every tap ends at frame 148 again, unlike figures that step through several resting frames.
    for (int taps = 0; taps < 3; ++taps) EXPECT_EQ(rhyme.restsAfterTap("little_duck5_sc8", "little_duck5_sc8"), 148);
}

} // namespace
} // namespace wt::test
