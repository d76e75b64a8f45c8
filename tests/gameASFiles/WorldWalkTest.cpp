/*
 * Plays the walking worlds through the driver, from the open world into its doors and back, and
 * checks what the mini-games show, sound and refuse. Tests act on clips found by name and then
 * read frames, positions and recorded sounds; a frame number often tells the state, such as a card
 * face up or a shape that matches its shadow. The sound record is cleared or counted beforehand
 * where an earlier sound could answer for a later one. The last tests build a single door from
 * drawn art and run it without a world around it.
 */
#include "drive/tours/WorldWalkTour.h"
#include "gameASFiles/worldwalk/DoorVisit.h"
#include "platform/Platform.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;

struct WorldWalk : ::testing::Test {
    // Opens the world as well as the door. A test that visits several doors of one world opens it
    // once and calls enterDoor itself, and the instruction test returns to the main panel before
    // it enters again.
    void enter(const std::string& game, int tile) {
        openWorld(driver, game);
        enterDoor(driver, tile);
    }
    // Needs the home button on screen. The dolphin's door has lost it after its last ice cream, so
    // tests of won doors wait with awaitWorld instead.
    void goBack() {
        driver.tap(driver.find("btnhome"));
        awaitWorld(driver);
    }
    Point middleOf(std::string_view name) const { return driver.find(name).stageBounds().centre(); }
    long timesHeard(std::string_view name) const {
        // Matches any part of the path, so a leading slash, as in "/One", ties the word to the
        // start of a file name.
        return std::ranges::count_if(driver.sounds, [name](const auto& sound) { return contains(sound.path, name); });
    }

    // The visit is built from the driver, and members are initialised in the order they are
    // declared, so the driver must stay first.
    Driver driver;
    Visit visit{driver};
};

/// Whichever of them a won door says.
const Names praise = {"Amazing",        "Awesome",     "Bravo",       "Brilliant", "Excellent",    "Fantastic",
                      "Great_job",      "Great_work",  "Keep_It_up",  "Marvelous", "Nice_one",     "Nice_work",
                      "Outstanding",    "Sensational", "Spectacular", "Superb",    "that's_great", "that's_perfect",
                      "that's_the_way", "very_good",   "well_done",   "wonderful", "You_Rock"};

struct EachWorld : WorldWalk, ::testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(WorldWalk, EachWorld, ::testing::Values("VivodIvo", "DodedOdOruve", "DaduRez"));

// Each door is entered twice: once to be abandoned in the middle of play, and once to be won. This
// shows that a half-played visit leaves nothing behind that spoils the next, even while the
// platform withholds its sound files.
TEST_P(EachWorld, EveryDoorCanBeLeftHalfPlayedAndThenWonWithoutAnySound) {
    struct HalfWay {};
    // The picture callback runs inside winMiniGame, so throwing from it breaks off the play at the
    // first picture. The type is local to this test, so EXPECT_THROW cannot take another failure
    // for it.
    Visit quitter{.driver = driver, .picture = [](const std::string&) { throw HalfWay(); }};
    openWorld(driver, GetParam());
    driver.platform().sound.withholdFiles = true;
    for (int tile = 1; tile <= 9; ++tile) {
        SCOPED_TRACE(tile);
        enterDoor(driver, tile);
        EXPECT_THROW(winMiniGame(quitter, GetParam(), tile), HalfWay);
        // The broken-off play may have left a finger down, and it is lifted before the home button
        // is tapped.
        driver.release({});
        goBack();
        enterDoor(driver, tile);
        driver.sounds.clear();
        winMiniGame(visit, GetParam(), tile);
        awaitWorld(driver);
        EXPECT_TRUE(std::ranges::any_of(praise, [&](const std::string& word) {
            // The closing dot ends the file name, so a longer name that merely begins with a
            // praise word does not count.
            return driver.heard("zz_Games/" + word + ".");
        })) << "a word of praise";
    }
    EXPECT_EQ(visit.solved.size(), 9U);
}

