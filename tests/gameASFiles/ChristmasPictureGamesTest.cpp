/*
 * Plays four picture games, two with monsters to feed, one of joining dots and one of colouring,
 * and checks them by clip positions, frames, colours and recorded sounds. The fixture holds the
 * steps they share: `assemble` fits the pieces that must be in place before a monster can be fed,
 * and `openFirstPicture` takes the colouring game from its chooser to a picture. Sounds add up
 * over a whole test unless `driver.sounds` is cleared, so the expected counts include the earlier
 * steps.
 */
#include "drive/tours/christmas/PictureGames.h"
#include "packs/PackLayout.h"
#include "platform/Platform.h"
#include "platform/render/Bitmap.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

using namespace drive;
using namespace drive::christmas;

struct PictureGame : ::testing::Test {
    // Matches a part of the path, so `/win` or `Wrong3` is enough and folder and extension do not
    // matter.
    long timesHeard(std::string_view name) const {
        return std::ranges::count_if(driver.sounds, [name](const auto& sound) { return contains(sound.path, name); });
    }
    long levelsReported() const {
        return std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name);
    }
    // Waits for the whole set of pieces first, then drags each to its outline. The position must
    // be exactly that of the outline, not merely near it.
    void assemble() {
        for (const Clip& piece : awaitPieces(driver)) {
            driver.drag(piece, outlineOf(piece));
            EXPECT_EQ(piece.position(), outlineOf(piece).position()) << piece.name() << " snaps into its own outline";
        }
    }
    void colourIn(const Clip& picture) {
        for (const Clip& region : regionsOf(picture)) driver.tap(region);
    }
    /// Gives the chooser's order.
    Names openFirstPicture() {
        // The order is read before the tap, since the tap leaves the chooser.
        const std::vector<Clip> thumbnails = shownClips(driver, "game");
        const Names order = namesOf(thumbnails);
        driver.tap(thumbnails.at(0));
        return order;
    }
    // Picks the `bg` clip that lies at height zero, so one that is shown at another height does
    // not count. The result is empty when none lies there.
    std::string background() const {
        for (const Clip& bg : shownClips(driver, "bg"))
            if (bg.y() == 0) return bg.name();
        return {};
    }

    Driver driver;
};

using FeedGames = PictureGame;
using ChristmasDots = PictureGame;
using ChristmasColouring = PictureGame;

TEST_F(FeedGames, PiecesPopInOneByOneAndFitOnlyTheirOwnOutline) {
    startGame(driver, "ChompingMonsters");
    driver.await("the first chime", [&] { return driver.heard("/win"); });
    driver.tick(2);
    // Two ticks after the first chime only the first piece can be touched, which shows that the
    // pieces do not all appear together.
    EXPECT_TRUE(driver.touchPoint(driver.find("o1")));
    EXPECT_FALSE(driver.touchPoint(driver.find("o2")));
    const std::vector<Clip> pieces = awaitPieces(driver);
    EXPECT_EQ(timesHeard("/win"), long(pieces.size()));

    const Clip piece = pieces[0], outline = outlineOf(piece);
    const Point start = piece.position();
    const Rect box = outline.stageBounds(), size = piece.stageBounds();
    // A piece centred here overlaps the outline by 6 in height but misses it by 3 in width, so it
    // does not fit. Moving it 9 to the left turns the gap of 3 into an overlap of 6, and then it
    // does.
    const Point justClear{box.right() + size.width / 2 + 3, box.bottom() + size.height / 2 - 6};
    driver.drag(piece, justClear);
    EXPECT_EQ(piece.position(), start);
    EXPECT_EQ(timesHeard("Wrong3"), 1);

    driver.drag(piece, justClear - Point{9, 0});
    EXPECT_EQ(piece.position(), outline.position());
    // A piece that has been fitted no longer follows the finger. The beep count stays at the one
    // from fitting it.
    driver.drag(piece, driver.screen().centre());
    EXPECT_EQ(timesHeard("SfxBeep4"), 1);
    EXPECT_EQ(piece.position(), outline.position());
}

