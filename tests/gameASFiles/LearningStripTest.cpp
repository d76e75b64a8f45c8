/*
 * Walks through two strips of learning panels as a child would and checks what each kind of panel
 * shows, says and counts. `walkTo` opens a strip when none is showing and skips from panel to
 * panel until the wanted one stands still, and the tests then drag, tap or wait. Many of them
 * touch a panel while it is leaving, since the strip comes round again and must find its panels as
 * they were. Sounds pile up in the driver until a test clears them or calls `words`, which takes
 * them all.
 */
#include "gameASFiles/learning/LearningStrip.h"
#include "drive/tours/LearningTour.h"
#include "platform/Platform.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;

TEST(PanelOrder, AlternatesGroupsUntilOnlyOneIsLeft) {
    // Fifty fixed seeds cover many shuffles, and a failure can be repeated from the seed it
    // prints.
    for (int seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        // The tens digit of a member is its group, and the empty first group must do no harm.
        const auto order = learning::drawOrder(random, {{}, {10, 11, 12, 13, 14}, {20, 21}, {30}});
        ASSERT_THAT(order, ::testing::UnorderedElementsAre(10, 11, 12, 13, 14, 20, 21, 30));
        // Finds the first two neighbours of one group; from there on all must belong to that
        // group. In 10, 20, 11, 30, 12, 21, 13, 14 it stops at 13, and only 14 follows. With no
        // such pair `run` is the end, the range is empty and `*run` is never read.
        const auto run = std::ranges::adjacent_find(order, {}, [](int member) { return member / 10; });
        EXPECT_TRUE(std::all_of(run, order.end(), [&](int member) { return member / 10 == *run / 10; })) << seed;
    }
}

struct LearningStrip : ::testing::Test {
    void skip() { driver.tap(driver.find("btnMove")); }
    // Panels are met in the strip's own order, so a number already passed is reached on a later
    // lap. A number the strip does not have would keep the loop going for ever.
    Clip walkTo(const std::string& game, int number) {
        if (!driver.find("character")) openLearningStrip(driver, game);
        Clip panel;
        while ((panel = awaitLearningPanel(driver)).name() != numbered("activity", number)) skip();
        return panel;
    }
    /// The names of the games' words since the last call.
    Names words() {
        Names names;
        // The exchange leaves the driver's list empty, other sounds included. A bare call
        // therefore serves as a reset, and a `timesHeard` after it counts from there.
        for (const auto& sound : std::exchange(driver.sounds, {}))
            if (contains(sound.path, "zz_Games/")) names.push_back(split(split(sound.path, "/").back(), ".").front());
        return names;
    }
    long levelsComplete() const {
        return std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name);
    }
    long timesHeard(std::string_view part) const {
        return std::ranges::count_if(driver.sounds, [part](const auto& sound) { return contains(sound.path, part); });
    }

    Driver driver;
    Visit visit{driver};
};

// Each parameter is a game and the number of panels in one lap of its strip.
struct EachLearningStrip : LearningStrip, ::testing::WithParamInterface<std::pair<const char*, int>> {};
INSTANTIATE_TEST_SUITE_P(LearningStrip, EachLearningStrip,
                         ::testing::Values(std::pair{"DuvoruVuvir", 21}, std::pair{"ZuzorirOzerevu", 45}));

TEST_P(EachLearningStrip, PanelsSkippedHalfPlayedAreWonOnTheNextLapAndNothingPilesUp) {
    struct HalfWay {};
    // Throwing from the picture callback breaks the solving off half way, with the panel left as
    // it was at that moment. A panel that never calls it fails the `EXPECT_THROW` below.
    Visit quitter{.driver = driver, .picture = [](const std::string&) { throw HalfWay(); }};
    const auto [game, count] = GetParam();
    openLearningStrip(driver, game);
    std::vector<std::pair<Clip, int>> firstLap;
    for (int k = 0; k < count; ++k) {
        const Clip panel = awaitLearningPanel(driver);
        // Counted before any play, so that clips left behind by the half-played round show up on
        // the next lap.
        firstLap.emplace_back(panel, panel.childCount());
        EXPECT_THROW(solveLearningPanel(quitter, panel), HalfWay) << panel.name();
        skip();
    }
    EXPECT_EQ(levelsComplete(), 0);
    for (const auto& [panel, children] : firstLap) {
        // The second lap must bring back the very same clips in the same order, not copies of
        // them.
        ASSERT_EQ(awaitLearningPanel(driver), panel);
        EXPECT_EQ(panel.childCount(), children) << panel.name();
        solveLearningPanel(visit, panel);
        // Until the character walks, the next wait could still find the panel that was just won.
        driver.await("the walk", [&] { return driver.find("character").frame() == 1; });
    }
    EXPECT_EQ(levelsComplete(), count);
}

