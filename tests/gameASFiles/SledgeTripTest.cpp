/*
 * Plays the Christmas sledge trip and checks its scrolling world, its two seats, the things that
 * hatch from eggs, and the counts it reports at the end. The fixture fetches the art through the
 * menu, then runs the game object itself in its own scope, so a test can close that scope and read
 * the event labels. `hatched` drives on until a wanted egg is reached and opens it, after which
 * the tests drag or tap what came out. A last test gives three games art that holds only an
 * opening and expects each to lead back to the main panel.
 */
#include "drive/tours/christmas/SledgeTour.h"
#include "gameASFiles/christmas/sledge/ChompingChristmasTrip.h"
#include "kit/Loading.h"
#include "platform/Platform.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

File artOf(const std::string& game) { return artFile(packFolder("Games008_Purchase") / "SWF" / game); }

/// The test hosts the game itself, so that it can read the labels of its events.
struct SledgeTrip : ::testing::Test {
    void SetUp() override {
        fetchFromMenu(driver, "ChompingChristmasTrip");
        // Goes to an empty scene, so that the copy hosted here is the only one on the stage.
        driver.app().scenes.goTo(scenes::blank);
        scope.loadArt(artOf("ChompingChristmasTrip"), [this](const Clip& root) {
            scope.stage().add(root);
            game.setHome(root, {});
        });
        driver.tap(driver.awaitClip("homeScreen"));
        boardSledge(visit);
        // A snapshot in seat order at boarding. It does not follow later changes of seat, so
        // `riders[0]` remains the first front rider wherever he goes.
        riders = sledgeRiders(driver);
    }
    // Closes the scope while the game, which refers to it, still exists. A test may have closed it
    // already.
    void TearDown() override { scope.close(); }

    Clip hatched(std::string_view prefix) {
        const Clip object = driveToEgg(driver, prefix);
        hatchEgg(driver, object);
        return object;
    }
    /// How often a tap on the clip makes that sound.
    long soundsOfTap(const Clip& clip, std::string_view sound) {
        // Wipes the whole record, so a `heard` after this call sees nothing from before the tap.
        driver.sounds.clear();
        driver.tap(clip);
        return timesHeard(sound);
    }
    long timesHeard(std::string_view name) const {
        return std::ranges::count_if(driver.sounds, [name](const auto& play) { return contains(play.path, name); });
    }

    Driver driver;
    Visit visit{driver};
    Scope scope{driver.app().scope};
    wt::christmas::ChompingChristmasTrip game{scope};
    std::vector<Clip> riders;
};

TEST_F(SledgeTrip, TheWorldRunsWhileGoIsHeldAndRunsDownAfterAReleaseAnywhere) {
    const Clip button = driver.find("btnGo"), runners = driver.find("iceing");
    const std::vector<Clip> ground = shownClips(driver, "ground");
    const auto paceOf = [&](const std::vector<Clip>& layer) {
        // Follows the rightmost tile, which has the longest way to go before it leaves on the left
        // and could be moved round.
        const Clip rightmost = std::ranges::max(layer, {}, &Clip::x);
        const double before = rightmost.x();
        driver.tick();
        return before - rightmost.x();
    };
    const auto pace = [&] { return paceOf(ground); };
    EXPECT_TRUE(driver.find("hand_exp2"));
    EXPECT_TRUE(driver.heard("/Whistle5")) << "as the sledge hatched";
    EXPECT_GT(button.stageBounds().centre().x, 0.8 * driver.screen().width) << "go is in the bottom right corner";
    EXPECT_GT(button.stageBounds().centre().y, 0.8 * driver.screen().height);
    driver.press(button.position());
    EXPECT_TRUE(driver.heard("Sleigh moving"));
    // 600 ticks at 36 make 21600 units, almost 17 screen widths, so the tiles must come round many
    // times.
    for (int tick = 0; tick < 600; ++tick) {
        ASSERT_NEAR(pace(), 36, 1e-6);
        // Probes the ground every 8 units across the full width, so a gap between tiles fails the
        // test at the tick where it opens.
        for (double x = 0; x <= 1280; x += 8)
            ASSERT_TRUE(std::ranges::any_of(ground, [x](const Clip& tile) {
                return tile.bounds().contains({x, 700});
            }));
    }
    // Farther layers move more slowly: the buildings at half the pace of the ground, the valley at
    // a quarter.
    EXPECT_NEAR(paceOf(shownClips(driver, "building")), 18, 1e-6);
    EXPECT_NEAR(paceOf(shownClips(driver, "valley")), 9, 1e-6);
    // Far from the button, since letting go anywhere has to end the drive.
    driver.release({600, 20});
    driver.tick(15);
    // `pace` runs a tick of its own, so this is the sixteenth after the release: half of 36 is
    // gone, and 17 ticks later the world stands.
    EXPECT_NEAR(pace(), 18, 1.2);
    EXPECT_TRUE(runners.playing() && driver.heard("deceleraion") && !driver.find("hand_exp2"));
    driver.tick(17);
    EXPECT_EQ(pace(), 0);
    EXPECT_FALSE(runners.playing());
}