TEST_F(FeedGames, TheMonsterWatchesHeldFoodAndWaitsOnAfterAMiss) {
    startGame(driver, "ChristmasTreats");
    assemble();
    const Clip food = shownClips(driver, "real").at(0);
    const Point home = food.position();
    // All pieces are in place, but the food must not start the meal until `awaitFood` has seen the
    // monster ready.
    driver.drag(food, Point{900, 300});
    EXPECT_FALSE(driver.find("eatingAnimation")) << "before the monster has risen";

    awaitFood(driver);
    driver.press(food.toStage({}));
    const Clip eye = driver.find("eye1");
    const Point leftOfEye{100, eye.toStage({}).y};
    driver.move(leftOfEye);
    driver.wait(1s);
    // The finger is level with the eye and to its left, which asks for a rotation of 90. Taking
    // the remainder by 360 lets 450 or -270 pass as the same direction.
    EXPECT_NEAR(std::remainder(eye.rotation() - 90, 360), 0, 0.5);
    EXPECT_EQ(food.frame(), 2);
    EXPECT_EQ(timesHeard("Slurp15"), 1);

    // Letting go away from the mouth puts the food back at once, on its first frame, and the
    // hungry animation goes on.
    driver.release(leftOfEye);
    EXPECT_EQ(food.position(), home);
    EXPECT_EQ(food.frame(), 1);
    EXPECT_FALSE(eye.visible() || driver.find("mouth"));
    EXPECT_TRUE(driver.find("hungryAnimation").playing());
}

TEST_F(FeedGames, FruitsAreReportedAndComeRoundInTheSameOrderWithTheirPiecesBack) {
    startGame(driver, "ChompingMonsters");
    // Kept from the first round, to see after 20 levels that the same clip comes back at the place
    // where it started.
    const Clip first = awaitPieces(driver).front();
    const Point start = first.position();
    Visit visit{driver};
    playFruitMonsters(visit);
    EXPECT_EQ(levelsReported(), 20);
    for (const char* sound : {"zz_Games/", "WhistleShort11", "Chew1", "Whistle2"})
        EXPECT_EQ(timesHeard(sound), 20) << sound;
    EXPECT_THAT(awaitPieces(driver), ::testing::Contains(first));
    EXPECT_EQ(first.position(), start);
}

TEST_F(FeedGames, EachTreatGoesToItsMonsterWithOneJuiceDeckAfterDeck) {
    startGame(driver, "ChristmasTreats");
    std::vector<int> dealt;
    // 34 turns are two decks of 17 treats.
    for (int turn = 0; turn < 34; ++turn) {
        assemble();
        const Clip food = awaitFood(driver);
        // The number after `real` decides both monster and dish. `real6` goes to `Monster1` with
        // dish 3. `real16` would come to monster 4 and dish 1, but is held to `Monster3` and has a
        // dish 5 of its own.
        const int n = dealt.emplace_back(*toInt(food.name().substr(4))), dish = n == 16 ? 5 : n % 4 + 1;
        feed(driver, food);
        EXPECT_THAT(namesOf(shownClips(driver, "Monster")),
                    ElementsAre("Monsters", numbered("Monster", std::min(3, n / 4))));
        EXPECT_THAT(namesOf(shownClips(driver, "Juice")), ElementsAre(numbered("Juice", dish)));
        EXPECT_EQ(driver.find("eatingfruit").frame(), dish);
    }
    // Taken only after the loop, because a growing vector would invalidate the iterator. The
    // second half must hold 17 different treats, in another order than the first.
    const auto secondDeck = dealt.begin() + 17;
    EXPECT_EQ(std::set(secondDeck, dealt.end()).size(), 17U);
    EXPECT_FALSE(std::equal(dealt.begin(), secondDeck, secondDeck));
    EXPECT_EQ(levelsReported(), 0);

    // The next set of pieces shows that the last monster is done, so its farewell is among the
    // sounds counted below.
    awaitPieces(driver);
    EXPECT_TRUE(driver.find("table"));
    // A sound of each monster's own, as it goes down again.
    const char* farewells[] = {"Burpnew", "SfxCartoonfall", "SfxCartoonTrombone", "Boing12"};
    for (int monster = 0; monster < 4; ++monster)
        EXPECT_EQ(timesHeard(farewells[monster]),
                  std::ranges::count(dealt, monster, [](int n) { return std::min(3, n / 4); }))
            << farewells[monster];
}

