/*
 * Checks Santa's balloon game on two levels. The draw tests fill a bare pool with named clips and
 * ask it for balloons under different conditions, which pins down the rules without any scenery.
 * The others play the game through the driver, bursting balloons as they drift in and watching the
 * character's frame, the pace of the background and the sounds.
 */
#include "drive/tours/christmas/BalloonTour.h"
#include "gameASFiles/christmas/balloons/SantasBalloonAdventure.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;
using wt::christmas::BalloonPool;
using wt::christmas::SantasBalloonAdventure;

struct BalloonDraw : ::testing::Test {
    // A name is all these clips have, as the pool tells the kinds of balloon apart by it. Calling
    // this again adds to what is already in the pool.
    void fill(const Names& names) {
        for (const std::string& name : names) {
            const Clip balloon = bench.scope.newClip();
            balloon.setName(name);
            pool.giveBack(balloon);
        }
    }

    Bench bench;
    // Declared after the bench, because it draws its random numbers from the bench's scope.
    BalloonPool pool{bench.scope.random()};
};

TEST_F(BalloonDraw, NothingEntersWhenEveryFreeBalloonIsRefused) {
    EXPECT_FALSE(pool.take({}));
    fill({"balloon1spl5", "balloon16spl2", "balloon21spl3", "balloon4spl4"});
    // While a power is on, all four are refused for the upper lane. The lower lane accepts spl5
    // and still refuses the other three.
    EXPECT_FALSE(pool.take({.lowerLane = false, .powerOn = true}));
    EXPECT_EQ(pool.take({.lowerLane = true, .powerOn = true}).name(), "balloon1spl5");
}

TEST_F(BalloonDraw, ASpeedBalloonIsDueAfterThirteenOthers) {
    fill(Names(200, "balloon1"));
    // Twelve draws here and the one below make thirteen. The next is made while flying, which puts
    // the speed balloon off; the first draw after that picks it from among 186 plain ones.
    for (int n = 0; n < 12; ++n) pool.take({});
    fill({"balloon2spl1"});
    EXPECT_EQ(pool.take({}).name(), "balloon1");
    EXPECT_EQ(pool.take({.flying = true}).name(), "balloon1");
    EXPECT_EQ(pool.take({}).name(), "balloon2spl1");
}

TEST_F(BalloonDraw, TheFifthDrawOntoAQuietScreenIsATreatOrNothingFromAShortPool) {
    int blanks = 0;
    for (int round = 0; round < 10; ++round) {
        fill({"balloon1"});
        for (int n = 0; n < 5; ++n) {
            const Clip balloon = pool.take({.flying = true, .quiet = true});
            // With a single plain balloon in the pool the first four draws must succeed, and just
            // the fifth may come back empty.
            EXPECT_TRUE(balloon || n == 4);
            balloon ? pool.giveBack(balloon) : void(++blanks);
        }
        // Takes out the one balloon left, so that the next round again starts with a pool of one.
        pool.take({.flying = true});
    }
    EXPECT_GT(blanks, 0);

    fill(Names(200, "balloon1"));
    for (int n = 0; n < 4; ++n) pool.take({.flying = true, .quiet = true});
    // Three treats among 196 plain balloons would hardly come up by chance, so getting one shows
    // that the fifth draw prefers them.
    fill({"balloon2spl1", "balloon16spl2", "balloon21spl3"});
    EXPECT_THAT(pool.take({.flying = true, .quiet = true}).name(), ::testing::HasSubstr("spl"));
}

struct BalloonAdventure : ::testing::Test {
    void SetUp() override {
        startGame(driver, "SantasBalloonAdventure");
        // The condition also stores the clip it finds, so the tests can use character as soon as
        // the wait ends.
        driver.await("the walk", [&] { return bool(character = driver.find("character")); });
    }
    // Sounds are cleared right before the tap, so what is heard later belongs to this burst or its
    // consequences.
    void burst(const std::string& part) {
        const Clip balloon = awaitBalloon(driver, [&](const std::string& name) { return contains(name, part); });
        driver.sounds.clear();
        driver.tap(balloon);
    }
    // Measures one tick's movement of a background tile, scaled to a width of 1140: on a screen
    // 1280 wide a pace of 10 is about 11.2 pixels. A tile that jumped to the right has gone round
    // to the back, so that reading is thrown away and another tick measured.
    double pace() {
        const Clip tile = driver.find("bg1");
        const double before = tile.x();
        driver.tick();
        return tile.x() > before ? pace() : (before - tile.x()) * 1140 / driver.screen().width;
    }

    Driver driver;
    Visit visit{driver};
    Clip character;
};