TEST_F(SledgeTrip, OverBothSeatsABystanderTakesTheFrontAndTheRiderGoesWhereHeStood) {
    const Clip bystander = hatched("char");
    const Point stood = bystander.position(), front = riders[0].position(), back = riders[1].position();
    // Dropped midway between the seats, where both are touched and the front one must win.
    driver.stroke({*driver.touchPoint(bystander), (front + back) * 0.5});
    EXPECT_THAT(sledgeRiders(driver), ElementsAre(bystander, riders[1]));
    EXPECT_EQ(timesHeard("SfxBeep4"), 2);
    EXPECT_EQ(riders[0].position(), stood);
    EXPECT_LT(distance(bystander.position(), front), 1e-6);

    // Let go away from both seats, a rider returns to his own and the order stays.
    driver.drag(riders[1], {640, 60});
    EXPECT_LT(distance(riders[1].position(), back), 1e-6);
    EXPECT_THAT(sledgeRiders(driver), ElementsAre(bystander, riders[1]));

    // Half a seat distance behind the back seat, out of the front seat's reach, so the back rider
    // is the one replaced.
    driver.stroke({*driver.touchPoint(riders[0]), back + (back - front) * 0.5});
    EXPECT_THAT(sledgeRiders(driver), ElementsAre(bystander, riders[0])) << "over the back seat alone";
}

TEST_F(SledgeTrip, FoodThatMissesSinksAndEatenFoodComesBackAsAnEgg) {
    driver.sounds.clear();
    const Clip food = hatched("food");
    EXPECT_TRUE(driver.heard("Poof1"));
    driver.drag(food, {1100, 100});
    driver.wait(1s);
    // Between 648 and 684 on a stage 720 high: the food has sunk to the ground.
    EXPECT_TRUE(food.y() >= 0.9 * 720 && food.y() < 0.95 * 720);
    driver.drag(food, riders[1].child("eat"));
    EXPECT_EQ(actionOf(riders[1]), "eating");
    EXPECT_EQ(timesHeard("Chew1"), 1);
    driver.wait(2s);
    EXPECT_TRUE(!food.visible() && actionOf(riders[1]) == "idle");

    // The same clip is used again as an egg, not a new one.
    ASSERT_EQ(driveToEgg(driver, food.name()), food);
    const Point place = food.position();
    // An egg cannot be dragged; it stays in place and only crumples when tapped.
    driver.drag(food, {1100, 100});
    EXPECT_EQ(food.position(), place);
    EXPECT_EQ(soundsOfTap(food, "Crumple"), 1);
}