TEST_P(EachWorld, TilesCoverTheScreenHoweverFarTheChildSteers) {
    openWorld(driver, GetParam());
    const Rect screen = driver.screen();
    for (const Point way : {Point{1, 0}, {0, 1}, {-1, -0.6}, {0.7, -1}}) {
        // The finger rests up to 35 percent of the screen from the centre: the way {-1, -0.6} puts
        // it at 0.15 of the width and 0.29 of the height.
        const Point finger = screen.centre() + Point{way.x * screen.width, way.y * screen.height} * 0.35;
        driver.press(finger);
        for (int step = 0; step < 60; ++step) {
            driver.tick(7);
            for (const Point corner :
                 {Point{1, 1}, {screen.width - 1, 1}, {1, screen.height - 1}, {screen.width - 1, screen.height - 1}}) {
                // The corners are the first places to be bared when the tiles slide, so one tile
                // over each of them is asked for. Growing the bounds by half a pixel forgives a
                // hairline seam between two tiles.
                int covering = 0;
                for (int n = 1; n <= 9; ++n)
                    covering += driver.find(numbered("_bg", n)).stageBounds().grown(0.5).contains(corner);
                ASSERT_GT(covering, 0) << way.x << ',' << way.y << " step " << step;
            }
        }
        driver.release(finger);
        driver.wait(4s);
        // Lifting the finger may leave the character at a door that then opens. The next way has
        // to start from the world, so such a door is left first.
        if (driver.find("btnhome")) goBack();
    }
}

TEST_F(WorldWalk, APraiseWordThatIsCutShortStillLeadsBack) {
    enter("VivodIvo", 5);
    for (int n = 1; n <= 4; ++n) {
        driver.drag(driver.find(numbered("obj", n)), driver.find("_target"));
        // Frame 1 means that the dolphin has finished eating. Without this wait the next ice cream
        // would be refused.
        driver.await("the swallow", [&] { return driver.find("_target").frame() == 1; });
    }
    ASSERT_FALSE(driver.find("btnhome"));
    // The key cuts the praise word short, so the return must not hang on that word being heard to
    // its end.
    driver.key(DeviceKey::Other);
    driver.awaitEvent("Game Level Complete", 4s);
    EXPECT_TRUE(driver.heard("ExploreVictoryAnimation"));
    awaitWorld(driver);
}

TEST_F(WorldWalk, TheDolphinTakesNoIceCreamWhileItEats) {
    enter("VivodIvo", 5);
    const Clip dolphin = driver.find("_target"), second = driver.find("obj2");
    driver.drag(driver.find("obj1"), dolphin);
    // Dropped straight after the first, with no wait between, so the dolphin is still eating and
    // the second ice cream must stay in sight. The same drag succeeds below once frame 1 is back.
    driver.drag(second, dolphin);
    EXPECT_TRUE(second.visible() && driver.heard("Wrong3"));
    driver.await("the swallow", [&] { return dolphin.frame() == 1; });
    driver.drag(second, dolphin);
    EXPECT_FALSE(second.visible());
}

TEST_F(WorldWalk, TheHintGoesAtTheFirstTouchTheCharacterFliesTowardsTheFingerAndADoorWhooshes) {
    openWorld(driver, "VivodIvo");
    EXPECT_TRUE(driver.find("feedArrow"));
    const Clip player = driver.find("_player");
    for (const double side : {1, -1}) {
        // The place is read afresh for each side, because the character has moved towards the
        // finger in the meantime.
        driver.press(player.toStage({}) + Point{side * 200, 0});
        driver.tick(2);
        EXPECT_EQ(player.label(), side > 0 ? "flyRight" : "flyLeft");
        driver.release(player.toStage({}) + Point{side * 200, 0});
    }
    EXPECT_FALSE(driver.find("feedArrow"));
    driver.sounds.clear();
    enterDoor(driver, 1);
    EXPECT_TRUE(driver.heard("SfxWhooshHit9"));
}

TEST_F(WorldWalk, TheCharacterGathersSpeedSlowlyTowardsTheFinger) {
    openWorld(driver, "DodedOdOruve");
    const Clip player = driver.find("_player");
    const Point finger = player.toStage({}) + Point{200, 0};
    driver.press(finger);
    driver.tick(20);
    const double left = distance(player.toStage({}), finger);
    // With shares of 0.01, 0.02 and so on up to 0.1, and 0.1 from then on, twenty frames leave
    // about 39 of the 200. At the full tenth from the start only about 24 would be left, which the
    // lower bound rejects.
    EXPECT_TRUE(left > 25 && left < 45) << left << ": by a hundredth a frame, up to a tenth of the way";
}