TEST_F(ChristmasDots, OnlyTheNextDotCountsAndAnyReachedDotGoesOn) {
    startGame(driver, "JoinTheDotsChristmas");
    const Clip picture = awaitDotPicture(driver), loading = picture.parent().child("loading");
    EXPECT_EQ(std::pair(loading.visible(), loading.frame()), std::pair(false, 1)) << "put away at its start";
    EXPECT_NEAR(picture.height(), 0.8 * driver.screen().height, 0.5);
    const std::vector<Point> dots = dotsOf(picture);
    const double rest = picture.child("og/btn1").scaleX();
    // Dots are numbered from 1 here, as in the clip names, while `dots` counts from 0.
    const auto jump = [&](int from, int to) { driver.stroke({dots[from - 1], dots[to - 1]}, 1e4); };
    EXPECT_TRUE(driver.find("hand_exp"));
    driver.tick(3);
    EXPECT_GT(picture.child("og/btn2").scaleX(), rest) << "the dot to reach beats";

    // Dot 3 is not the next one, so the first stroke does nothing. The second reaches dot 1 and
    // sends the hand away, but its end at dot 3 does not count while dot 2 is still to come.
    jump(3, 2);
    jump(1, 3);
    EXPECT_EQ(timesHeard("/One"), 1);
    EXPECT_FALSE(driver.heard("/Two") || driver.heard("/Three") || driver.find("hand_exp"));

    jump(1, 2);
    // Starts at dot 1 although dot 2 was reached last: any dot already reached will do to go on to
    // dot 3.
    jump(1, 3);
    EXPECT_EQ(timesHeard("/One"), 2);
    EXPECT_EQ(timesHeard("/Three"), 1);
    driver.wait(1s);
    EXPECT_TRUE(picture.child("tar2").visible() && picture.child("tar2").onLastFrame());
    EXPECT_FALSE(picture.child("tar3").visible());
    // Once reached, the dot stops beating and is back at its resting size.
    EXPECT_EQ(picture.child("og/btn2").scaleX(), rest);

    // A black line follows the finger from the dot last reached.
    const Point way = dots[3] - dots[2], finger = dots[2] + Point{-way.y, way.x} * 0.5;
    // The finger is placed at a right angle to the way from dot 3 to dot 4, half that distance
    // out, so the line found there can only be the one that follows the finger.
    driver.press(dots[2]);
    driver.move(finger);
    driver.tick();
    const Point nearFinger = dots[2] + (finger - dots[2]) * 0.9;
    // The mask keeps the top bit of each channel, so anything below 0x80 in red, green and blue
    // passes as dark. An exact black would fail on a softened edge.
    EXPECT_EQ(driver.platform().snapshot().rgbAt(int(nearFinger.x), int(nearFinger.y)) & 0x808080, 0U);
    driver.release(finger);
}

