/*
 * Checks the christmas surprise game from two sides. The first test draws a hundred cycles from a
 * seeded SurpriseOrder and judges their make-up without a screen. The second drives the running
 * game through five boxes, tapping too early and then in time, and reads labels, frames, stacking
 * and recorded sounds.
 */
#include "drive/tours/christmas/ChristmasTour.h"
#include "gameASFiles/christmas/SurpriseOrder.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

TEST(SurpriseGifts, ACycleShowsTheOddAndThenTheEvenAndNeverANeighbourAtTheChange) {
    Random random(1);
    wt::christmas::SurpriseOrder order(random);
    std::set<std::vector<int>> cycles;
    int shortCycles = 0;
    // One value is read ahead: the one that ends a run stays in next and opens the following run,
    // so nothing drawn is lost between cycles. The size limit stops an endless run at 21 values,
    // which then fails below.
    for (int next = order.next(), round = 0; round < 100; ++round) {
        std::vector<int> cycle;
        for (const int parity : {1, 0})
            for (; next % 2 == parity && cycle.size() <= 20; next = order.next()) cycle.push_back(next);
        ASSERT_THAT(std::set(cycle.begin(), cycle.end()).size(), ::testing::AnyOf(19U, 20U));
        ASSERT_LE(cycle.size(), 20U);
        // Ten odd numbers must come first, so a cycle of 19 is one even number short. After 7 in
        // tenth place, 8 may not follow.
        EXPECT_TRUE(cycle[9] % 2 == 1 && cycle[10] % 2 == 0 && cycle[10] != cycle[9] + 1);
        shortCycles += cycle.size() == 19;
        cycles.insert(cycle);
    }
    EXPECT_EQ(cycles.size(), 100U);
    EXPECT_TRUE(shortCycles > 0 && shortCycles < 25);
}

/// What each surprise is called, from `anim1` on; a few have no word.
constexpr const char* surpriseWords[] = {
    "christmastree", "bell",      "Teddybear", "gingerbread", "snowman",  "angel",    "blank",
    "reindeer",      "Penguin",   "blank",     "blank",       "Train",    "glove",    "blank",
    "cake",          "candycane", "Pencil",    "blank",       "stocking", "santahat",
};

TEST(SurpriseGifts, TapsCountOnlyWhileABoxWaitsAndTheHandShowsOnce) {
    Driver driver;
    startGame(driver, "SantasSurpriseGifts");
    std::set<std::string> boxes;
    for (int turn = 0; turn < 5; ++turn) {
        driver.await("a box", [&] { return !shownClips(driver, "egg").empty(); });
        const Clip box = shownClips(driver, "egg").front();
        boxes.insert(box.name());
        const Rect screen = driver.screen();
        EXPECT_LT(distance(box.position(), {0.5 * screen.width, 0.55 * screen.height}), 1)
            << "the box lands mid-screen";
        // The first tap of each pass comes too early, while the box falls in or still answers the
        // tap before, so no crumple is heard; the second finds it waiting.
        for (const std::string wait : {"stop", "halfBounce"}) {
            driver.sounds.clear();
            driver.tap(box);
            driver.wait(3s);
            EXPECT_EQ(box.label(), wait);
            EXPECT_TRUE(driver.heard("Boing1") && !driver.heard("Crumple"));
            EXPECT_EQ(driver.heard("WoodenHit7"), wait == "stop") << "as the box lands";
            EXPECT_EQ(bool(driver.find("hand_exp")), turn == 0 && wait == "stop");
            driver.tap(box);
            EXPECT_TRUE(driver.heard("SfxCrumple"));
        }
        driver.await("the surprise", [&] { return !shownClips(driver, "anim").empty(); });
        const Clip surprise = shownClips(driver, "anim").front();
        EXPECT_EQ(box.frame(), box.frameCount() - 39);
        driver.sounds.clear();
        driver.tick(8);
        EXPECT_LT(surprise.index(), box.index());
        driver.tick();
        EXPECT_GT(surprise.index(), box.index());
        driver.await("its end", [&] { return !surprise.visible(); });
        EXPECT_EQ(driver.sounds.size(), 3U);
        // The name anim7 gives 7 and so entry 6 of the table, "blank".
        EXPECT_TRUE(driver.heard(surpriseWords[*toInt(surprise.name().substr(4)) - 1])) << surprise.name();
        driver.wait(900ms);
        EXPECT_THAT(shownClips(driver, "egg"), IsEmpty());
    }
    EXPECT_EQ(boxes.size(), 5U);
}

} // namespace
} // namespace wt::test