TEST_F(WorldWalk, TheWorldComesBackAroundTheDoorLeft) {
    openWorld(driver, "DodedOdOruve");
    for (const int tile : {8, 3}) {
        enterDoor(driver, tile);
        goBack();
        // The length of 4 keeps to names of "_bg" and one more character. Exactly one tile may
        // hold the middle of the screen, so a world that came back centred on a seam would fail as
        // well.
        const std::vector<Clip> centre = driver.findAll([&](const Clip& clip) {
            return clip.name().starts_with("_bg") && clip.name().size() == 4 &&
                   clip.stageBounds().contains(driver.screen().centre());
        });
        ASSERT_THAT(namesOf(centre), ElementsAre(numbered("_bg", tile))) << "the door's tile in the middle";
    }
}

TEST_F(WorldWalk, EachPearlFillsTheShellAndOnlyTheFifthEndsTheDoor) {
    enter("VivodIvo", 2);
    const Clip shell = driver.find("container");
    for (int n = 1; n <= 5; ++n) {
        // The home button stands for a door still in play, so it must be there even before the
        // fifth pearl. The shell starts at frame 1 and moves on by one for each pearl, ending at
        // 6.
        EXPECT_TRUE(driver.find("btnhome")) << "still collecting before pearl " << n;
        driver.drag(driver.find(numbered("obj", n)), shell);
        EXPECT_EQ(shell.frame(), n + 1);
    }
    EXPECT_TRUE(driver.find("final"));
    awaitWorld(driver);
}

TEST_F(WorldWalk, AWrongPairTurnsBackAndAThirdCardWaits) {
    enter("VivodIvo", 9);
    const Clip first = driver.find("obj1_a"), second = driver.find("obj2_a"), third = driver.find("obj1_b");
    // The three taps follow one another at once, so the third falls while the wrong pair still
    // lies open. Frame 2 is a card face up and frame 1 face down.
    for (const Clip& card : {first, second, third}) driver.tap(card);
    EXPECT_THAT((std::array{first.frame(), second.frame(), third.frame()}), ElementsAre(2, 2, 1));
    driver.wait(1100ms);
    EXPECT_THAT((std::array{first.frame(), second.frame()}), ElementsAre(1, 1));
    EXPECT_TRUE(driver.heard("WhistleShort2"));
    // The card that was ignored before is now accepted, which shows that the wait for the wrong
    // pair has ended.
    driver.tap(first);
    driver.tap(third);
    driver.wait(600ms);
    EXPECT_TRUE(driver.heard("SfxWindChime4") && driver.find("stars1")) << "a pair";
}

TEST_F(WorldWalk, ADoorOpensWithItsInstruction) {
    const std::tuple<const char*, int, const char*> doors[] = {
        {"VivodIvo", 8, "Tapping_Time"}, {"DodedOdOruve", 6, "Tapping_Time"}, {"VivodIvo", 7, "Sort_by_color"}};
    for (const auto& [game, tile, instruction] : doors) {
        SCOPED_TRACE(game + std::to_string(tile));
        enter(game, tile);
        EXPECT_TRUE(driver.heard(std::string("zz_Games/") + instruction));
        // The first two doors share an instruction, so without clearing the record the second
        // could pass on the sound of the first.
        driver.sounds.clear();
        returnToMainPanel(driver);
    }
}

TEST_F(WorldWalk, ABallInTheWrongBucketGoesBack) {
    enter("VivodIvo", 7);
    const Point home = middleOf("container1t1");
    // The 1 in the ball's name is its bucket and container3 is another, so the ball must return
    // and the bucket must stay at its first frame.
    driver.drag(driver.find("container1t1"), driver.find("container3"));
    EXPECT_NEAR(middleOf("container1t1").x, home.x, 1);
    EXPECT_EQ(driver.find("container3").frame(), 1);
    EXPECT_TRUE(driver.heard("Wrong3"));
}

TEST_F(WorldWalk, AStoppedNumberWordDoesNotSilenceTheNextPress) {
    enter("VivodIvo", 3);
    driver.tap(driver.find("btn1"));
    // A second press while the word still sounds does not start it again, hence a count of one for
    // two taps. Once the key has stopped the word, the button must be free for the third tap.
    driver.tap(driver.find("btn1"));
    EXPECT_EQ(timesHeard("/One"), 1);
    driver.key(DeviceKey::Other);
    driver.tap(driver.find("btn1"));
    EXPECT_EQ(timesHeard("/One"), 2);
}