TEST_F(SledgeTrip, AMusicianAnswersAgainHoweverHisTuneEnds) {
    const Clip musician = hatched("music1");
    EXPECT_EQ(soundsOfTap(musician, "Guitar6"), 1);
    // Silent because the first tune is still playing.
    EXPECT_EQ(soundsOfTap(musician, "Guitar6"), 0);
    driver.platform().sound.stopAll();
    // With the files withheld a tune is asked for but cannot play to its end. The musician must be
    // ready again after a tick all the same, and the second round shows that he does not get
    // stuck.
    driver.platform().sound.withholdFiles = true;
    for (int n = 0; n < 2; ++n) {
        driver.tick();
        EXPECT_EQ(soundsOfTap(musician, "Guitar6"), 1);
    }
}

TEST_F(SledgeTrip, TheSecondSurpriseStandsStillUntilItsTrickIsOver) {
    const Clip plane = hatched("awwObj2");
    const double x = plane.x();
    driver.tap(plane);
    driver.press(driver.find("btnGo").position());
    // The go button is held all the while, so the first change of `x` marks the moment the plane
    // is let go. By then its trick must have reached "stop".
    driver.await("its rest", [&] { return plane.x() != x; });
    EXPECT_EQ(plane.child("obb").label(), "stop");
}

TEST_F(SledgeTrip, PressesAreCountedExceptThoseThatSendTheHandAway) {
    const Clip snowman = hatched("snowMan");
    EXPECT_EQ(driver.find("hand_exp").position(), snowman.position());
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(soundsOfTap(snowman, "Sfxwhip"), 1);
        driver.wait(600ms);
        EXPECT_EQ(actionOf(riders[0]), "chakram");
        EXPECT_TRUE(driver.heard("SfxSnowHit9") && driver.heard("laughfunny"));
        // A tap while the rider is still throwing does nothing; the wait after it lets the act
        // finish.
        EXPECT_EQ(soundsOfTap(snowman, "Sfxwhip"), 0);
        driver.wait(2s);
    }
    const Clip surprise = hatched("awwObj");
    EXPECT_FALSE(driver.find("hand_exp"));
    driver.tap(surprise);
    const Clip musician = hatched("music");
    EXPECT_TRUE(driver.find("hand_exp"));
    driver.tap(musician);

    Names labels;
    // A scope of its own under the app's, so that the listener outlives the closing of the game's
    // scope, which is when the counts are sent.
    Scope listener(driver.app().scope);
    listener.on("Game Level Complete", [&] { labels.push_back(game.events.textOf("Game Level Complete")); });
    scope.close();
    // The snowman's first throw sends the hand away and is not counted; the other two and the tap
    // on the surprise make 3. The musician's only tap sends away the hand that had come back,
    // which leaves 0.
    EXPECT_THAT(labels, ElementsAre("ChompingChristmasTrip Musical Instrument 0", "ChompingChristmasTrip Surprise 3"));
}

TEST(ChristmasArt, WithOnlyAnOpeningItLeadsBackToTheMainPanel) {
    Driver driver;
    Movie art;
    for (const char* name : {"homeScreen", "homescreen", "homeBg"}) art.add(block({-9, -9, 18, 18}), name);
    // Besides the opening and this loading screen the art has nothing, so the game finds its other
    // clips missing.
    art.add(block({0, 0, 9, 9}, 0, 3), "loadscr");
    for (const std::string game : {"ChompingChristmasTrip", "SantasSurpriseGifts", "SantasBalloonAdventure"}) {
        SCOPED_TRACE(game);
        const Clip button = fetchFromMenu(driver, game);
        // Has to come after the fetch, which would otherwise put the full art in place, and before
        // the tap that loads it.
        driver.app().scope.files().write(artOf(game), content::writeArt(art, game));
        // Cleared for each game, so that the "missing" line found below belongs to this one.
        driver.logLines.clear();
        driver.tap(button);
        driver.wait(1s);
        if (const Clip home = driver.find("homescreen")) driver.tap(home);
        awaitMainPanel(driver);
        EXPECT_THAT(driver.logLines, ::testing::Contains(::testing::HasSubstr("missing")));
    }
}

} // namespace
} // namespace wt::test