TEST_F(LearningStrip, TheLettersSayTheWordFromLeftToRightAndThenItsNumber) {
    const Names numbers = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    // Panels 27 to 36 spell One to Ten, so the number goes up with the word.
    for (int number = 27; const std::string& expected : numbers) {
        const Clip panel = walkTo("ZuzorirOzerevu", number++);
        // The map sorts the letters by where their outlines stand, since the numbers of the pieces
        // need not follow the spelling.
        std::map<double, int> byPlace;
        for (int n = 1; panel.child(numbered("o", n)); ++n) byPlace[panel.child(numbered("o", n, "Target")).x()] = n;
        // Drops what was said on the way here, so that only the letters are joined below.
        words();
        for (const auto& [x, n] : byPlace)
            driver.drag(panel.child(numbered("o", n)), panel.child(numbered("o", n, "Target")));
        EXPECT_THAT(join(words(), ""), ::testing::StrCaseEq(expected));
        // Just past the 1500 ms after which the number follows the last piece.
        driver.wait(1600ms);
        EXPECT_THAT(words(), ElementsAre(expected));
        driver.wait(1s);
    }
}

TEST_F(LearningStrip, ARepeatedLetterFitsEitherPlaceButNotOneThatIsFilled) {
    // Panel 35 is the ninth word, Nine, whose only repeated letter is the N; `o1` and `o2` are its
    // two copies.
    const Clip panel = walkTo("ZuzorirOzerevu", 35), second = panel.child("o2");
    const Point home = second.position();
    // Crossed on purpose: the first N goes to the second one's outline, which disappears once
    // filled.
    driver.drag(panel.child("o1"), panel.child("o2Target"));
    EXPECT_FALSE(panel.child("o2Target").visible());
    // Its own outline is taken by now, so the piece has to go home and stay free for the other
    // one.
    driver.drag(second, panel.child("o2Target"));
    EXPECT_EQ(second.position(), home);
    driver.drag(second, panel.child("o1Target"));
    EXPECT_FALSE(panel.child("o1Target").visible());
}

TEST_F(LearningStrip, TheStreetsTapsShowAndSound) {
    Clip panel = walkTo("DuvoruVuvir", 13);
    EXPECT_TRUE(panel.child("insText").visible());
    driver.sounds.clear();
    // Several children may share this name, so the first of them is taken.
    driver.tap(childrenNamed(panel, "wrong1").front());
    EXPECT_EQ(timesHeard("Wrong3"), 1);
    driver.tap(panel.child("right1"));
    EXPECT_EQ(timesHeard("WindChime4"), 1);
    EXPECT_TRUE(panel.child("finalAnimation1").visible() && panel.child("stars").visible());
    EXPECT_FALSE(panel.child("right1").visible());
    panel = walkTo("DuvoruVuvir", 8);
    driver.sounds.clear();
    // The two halves of one pair: together they earn a single chime.
    driver.tap(panel.child("obj1_a"));
    driver.tap(panel.child("obj1_b"));
    driver.wait(600ms);
    EXPECT_EQ(timesHeard("WindChime4"), 1);
    panel = walkTo("DuvoruVuvir", 32);
    // The bubble cannot be touched at once, so the test waits until some point of it can.
    driver.await("a bubble", [&] { return driver.touchPoint(panel.child("bub1")).has_value(); });
    driver.sounds.clear();
    driver.tap(*driver.touchPoint(panel.child("bub1")));
    EXPECT_FALSE(panel.child("bub1/bub").visible());
    EXPECT_EQ(timesHeard("BalloonBurst2"), 1);
}