TEST_F(WorldWalk, ATapAsTheBeeLandsStartsNoSilentJump) {
    enter("DaduRez", 2);
    const Clip bee = driver.find("character");
    const Point button = middleOf("jumpBtn");
    driver.tap(button);
    // The press is timed one frame before the last, so that the tick after it brings the bee to
    // its last frame with the finger down and the release falls just as the jump ends.
    driver.await("the landing", [&] { return bee.frame() == bee.frameCount() - 1; });
    driver.press(button);
    driver.tick();
    ASSERT_TRUE(bee.onLastFrame());
    driver.release(button);
    driver.tick();
    // Here waitUntil has to run out: a jump started by that tap would carry the bee past frame 15
    // within the two seconds.
    EXPECT_FALSE(driver.waitUntil([&] { return bee.frame() > 15; }, 2s));
}

TEST_F(WorldWalk, ABrushHeldUntilTheWorldIsBackStillScrubsAloudOnTheNextVisit) {
    enter("DaduRez", 4);
    const Clip brush = driver.find("_source");
    // The finger holds the brush away from its lather. Adding this difference to the middle of a
    // patch gives the finger position that lays the lather there.
    const Point grip = middleOf("_source"), reach = grip - brush.child("lather").stageBounds().centre();
    std::vector<Point> patches;
    for (int n = 1; n <= 8; ++n) patches.push_back(middleOf(numbered("_target", n)));
    // The finger stays down from the last scrub until the world is back.
    driver.press(grip);
    for (const Point patch : patches)
        for (int k = 0; k < 60; ++k) {
            // Swinging by 8 makes each of these a real move. At a fiftieth a move, a patch needs
            // about 45 to fade from 1 to a tenth, so 60 are enough.
            driver.move(patch + reach + Point{k % 2 * 8.0, 0});
            driver.tick();
        }
    driver.await(
        "the return", [&] { return !driver.find("_source"); }, 20s);
    driver.release(grip);
    awaitWorld(driver);
    enterDoor(driver, 4);
    // The first visit has already left scrubbing sounds in the record, so the count is compared
    // with its earlier value. The very first move must add one, even though the last visit ended
    // with the finger down.
    const long before = timesHeard("SwipeDryLeaves");
    driver.press(middleOf("_source"));
    driver.move(middleOf("_source") + Point{20, 0});
    EXPECT_EQ(timesHeard("SwipeDryLeaves"), before + 1);
    driver.release({});
}

TEST_F(WorldWalk, WhatHidesBeforeTheBeesFinalAnimationRestsOnItsFirstFrame) {
    const auto scrub = [](WorldWalk& walk) {
        const Point reach =
            walk.middleOf("_source") - walk.driver.find("_source").child("lather").stageBounds().centre();
        for (int n = 1; n <= 8; ++n) {
            // A patch at a tenth or less already counts as gone, so no further stroke is spent on
            // it.
            if (walk.driver.find(numbered("_target", n)).alpha() <= 0.1) continue;
            std::vector way{walk.middleOf("_source")};
            for (int k = 0; k < 60; ++k)
                way.push_back(walk.middleOf(numbered("_target", n)) + reach + Point{k % 2 * 8.0, 0});
            walk.driver.stroke(way);
        }
    };
    const auto feed = [](WorldWalk& walk) {
        for (int meal = 0; meal < 4; ++meal) {
            Clip wish;
            walk.driver.await("a wish", [&] {
                // The wish may be any of the four bubbles, and the search stops at the first one
                // found. Cutting "bubble" off its name leaves the number of the food: bubble3 asks
                // for food3.
                for (int k = 1; k <= 4 && !wish; ++k) wish = walk.driver.find(numbered("bubble", k));
                return bool(wish);
            });
            walk.driver.drag(walk.driver.find("food" + wish.name().substr(6)), walk.driver.find("beeThinking"));
        }
    };
    const struct {
        int tile;
        std::function<void(WorldWalk&)> play;
        std::string scene;
        Names rested;
    } cases[] = {{4, scrub, "myContent", {"sparkle"}},
                 {6, feed, "beeBurger", {"beeEating1", "beeEating2", "beeEating3", "beeEating4"}}};
    openWorld(driver, "DaduRez");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tile);
        enterDoor(driver, each.tile);
        const Clip scene = driver.find(each.scene);
        each.play(*this);
        // The clips are looked at only once the final animation has left its first frame, since
        // they are hidden before it begins. Being out of sight is not enough: they must also have
        // gone back to frame 1.
        driver.await(
            "the final animation", [&] { return scene.child("finalAnimation").frame() > 1; }, 30s);
        for (const std::string& name : each.rested) {
            EXPECT_FALSE(scene.child(name).visible()) << name;
            EXPECT_EQ(scene.child(name).frame(), 1) << name;
        }
        goBack();
    }
}