TEST_F(ChristmasDots, APictureThatComesRoundAgainStartsAfresh) {
    startGame(driver, "JoinTheDotsChristmas");
    const Clip first = awaitDotPicture(driver);
    const std::vector<Point> dots = dotsOf(first);
    Visit visit{driver};
    playJoinTheDots(visit);
    EXPECT_EQ(timesHeard("Zorvy"), 15);
    EXPECT_EQ(timesHeard("WhistleLowPitch8"), 5);

    // The very clip of the first round is used again, so its size, place and progress must all
    // have been put back.
    ASSERT_EQ(awaitDotPicture(driver), first);
    EXPECT_LT(distance(dotsOf(first)[0], dots[0]), 0.5);
    driver.sounds.clear();
    // Dots 3 and 2 were both reached in the first round. Silence here proves that the picture has
    // forgotten it and waits for dot 1.
    driver.stroke({dots[2], dots[1]});
    EXPECT_THAT(driver.sounds, IsEmpty());
    EXPECT_TRUE(driver.find("hand_exp"));
}

TEST_F(ChristmasColouring, TheHomePictureHoldsAndItsHomeButtonOpensNothing) {
    openFromMenu(driver, "ChristmasColoring");
    const Clip button = driver.awaitClip("btnBack"), home = driver.find("bg");
    driver.wait(4s);
    // The picture comes to rest on the last frame but one, and four seconds later it is still
    // there.
    EXPECT_EQ(home.frame(), home.frameCount() - 1);
    driver.tap(button);
    driver.wait(1s);
    EXPECT_TRUE(onMainPanel(driver));
    EXPECT_FALSE(driver.find("game1"));
}

/// What each picture is called, from `game1` on.
constexpr const char* pictureWords[] = {
    "sleigh",  "chirstmas ball", "gift", "gingerbread", "christmastree", "stocking", "santahat",
    "snowman", "santa bag",      "bell", "candle",      "candycane",     "glove",    "santa claus",
    "lantern", "pudding",        "cake", "reindeer",    "santa coat",    "angel",
};

TEST_F(ChristmasColouring, OnlyANewColourSoundsAndTheLastRegionEndsTheColouring) {
    startGame(driver, "ChristmasColoring");
    openFirstPicture();
    EXPECT_FALSE(driver.find("btnBack"));
    const Clip picture = awaitPictureToColour(driver), region = regionsOf(picture).front();
    driver.tap(region);
    EXPECT_TRUE(driver.find("stars")) << "a burst where it was touched";
    driver.tap(region);
    // The colour in use before any is picked. The second tap with it changes nothing and so adds
    // no click.
    EXPECT_EQ(region.color().fillColor(), 0x23CB00U);
    EXPECT_EQ(timesHeard("ToungueClickDown"), 1);

    const Clip white = driver.find("xFFFFFF");
    driver.tap(white);
    const std::vector<Clip> regions = regionsOf(picture);
    // Leaves out the last region. Writing `n + 1 < size` rather than `n < size - 1` avoids an
    // unsigned wrap if there were no regions.
    for (std::size_t n = 0; n + 1 < regions.size(); ++n) driver.tap(regions[n]);
    EXPECT_FALSE(picture.playing()) << "one region is still grey";
    driver.tap(regions.back());
    EXPECT_EQ(region.color().fillColor(), 0xFFFFFFU);
    EXPECT_TRUE(picture.playing());
    EXPECT_EQ(timesHeard("SfxWindChime1"), 1);
    // The palette no longer answers once the picture is finished, so white stays the picked
    // colour.
    driver.tap(driver.find("x23CB00"));
    EXPECT_EQ(white.frame(), 2);

    driver.sounds.clear();
    driver.await("the word", [&] { return driver.heard("Zorvy"); });
    // The number in the name counts from 1 and the list from 0: `game3` looks up entry 2, `gift`.
    // The words are parts of the sound paths and must keep the spelling found there.
    EXPECT_THAT(driver.sounds.back().path, ::testing::HasSubstr(pictureWords[*toInt(picture.name().substr(4)) - 1]));
}