TEST_F(LearningStrip, TheStreetsBinsDotsAndPuzzlesShowAndSound) {
    Clip panel = walkTo("DuvoruVuvir", 7);
    driver.drag(panel.child("o1_1"), panel.child("o1Target"));
    EXPECT_EQ(panel.child("o1Target").frame(), 2);
    panel = walkTo("DuvoruVuvir", 12);
    driver.sounds.clear();
    const Point first = *driver.touchPoint(panel.child("btn1"));
    driver.press(first);
    driver.release(first);
    EXPECT_EQ(timesHeard("zz_Games/One"), 1);
    panel = walkTo("DuvoruVuvir", 6);
    for (int n = 1; n <= 4; ++n) driver.drag(panel.child(numbered("o", n)), panel.child(numbered("o", n, "Target")));
    EXPECT_TRUE(panel.child("finalAnimation").visible());
}

TEST_F(LearningStrip, EachThingSortedCountedOrCollectedMovesItsTargetOn) {
    Clip panel = walkTo("ZuzorirOzerevu", 11);
    driver.drag(panel.child("o1"), panel.child("o1Target"));
    EXPECT_EQ(panel.child("o1Target").frame(), 2);
    EXPECT_FALSE(panel.child("o1").visible());
    panel = walkTo("ZuzorirOzerevu", 17);
    driver.tap(panel.child("right_btn"));
    EXPECT_EQ(panel.child("right_btn").frame(), 2);
    panel = walkTo("ZuzorirOzerevu", 41);
    driver.sounds.clear();
    driver.drag(panel.child("o1"), panel.child("Target"));
    EXPECT_EQ(panel.child("Target").frame(), 2);
    EXPECT_EQ(timesHeard("zz_Games/One"), 1);
}

TEST_F(LearningStrip, CollectingAsksForTheNumberOnItsCard) {
    const Clip panel = walkTo("ZuzorirOzerevu", 41);
    int wanted = 1;
    while (!panel.child(numbered("btn", wanted)).visible()) ++wanted;
    words();
    driver.wait(4s);
    // A card with 3 must say "Three" and "leaves", while a 1 takes the singular, whose file has a
    // capital.
    EXPECT_THAT(words(), ElementsAre(std::array{"One", "Two", "Three", "Four", "Five"}[wanted - 1],
                                     wanted == 1 ? "Leaf" : "leaves"));
}

TEST_F(LearningStrip, APieceHeldWhileItsPanelLeavesGoesHomeInSilence) {
    const Clip piece = walkTo("ZuzorirOzerevu", 2).child("o1");
    const Point home = piece.position();
    // The skip comes before the press, so the piece is picked up from a panel already on its way
    // out.
    skip();
    driver.press(*driver.touchPoint(piece));
    driver.move({600, 100});
    const Clip next = awaitLearningPanel(driver);
    // Dropped right over an outline of the new panel, which must neither take the piece nor call
    // it wrong.
    driver.release(next.child("o1Target").stageBounds().centre());
    EXPECT_EQ(piece.position(), home);
    EXPECT_TRUE(next.child("o1Target").visible());
    EXPECT_FALSE(driver.heard("Wrong3"));
}