TEST_F(WorldWalk, TheShapesStarsRestInSightOnTheirFirstFrameBetweenBursts) {
    enter("DaduRez", 8);
    const Clip stars = driver.find("myContent").child("stars"), piece = driver.find("nector1");
    EXPECT_TRUE(stars.visible());
    EXPECT_EQ(stars.frame(), 1);
    for (int k = 1; k <= 3; ++k)
        if (driver.find(numbered("shadow", k)).frame() == piece.frame())
            driver.drag(piece, driver.find(numbered("shadow", k)));
    ASSERT_GT(stars.frame(), 1) << "a burst where the piece landed";
    driver.wait(2s);
    // Unlike the sparkle and the eating bees, which hide, the stars stay visible between bursts
    // and only return to their first frame.
    EXPECT_TRUE(stars.visible());
    EXPECT_EQ(stars.frame(), 1);
}

TEST_F(WorldWalk, AShapeFitsOnlyItsOwnShadowAndThreeRoundsOfThreeWin) {
    enter("DaduRez", 8);
    const Clip gameOver = driver.find("myContent").child("gameOverScreen"), first = driver.find("nector1");
    const Point home = first.position();
    // The first piece is tried on the shadows that show another frame, and must end where it
    // began.
    for (int k = 1; k <= 3; ++k)
        if (const Clip shadow = driver.find(numbered("shadow", k)); shadow.frame() != first.frame())
            driver.drag(first, shadow);
    driver.wait(1s);
    EXPECT_EQ(first.position(), home) << "back from a shadow of another shape";
    for (int round = 0; round < 3; ++round) {
        // The end screen must not have moved before any of the three rounds, so two full rounds
        // are not yet a win. The wait after each round gives the next one time to be set out.
        EXPECT_EQ(gameOver.frame(), 1) << round;
        for (int n = 1; n <= 3; ++n) {
            const Clip piece = driver.find(numbered("nector", n));
            for (int k = 1; k <= 3; ++k)
                if (const Clip shadow = driver.find(numbered("shadow", k)); shadow.frame() == piece.frame())
                    driver.drag(piece, shadow);
        }
        driver.wait(4s);
    }
    awaitWorld(driver);
    // Counting the events, rather than looking for one, also catches a win reported once for each
    // round.
    EXPECT_EQ(std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name), 1);
}

TEST_F(WorldWalk, TheBeeIsColouredInTheSwatchChosenWithAWhistle) {
    enter("DaduRez", 1);
    driver.tap(driver.find("beecolor2"));
    const auto regions = [&] {
        return driver.findAll([](const Clip& clip) { return clip.name().starts_with("mcColor"); });
    };
    const Clip region = regions().at(0);
    driver.tap(region);
    EXPECT_EQ(region.color().fillColor(), 0xFF0000U);
    EXPECT_TRUE(driver.heard("WhistleShort9"));
    driver.tap(driver.find("beecolor5"));
    driver.tap(regions().at(1));
    EXPECT_EQ(regions().at(1).color().fillColor(), 0xF061CFU) << "the first bee's own pink";
}