TEST_F(ChristmasColouring, PicturesFollowTheChoosersOrderWithoutSoundAndComeRoundUngrown) {
    startGame(driver, "ChristmasColoring");
    // No sound file can be had from here on, so the steps after a finished picture must not depend
    // on a sound to end.
    driver.platform().sound.withholdFiles = true;
    const Names order = openFirstPicture();
    std::string before = "bg1";
    // One turn more than there are pictures, so the last turn sees the first picture again, at its
    // usual height and grey once more.
    for (std::size_t turn = 0; turn <= order.size(); ++turn) {
        const Clip picture = awaitPictureToColour(driver);
        EXPECT_EQ(picture.name(), order[turn % order.size()]);
        EXPECT_NEAR(picture.height(), 0.8 * driver.screen().height, 0.5);
        EXPECT_EQ(regionsOf(picture).front().color().fillColor(), 0xC4C4C4U);
        // `exchange` stores the new background and hands back the old one, so neighbours are
        // compared and `before` holds the current one for the next check.
        EXPECT_NE(std::exchange(before, background()), background());
        EXPECT_TRUE(picture.name() != "game3" || before == "bg1" || before == "bg4") << before;
        colourIn(picture);
        driver.wait(2s);
    }
}

TEST_F(ChristmasColouring, BackCancelsWhateverWasToCome) {
    startGame(driver, "ChristmasColoring");
    // Four points at which to go back: a picture just opened, its last region just coloured, its
    // word being spoken, and the slide that follows.
    const std::function<void()> moments[] = {
        [] {},
        [&] { colourIn(awaitPictureToColour(driver)); },
        [&] {
            colourIn(awaitPictureToColour(driver));
            driver.sounds.clear();
            driver.await("the word", [&] { return driver.heard("Zorvy"); });
        },
        [&] {
            colourIn(awaitPictureToColour(driver));
            driver.await("the slide", [&] { return driver.heard("SlowSwipe1"); });
        },
    };
    for (const auto& reach : moments) {
        const Names order = openFirstPicture();
        reach();
        driver.tap(driver.find("btnhome"));
        // Drops the sounds made so far, the button's included. Any sound in the next eight seconds
        // would come from a step that was not cancelled.
        driver.sounds.clear();
        driver.wait(8s);
        EXPECT_THAT(driver.sounds, IsEmpty());
        EXPECT_TRUE(driver.find("btnBack") && !driver.find("btnhome"));
        EXPECT_THAT(namesOf(shownClips(driver, "game")), ::testing::UnorderedElementsAreArray(order));
        // The chooser offers the same pictures but has shuffled them anew.
        EXPECT_NE(namesOf(shownClips(driver, "game")), order);
    }
}

TEST_F(PictureGame, ArtThatLacksAClipLeadsBackToTheMenu) {
    const std::pair<std::string, std::string> faults[] = {{"ChompingMonsters", "hitArea"},
                                                          {"ChristmasTreats", "real16"},
                                                          {"JoinTheDotsChristmas", "tar3"},
                                                          {"ChristmasColoring", "pallet"}};
    for (const auto& [game, clip] : faults) {
        SCOPED_TRACE(game);
        const Clip button = fetchFromMenu(driver, game);
        // `/` binds tighter than `+`, so the extension is added to the finished path.
        const File file = packFolder("Games008_Purchase") / "SWF" / game + ".art";
        Files& files = driver.platform().files;
        // Splitting at the name and joining with nothing removes the attribute and leaves the clip
        // nameless. The closing quote keeps `tar3` from matching a longer name such as `tar30`.
        files.write(file, join(split(files.read(file).value(), "name=\"" + clip + '"'), ""));
        driver.logLines.clear();
        driver.tap(button);
        // The colouring game looks for its palette only once a picture is opened, so the test has
        // to go past the home picture and the chooser to meet the fault.
        if (game == "ChristmasColoring") {
            driver.awaitClip("btnBack");
            driver.tap(driver.screen().centre());
            openFirstPicture();
        }
        driver.wait(1s);
        EXPECT_TRUE(onMainPanel(driver));
        EXPECT_THAT(driver.logLines, ::testing::Contains(::testing::HasSubstr(clip)));
    }
}

} // namespace
} // namespace wt::test