TEST_F(LearningStrip, APuzzleFinishedAsTheNextPanelArrivesSaysItsOwnNumber) {
    const Clip panel = walkTo("ZuzorirOzerevu", 3), piece = panel.child("o4"), outline = panel.child("o4Target");
    // `stop` is where a panel stands, and `step` measures the strip's travel as a share of the
    // screen height.
    const double stop = panel.x(), step = 0.03 * driver.screen().height;
    for (int n = 1; n <= 3; ++n) driver.drag(panel.child(numbered("o", n)), panel.child(numbered("o", n, "Target")));
    skip();
    // The distance from the piece's centre to the finger. Adding it to the outline's centre lays
    // the piece exactly over its outline.
    const Point grip = *driver.touchPoint(piece), hold = grip - piece.stageBounds().centre();
    driver.press(grip);
    // The number comes 1500 ms after the last piece, and the next panel stands some 800 ms after it.
    for (const Clip next = driver.find("activity4"); next.x() - stop > 20 * step;) {
        // The outline travels with its panel, so the finger has to be aimed again at each tick.
        driver.move(outline.stageBounds().centre() + hold);
        driver.tick();
    }
    const long levels = levelsComplete();
    words();
    // The last piece lands when the next panel is within 20 steps of its stop. The delayed number
    // then falls due while that panel stands, and it must still be the number of the panel that
    // was solved.
    driver.release(outline.stageBounds().centre() + hold);
    ASSERT_EQ(levelsComplete(), levels + 1);
    ASSERT_EQ(awaitLearningPanel(driver).name(), "activity4");
    driver.wait(2s);
    const Names said = words();
    EXPECT_THAT(said, ::testing::Contains("Three"));
    EXPECT_THAT(said, ::testing::Not(::testing::Contains("Four")));
    EXPECT_EQ(levelsComplete(), levels + 1);
}

TEST_F(LearningStrip, ASkippedCountingPanelTakesNoAnswerUntilItHasComeRoundAgain) {
    const Clip panel = walkTo("ZuzorirOzerevu", 17), right = panel.child("right_btn");
    skip();
    // The result must be above 0, or the zero levels below would prove nothing because no tap had
    // reached the answer.
    ASSERT_GT(tapAllLapLong(driver, panel, awaitLearningPanel, {right}, 10 * 0.03 * driver.screen().height), 0);
    EXPECT_EQ(levelsComplete(), 0);
    driver.tap(right);
    driver.awaitEvent("Game Level Complete");
    EXPECT_EQ(levelsComplete(), 1);
}

TEST_F(LearningStrip, AWrongTapSoundsAgainAfterAllSoundWasStopped) {
    // The point is kept instead of the clip, so that the taps can follow each other closely.
    const Point wrong = *driver.touchPoint(walkTo("DuvoruVuvir", 9).child("wrong1"));
    driver.sounds.clear();
    driver.tap(wrong);
    driver.tap(wrong);
    EXPECT_EQ(timesHeard("Wrong3"), 1) << "silent while the last one sounds";
    // Ends the sound from outside. A guard that waited only for the sound's natural end would keep
    // the next tap silent.
    driver.platform().sound.stopAll();
    driver.tap(wrong);
    EXPECT_EQ(timesHeard("Wrong3"), 2);
}

TEST_F(LearningStrip, TheScrubSoundsAgainAfterAllSoundWasStopped) {
    const Clip brush = walkTo("DuvoruVuvir", 33).child("_source");
    const Point grip = *driver.touchPoint(brush);
    driver.sounds.clear();
    driver.press(grip);
    for (const double x : {10.0, 20.0}) {
        driver.move(grip + Point{x, 0});
        driver.tick();
    }
    EXPECT_EQ(timesHeard("Swipe"), 1) << "one at a time";
    // The scrub has the same guard against overlapping itself, and it must open again during the
    // same stroke, as the brush is not let go in between.
    driver.platform().sound.stopAll();
    driver.move(grip + Point{30, 0});
    EXPECT_EQ(timesHeard("Swipe"), 2);
    driver.release(grip);
}

TEST_F(LearningStrip, ASkipCutsTheTitleAndDisarmsTheStreetsRightAnswers) {
    const Clip right = walkTo("DuvoruVuvir", 9).child("right1");
    // Takes away the part of the title already spoken; whatever is heard after the skip would be
    // its uncut rest or an answer.
    words();
    skip();
    const Point reached = *driver.touchPoint(right);
    driver.press(reached);
    driver.release(reached);
    driver.wait(1s);
    EXPECT_EQ(right.frame(), 1);
    EXPECT_THAT(words(), IsEmpty());
}

} // namespace
} // namespace wt::test