TEST_F(WorldWalk, APlanetIsColouredInTheSwatchChosen) {
    enter("DodedOdOruve", 5);
    const auto regions = [&] {
        return driver.findAll([](const Clip& clip) { return clip.name().starts_with("mcColor"); });
    };
    // A swatch is named by an x and six hexadecimal digits, which makes seven characters. The
    // digits are the colour itself, so a swatch called xFF8000 would have to paint 0xFF8000.
    std::vector<Clip> swatches = driver.findAll([](const Clip& clip) {
        return clip.name().size() == 7 && clip.name().starts_with('x') && clip.parent().name() == "ccontent";
    });
    ASSERT_GT(swatches.size(), 1U);
    for (const Clip& swatch : {swatches.front(), swatches.back()}) {
        driver.tap(swatch);
        const Clip planet = regions().at(0);
        driver.tap(planet);
        EXPECT_EQ(planet.color().fillColor(), std::stoul(swatch.name().substr(1), nullptr, 16)) << swatch.name();
    }
}

TEST_F(WorldWalk, ScrubbingFadesPatchesSlowlyAndCleansOnlyWhenEveryPatchIsAlmostGone) {
    enter("DaduRez", 4);
    const Clip brush = driver.find("_source");
    const Point grip = middleOf("_source"), reach = grip - brush.child("lather").stageBounds().centre();
    driver.press(grip);
    for (int n = 1; n <= 8; ++n)
        for (int k = 0; k < 6; ++k) {
            driver.move(middleOf(numbered("_target", n)) + reach + Point{k % 2 * 8.0, 0});
            driver.tick();
        }
    for (int n = 1; n <= 8; ++n) {
        const double alpha = driver.find(numbered("_target", n)).alpha();
        EXPECT_TRUE(alpha > 0.1 && alpha < 0.9) << n << ": a fiftieth off at each move, " << alpha;
    }
    driver.release(grip);
    driver.tick(3);
    EXPECT_FALSE(driver.heard("SfxWindChime2")) << "clean only when every patch is down to a tenth";
}

TEST_F(WorldWalk, OnlyThePlantUnderTheCanGrows) {
    enter("DaduRez", 7);
    const Clip can = driver.find("can");
    const Point grip = can.toStage({}), spout = can.child("_hitArea").stageBounds().centre() - grip;
    driver.press(grip);
    // Only the x of the finger changes, so the can keeps its height. With a spout 40 to the left
    // of the grip and a plant at 300, the finger goes to 340.
    driver.move({middleOf("obj1").x - spout.x, grip.y});
    driver.tick(10);
    EXPECT_GT(driver.find("obj1").frame(), 1);
    EXPECT_EQ(driver.find("obj2").frame(), 1);
    EXPECT_EQ(driver.find("obj3").frame(), 1);
}

TEST_F(WorldWalk, TheCoinBarIsAtTheTopAndOnlyACoinThatMeetsTheSharkIsTaken) {
    enter("VivodIvo", 1);
    EXPECT_NEAR(driver.find("waterCoinBar").stageBounds().y, 0, 1);
    const Clip nose = driver.find("waterSharkNose");
    for (int frame = 0; frame < 3; ++frame) {
        driver.tick();
        const auto inners = driver.findAll([](const Clip& clip) { return clip.name() == "waterCoinInner"; });
        ASSERT_FALSE(inners.empty()) << "coins still wait along the way";
        for (const Clip& inner : inners)
            EXPECT_TRUE(inner.parent().frame() == 1 || inner.overlaps(nose)) << "a coin away from the shark";
    }
}

TEST_F(WorldWalk, ABubbleBurstsOnlyOnce) {
    enter("VivodIvo", 8);
    driver.wait(3s);
    driver.sounds.clear();
    // The point is worked out once and used for both taps, so the second one lands on the same
    // spot even though the bubble has already burst.
    const Point at = driver.touchPoint(driver.find("obj1_empty")).value();
    for (int tap = 0; tap < 2; ++tap) driver.tap(at);
    EXPECT_EQ(timesHeard("y_activities/win"), 1) << "a bubble bursts once";
}

TEST_F(WorldWalk, OnlyTheBeeOnTheCardPlays) {
    enter("DaduRez", 5);
    // The frame of the card is the number of the bee it asks for, from 1 to 5.
    const int asked = driver.find("whatToPlay").frame();
    EXPECT_EQ(driver.find("tapArrow").position(), driver.find(numbered("bee", asked)).position()) << "points at it";
    const auto played = [&] { return driver.heard("instruments/") || driver.heard("vocals/"); };
    driver.sounds.clear();
    // Picks the bee after the one asked for, going round at the end: 3 gives 4 and 5 gives 1. It
    // is therefore never the right one.
    driver.tap(driver.find(numbered("bee", asked % 5 + 1)));
    EXPECT_FALSE(played());
    driver.tap(driver.find(numbered("bee", asked)));
    const char* const instruments[] = {"accordion1", "Guitar6", "LaLaLaGirl2", "Drum9", "Trumpet3"};
    EXPECT_TRUE(driver.heard(instruments[asked - 1])) << "its own instrument";
}