TEST_F(BalloonAdventure, LanesAlternateTheSceneryHasNoGapAndOnlyOneTriggerIsAbout) {
    std::vector<Clip> before;
    int entries = 0;
    for (int tick = 0; tick < 4000; ++tick) {
        driver.tick();
        const std::vector<Clip> drifting = shownClips(driver, "balloon");
        for (const Clip& balloon : drifting)
            if (std::ranges::count(before, balloon) == 0) {
                // The count starts at 0, so the first balloon comes in the lower lane at about
                // 282.9, the second at 180, and so on in turn.
                ASSERT_NEAR(balloon.y(), entries++ % 2 ? 180 : 180 + 720.0 / 7, 1e-6);
            }
        before = drifting;
        ASSERT_LE(std::ranges::count_if(drifting, wt::christmas::startsRising, wt::christmas::kindOf), 1);
        const std::vector<Clip> tiles = shownClips(driver, "bg");
        for (const Point edge : {Point{0, 0}, {1280, 720}})
            ASSERT_TRUE(std::ranges::any_of(tiles, [&](const Clip& tile) { return tile.bounds().contains(edge); }));
    }
    // At 38 frames each, 4000 ticks have room for about 105, so 90 leaves some slack.
    EXPECT_GT(entries, 90) << "one comes in each third of a screen walked, some 38 frames";
}

TEST_F(BalloonAdventure, EachKindOfBalloonBurstsWithItsOwnSoundAndAnimation) {
    const std::pair<const char*, const char*> cases[] = {
        {"spl1", "hohoho new"}, {"spl5", "WhistleDouble4"}, {"spl6", "SfxWindChime1"}};
    for (const auto& [kind, sound] : cases) {
        burst(kind);
        EXPECT_TRUE(driver.heard(sound)) << kind;
    }
    const Clip plain = awaitBalloon(driver, [](const std::string& name) { return !contains(name, "spl"); });
    driver.sounds.clear();
    driver.tap(plain);
    EXPECT_TRUE(driver.heard("other sounds/BalloonBurst"));
    const Clip pop = driver.find(plain.name() + "burst");
    ASSERT_TRUE(pop);
    EXPECT_LT(distance(pop.position(), plain.position()), 40);
}

TEST_F(BalloonAdventure, ASpeedBalloonTriplesThePaceForThreeSeconds) {
    burst("spl1");
    // Just short of the three seconds, as measuring the pace itself takes at least one more tick.
    driver.wait(2700ms);
    EXPECT_EQ(character.frame(), 2);
    EXPECT_NEAR(pace(), 30, 1e-6);
    driver.wait(300ms);
    EXPECT_EQ(character.frame(), 1);
    EXPECT_NEAR(pace(), 10, 1e-6);
}

TEST_F(BalloonAdventure, EachTriggerCallsItsOwnAndAPowerLeftAloneEndsWithoutReward) {
    const std::pair<std::string, Names> cases[] = {{"balloon17spl2", {"awsm5", "awsm6", "awsm7", "awsm8"}},
                                                   {"balloon24spl3", {"big4"}}};
    for (const auto& [trigger, risen] : cases) {
        const std::string prefix = risen[0].substr(0, 3);
        burst(trigger);
        driver.tick(10);
        EXPECT_EQ(namesOf(shownClips(driver, prefix)), risen);
        // Nothing is touched in this time, so the risen balloons must leave by themselves and
        // neither reward sound may play.
        driver.wait(6s);
        EXPECT_THAT(shownClips(driver, prefix), IsEmpty());
        EXPECT_FALSE(driver.heard("Cheerkids2") || driver.heard("Burst8"));
    }
}

// Fourteen of the first swarm and fourteen of the second make 28, more than fifteen, yet bring no
// reward: the count starts afresh with each swarm.
TEST_F(BalloonAdventure, OnlyAllFifteenOfOneSwarmBringTheReward) {
    burst("spl4");
    EXPECT_EQ(character.frame(), 3);
    burstRisen(visit, "many", 14);
    driver.await("the swarm to leave", [&] { return !driver.find("many"); });
    EXPECT_EQ(character.frame(), 1);
    EXPECT_TRUE(driver.heard("Boing1") && !driver.heard("Cheerkids2"));

    burst("spl4");
    burstRisen(visit, "many", 14);
    EXPECT_FALSE(driver.heard("Cheerkids2"));
    burstRisen(visit, "many", 1);
    EXPECT_TRUE(driver.heard("Cheerkids2") && character.frame() == 3 && !driver.find("many"));
    driver.await("the confetti to end", [&] { return !driver.find("confetti"); });
    EXPECT_EQ(character.frame(), 1);
}

TEST_F(BalloonAdventure, LeavingReportsTheBlockOfBursts) {
    returnToMainPanel(driver);
    EXPECT_EQ(std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name), 1);
    // Bursts are reported in blocks of fifty: 50 still belongs to the first and 51 opens the
    // second, while 0 has a label of its own.
    EXPECT_EQ(SantasBalloonAdventure::exitLabel(0), "Duziviv Adizovevov-0");
    EXPECT_EQ(SantasBalloonAdventure::exitLabel(50), "SantasBalloonAdventure-1 to 50");
    EXPECT_EQ(SantasBalloonAdventure::exitLabel(51), "SantasBalloonAdventure-51 to 100");
}

} // namespace
} // namespace wt::test