TEST_F(WorldWalk, TheBeeRefusesFoodThatItIsNotThinkingOf) {
    enter("DaduRez", 6);
    // The bee thinks of one food at a time, so food2 is wrong while bubble1 shows, and food1 is
    // wrong otherwise.
    const Clip other = driver.find(driver.find("bubble1") ? "food2" : "food1");
    driver.drag(other, driver.find("beeThinking"));
    EXPECT_TRUE(other.visible());
    EXPECT_FALSE(driver.heard("Chew11"));
}

/// One mini-game alone on a stage, on the art of a test.
struct OneDoor : Bench {
    OneDoor(worldwalk::Setup game, const Movie& art) : setup(std::move(game)), root(show(art)) {}
    // Counts doors from 0, while enter and enterDoor count tiles from 1: the dolphin is door 4
    // here and tile 5 in the world.
    bool start(int tile) { return visit.start(setup.doors[tile]); }

    // The visit is built from the three members before it, so this order of declaration must be
    // kept.
    const worldwalk::Setup setup;
    const Clip root;
    RandomPlus shapes{scope.random(), 9, 1};
    worldwalk::DoorVisit visit{scope, {setup, root, {}, shapes, [] {}, [] {}}};
};

TEST(Dolphin, SaysWhatItsLabelsNameAndNothingForALabelThatNamesNone) {
    Movie dolphin(6);
    dolphin.add(Shape().box({0, 0, 200, 100}, 0x4488CC));
    // The label on frame 2 has no name after its prefix and must stay silent, while the one on
    // frame 4 names a sound. Six ticks from frame 1 pass both.
    dolphin.label(2, "PS");
    dolphin.label(4, "PS_xtra/Wrong3");
    Movie area;
    area.add(dolphin, "_target");
    area.add(block({300, 0, 50, 50}), "obj1");
    Movie scene, art;
    scene.add(area, "ccontent");
    art.add(scene, "bg");
    art.add(block({0, 0, 100, 100}), "final");
    art.add(block({0, 0, 10, 10}, 0xFF0000, 3), "bgameover");
    OneDoor door(worldwalk::VivodIvo(), art);
    ASSERT_EQ(door.setup.doors[4].label, "Dolphin_Ice_Cream");
    ASSERT_TRUE(door.start(4));
    Names heard;
    // Listening begins only after the door has started, so whatever the start itself plays is not
    // gathered.
    door.scope.listen(door.platform.sound.started, [&](const std::string& path, bool) { heard.push_back(path); });
    door.root.child("bg").child("ccontent").child("_target").gotoAndPlay(1);
    door.tick(6);
    EXPECT_THAT(heard, ElementsAre(::testing::HasSubstr("xtra/Wrong3")));
}

TEST(BeeBand, ShowsItsCardAskingForABeeWhateverTheArtPlacedHidden) {
    Movie band;
    // The card has six frames but there are only five bees, so a card left on the sixth would ask
    // for none. It is also placed hidden, and the start of the door has to bring it into sight.
    band.add(block({0, 0, 60, 60}, 0xFFCC00, 6), "whatToPlay").hidden();
    band.add(block({0, 0, 20, 20}), "tapArrow");
    band.add(block({0, 0, 100, 100}, 0x00FF00, 60), "finalAnimation");
    for (int k = 1; k <= 5; ++k) band.add(block({k * 120.0, 300, 100, 100}, 0x0000FF, 8), numbered("bee", k));
    Movie art;
    art.add(band, "beeBandMain");
    OneDoor door(worldwalk::DaduRez(), art);
    ASSERT_EQ(door.setup.doors[4].label, "Band");
    ASSERT_TRUE(door.start(4));
    const Clip card = door.root.child("beeBandMain").child("whatToPlay");
    EXPECT_TRUE(card.visible());
    EXPECT_THAT(card.frame(), ::testing::AllOf(::testing::Ge(1), ::testing::Le(5)));
}

} // namespace
} // namespace wt::test
