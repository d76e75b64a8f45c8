/*
 * Plays the adventure games through a driver that taps, drags and waits as a player would, and
 * judges them by the clips' frames, visibility and positions, the sounds played and the events
 * raised. The panels of a game come past in a fixed order and start again after the last, so a
 * test skips ahead to the panel it wants and acts on it there. Sounds pile up in the driver until
 * they are cleared, which makes each count depend on the last clearing. A few tests at the end do
 * without the driver and put single parts on a bench.
 */
#include "drive/tours/AdventureTour.h"
#include "gameASFiles/adventure/Adventures.h"
#include "gameASFiles/adventure/JungleGames.h"
#include "gameASFiles/adventure/Mechanics.h"
#include "gameASFiles/strip/ScrollingRow.h"
#include "kit/Paint.h"
#include "kit/Watchers.h"
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive::adventure;

class Adventure : public ::testing::Test {
protected:
    void start(std::string_view game) {
        drive::awaitMainPanel(driver);
        drive::openFromMenu(driver, game);
        setOff(driver);
    }
    void skip() { driver.tap(driver.find("btnMove")); }
    // Fifty skips are a whole lap of the longest game here, so a panel that exists is reached from
    // anywhere. Sounds are cleared on arrival, so later counts leave out those of the panels
    // passed on the way.
    Clip skipTo(std::string_view name) {
        for (int i = 0; i < 50 && awaitPanel(driver).name() != name; ++i) skip();
        driver.sounds.clear();
        return awaitPanel(driver);
    }
    int raised(std::string_view event) const {
        return int(std::ranges::count(driver.events, event, &drive::Driver::Event::name));
    }
    // Matches a part of the path, so a folder such as "xtra/" counts every sound in it, and a
    // leading slash as in "/One" ties the match to the start of a file or folder name.
    int heard(std::string_view sound) const {
        return int(std::ranges::count_if(driver.sounds, [&](const auto& play) { return contains(play.path, sound); }));
    }
    // Compares the position exactly after three seconds, so even a slow drift counts as moving.
    bool stands(const Clip& panel) {
        const double x = panel.x();
        driver.wait(3s);
        return panel.x() == x;
    }

    drive::Driver driver;
};

class AdventureLap : public Adventure, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

// The first lap leaves every panel half played, with a finger still holding something as it slides
// away; the second lap must find each of them fresh enough to be won. The names noted on the first
// lap also prove that the order repeats.
TEST_P(AdventureLap, APanelSkippedAndLeftInMidDragCanBeWonOnTheNextLap) {
    const auto [game, panels] = GetParam();
    start(game);
    Names order;
    for (int i = 0; i < panels; ++i) {
        const Clip panel = awaitPanel(driver);
        order.push_back(panel.name());
        // Not every panel has each of these clips. The checks let one loop serve all games, doing
        // whatever right or wrong moves a panel offers.
        if (panel.child("o2Target")) driver.drag(panel.child("o2"), panel.child("o2Target"));
        for (const char* name : {"obj1_a", "obj1_b", "whack1", "mole1", "right1"})
            if (const auto point = driver.touchPoint(panel.child(name))) driver.tap(*point);
        skip();
        // Comes after the skip on purpose: the press takes hold of a clip on a panel that is
        // already leaving, and the finger stays down until the next panel has arrived.
        for (const char* name : {"o1", "_source", "_obj1", "container1t1", "zapper", "btn1"})
            if (const auto point = driver.touchPoint(panel.child(name))) driver.press(*point);
        driver.move({900, 5});
        const Clip next = awaitPanel(driver);
        // Cleared between arrival and release, so that a sound counted below can come only from
        // letting go or from what follows it.
        driver.sounds.clear();
        driver.release({900, 5});
        EXPECT_EQ(heard("xtra/"), 0) << panel.name();
        EXPECT_TRUE(stands(next)) << panel.name();
    }
    EXPECT_EQ(raised("Game Level Complete"), 0);
    // The comparison yields 1 for Space and 0 for the others: a lap that was skipped throughout
    // still completes Space, though no level in it was won.
    EXPECT_EQ(raised("Game Complete"), game == std::string("Space"));
    for (const std::string& name : order) {
        const Clip panel = awaitPanel(driver);
        ASSERT_EQ(panel.name(), name);
        solve(driver, panel);
    }
    // One win for each panel, so neither the half-made moves of the first lap nor the solving may
    // report a level twice.
    EXPECT_EQ(raised("Game Level Complete"), panels);
}

// The number is the count of panels in a lap. With a wrong one the second lap would begin at
// another panel and fail on its name.
INSTANTIATE_TEST_SUITE_P(Games, AdventureLap,
                         ::testing::Values(std::pair{"DadevEvozezured", 20}, std::pair{"Space", 21},
                                           std::pair{"ZorirUzev", 50}),
                         [](const auto& info) { return info.param.first; });

// The third mole is hit after the skip, while the panel is on its way out. The win still counts,
// but it must not set off another walk, which would carry the next panel away.
TEST_F(Adventure, ASpacePanelWonWhileItScrollsAwayDoesNotMoveTheNext) {
    start("Space");
    const Clip panel = skipTo("activity9");
    driver.tap(panel.child("mole1"));
    driver.tap(panel.child("mole2"));
    skip();
    driver.tap(panel.child("mole3"));
    const Clip next = awaitPanel(driver);
    EXPECT_EQ(raised("Game Level Complete"), 1);
    EXPECT_TRUE(stands(next));
}

TEST_F(Adventure, SpaceRightMovesShowAndSound) {
    start("Space");
    Clip panel = skipTo("activity9");
    driver.tap(panel.child("mole1"));
    EXPECT_FALSE(panel.child("mole1").visible());
    EXPECT_EQ(heard("OuchMan4"), 1);
    panel = skipTo("activity17");
    driver.drag(panel.child("o1"), panel.child("o1Target"));
    EXPECT_TRUE(panel.child("o1TargetComplete").visible());
    panel = skipTo("activity8");
    solve(driver, panel);
    EXPECT_FALSE(panel.child("btn1").visible());
}

// Food dropped during the chewing is neither eaten nor called wrong: _obj3 stays visible and there
// is no Uhoh. The same piece dropped away from the mouth afterwards does bring one, which shows
// that the silence before was due to the chewing.
TEST_F(Adventure, TheSpaceMonsterTakesNoFoodWhileItChews) {
    start("Space");
    const Clip panel = skipTo("activity6");
    driver.drag(panel.child("_obj1"), panel.child("_target"));
    driver.drag(panel.child("_obj3"), panel.child("_target"));
    EXPECT_FALSE(panel.child("_obj1").visible());
    EXPECT_TRUE(panel.child("_obj3").visible());
    EXPECT_EQ(heard("Uhoh"), 0);
    driver.drag(panel.child("_obj3"), panel.child("_obj1"));
    EXPECT_EQ(heard("Uhoh"), 1);
}

// The container's frame is one more than the number of items in it, so it is 1 when empty and 2
// after the first. An item's name starts with that of its container, which is why container2t1 is
// refused by container1.
TEST_F(Adventure, AJungleContainerShowsEachItemPutIntoItAndAWrongOneGoesBackInSilence) {
    start("DadevEvozezured");
    const Clip panel = skipTo("activity3");
    const Clip bin = panel.child("container1");
    driver.drag(panel.child("container2t1"), bin);
    EXPECT_EQ(bin.frame(), 1);
    EXPECT_TRUE(panel.child("container2t1").visible());
    EXPECT_EQ(heard("BirdChirpShort3"), 0);
    driver.drag(panel.child("container1t1"), bin);
    EXPECT_EQ(bin.frame(), 2);
    EXPECT_FALSE(panel.child("container1t1").visible());
    EXPECT_EQ(heard("BirdChirpShort3"), 1);
}

// The region may be a path through nested clips, as in mainObj/ccontent/obj1.
struct ColouringPanel {
    const char *game, *panel, *region;
};
class AdventureColouring : public Adventure, public ::testing::WithParamInterface<ColouringPanel> {};

TEST_P(AdventureColouring, PaintsARegionInTheSwatchLastChosen) {
    const auto [game, name, region] = GetParam();
    start(game);
    const Clip panel = skipTo(name);
    const auto swatches = adventure::swatchesOf(panel);
    ASSERT_GE(swatches.size(), 2u);
    // Going back to the first swatch shows that a region already painted can be painted over, and
    // that a swatch can be chosen a second time.
    for (const Clip& swatch : {swatches[0], swatches[1], swatches[0]}) {
        driver.tap(swatch);
        EXPECT_EQ(swatch.frame(), 2) << swatch.name();
        driver.tap(panel.child(region));
        EXPECT_EQ(panel.child(region).color().fillColor(), swatchColor(swatch.name()).rgb) << swatch.name();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, AdventureColouring,
                         ::testing::Values(ColouringPanel{"DadevEvozezured", "activity10", "obj1"},
                                           ColouringPanel{"Space", "activity24", "mainObj/ccontent/obj1"}),
                         [](const auto& info) { return std::string(info.param.game); });

TEST_F(Adventure, TheJungleNamesTheBalloonAndPlaysOneMissAtATime) {
    start("DadevEvozezured");
    const Clip panel = skipTo("activity5");
    driver.tap(panel.child("obj4"));
    driver.tap(panel.child("obj4"));
    // The second tap falls while the first miss is still playing, so it adds no sound.
    EXPECT_EQ(heard("Wrong3"), 1);
    driver.wait(6s);
    // Visibility turns into 1 or 0, so the number shown must be heard exactly once and the other
    // two not at all. Three words are enough, since the last balloon is not asked for.
    for (int k = 0; const char* word : {"/One", "/Two", "/Three"})
        EXPECT_EQ(heard(word), panel.child(numbered("txt", ++k)).visible());
}

TEST_F(Adventure, JungleCardsAreLockedUntilAWrongPairHasTurnedBack) {
    start("DadevEvozezured");
    const Clip panel = skipTo("activity1");
    // Of four taps two turn a card: the repeat on obj1_a is ignored, and obj3_a comes when two
    // cards already lie open.
    for (const char* card : {"obj1_a", "obj1_a", "obj2_a", "obj3_a"}) driver.tap(panel.child(card));
    EXPECT_EQ(heard("WhistleShort1."), 2);
    // Frame 3 marks the wrong pair. The wait that follows is counted from that moment, after which
    // each card must be face down on frame 1 again.
    driver.await(
        "no pair", [&] { return panel.child("obj1_a").frame() == 3; }, 500ms);
    driver.wait(550ms);
    for (const Clip& card : childrenNamed(panel, "obj")) EXPECT_EQ(card.frame(), 1);
}

TEST_F(Adventure, JungleRightMovesShowAndSoundAndAWinEndsInPraise) {
    start("DadevEvozezured");
    Clip panel = skipTo("activity1");
    driver.tap(panel.child("obj1_a"));
    driver.tap(panel.child("obj1_b"));
    driver.wait(600ms);
    EXPECT_EQ(heard("SfxWindChime4"), 1);
    panel = skipTo("activity8");
    driver.drag(panel.child("obj1"), panel.child("_target"));
    EXPECT_TRUE(panel.child("obj1fix").visible());
    panel = skipTo("activity7");
    driver.wait(5s);
    driver.tap(panel.child("whack1"));
    EXPECT_EQ(panel.child("whack1").frame(), 2);
    EXPECT_EQ(heard("Boing8"), 1);
    // The position is taken before solving, so that any change from it means the walk has begun;
    // by then the praise must have played exactly once.
    const double x = panel.x();
    solve(driver, panel);
    driver.await("walking on", [&] { return panel.x() != x; });
    EXPECT_EQ(heard("zz_Games/"), 1);
}

// In each of these games the skip button still being visible is taken as the sign that the panel
// is not yet won, and it is checked just before the last move or after moves that must not
// suffice.
TEST_F(Adventure, JungleGamesAreWonByTheirLastMoveAndTheDotsCountAsTheyGo) {
    start("DadevEvozezured");
    Clip panel = skipTo("activity6");
    const Clip monkey = panel.child("_target"), skipButton = driver.find("btnMove");
    const Rect skipBox = skipButton.stageBounds();
    EXPECT_TRUE(skipBox.x > driver.screen().width / 2 && skipBox.y > driver.screen().height / 2);
    for (int k = 1; k <= 4; ++k) {
        // The next piece is offered once the monkey is back on frame 1, so that no drop falls into
        // the chewing.
        driver.await("the end of the chewing", [&] { return monkey.frame() == 1; });
        EXPECT_TRUE(skipButton.visible()) << k;
        driver.drag(panel.child(numbered("obj", k)), monkey);
    }
    driver.await("the meal's end", [&] { return raised("Game Level Complete") == 1; });

    panel = skipTo("activity7");
    driver.wait(5s);
    for (const char* hole : {"whack1", "whack2"}) driver.tap(panel.child(hole));
    EXPECT_TRUE(skipButton.visible());

    panel = skipTo("activity8");
    // Dragging obj1 twice makes five drags of four items; the repeat must not count towards the
    // win.
    for (const char* item : {"obj1", "obj1", "obj2", "obj3", "obj4"})
        driver.drag(panel.child(item), panel.child("_target"));
    EXPECT_TRUE(skipButton.visible());

    panel = skipTo("activity9");
    std::vector<Point> way;
    // One stroke runs through the first three dots without lifting. Three has been spoken and Four
    // has not, so the count follows the finger and does not wait for the end.
    for (int k = 1; k <= 3; ++k) way.push_back(panel.child(numbered("btn", k)).stageBounds().centre());
    driver.stroke(way);
    EXPECT_TRUE(heard("/Three") == 1 && heard("/Four") == 0);
}

TEST_F(Adventure, ASpaceZapperTakesOneTargetAtATime) {
    start("Space");
    const Clip panel = skipTo("activity16"), zapper = panel.child("zapper");
    driver.press(*driver.touchPoint(zapper));
    std::vector<Clip> targets;
    for (int k = 1; k <= 3; ++k) targets.push_back(panel.child(numbered("zap", k)));
    // A tick after each move lets the game see the zapper on every target in turn. Of the three,
    // one is taken and two remain.
    for (const Clip& target : targets) {
        driver.move(target.stageBounds().centre());
        driver.tick();
    }
    EXPECT_EQ(heard("Sfx8"), 1);
    EXPECT_EQ(std::ranges::count_if(targets, &Clip::visible), std::ssize(targets) - 1);
}

TEST_F(Adventure, TheSpaceBrushWipesASpotALittleAtEachMove) {
    start("Space");
    const Clip panel = skipTo("activity10"), spot = panel.child("_target1");
    driver.press(*driver.touchPoint(panel.child("_source")));
    for (int move = 0; move < 10; ++move) {
        // The offset switches between 0 and 10, so each step is a real movement while the brush
        // stays on the spot. Ten of them may take off less than 0.2 of its opacity, or 0.02 each
        // on average.
        driver.move(spot.stageBounds().centre() + Point{move % 2 * 10.0, 0});
        driver.tick();
    }
    EXPECT_TRUE(spot.alpha() < 1 && spot.alpha() > 0.8) << spot.alpha();
}

TEST(AdventureBalloons, TheBalloonToFindIsAnyButTheLast) {
    Bench bench;
    Movie art;
    for (int k = 1; k <= 4; ++k) {
        art.add(block({0, 0, 60, 60}, 0xFF0000, 2), numbered("obj", k)).at({100.0 * k, 300});
        art.add(block({0, 0, 60, 60}), numbered("txt", k)).at({100.0 * k, 100});
    }
    const Clip panel = bench.show(art), character = bench.show(block({0, 0, 9, 9}, 0xFF0000, 3));
    const strip::MiniGame game = adventure::jungle::tapOnNumber(4);
    std::set<int> asked;
    // The choice is random, so forty visits gather the numbers that can come up. If three are
    // equally likely, the chance of missing one is about 3 times (2/3)^40, far below one in a
    // million.
    for (int visit = 0; visit < 40; ++visit) {
        // Each visit gets a scope of its own that ends with the pass, while the same game is armed
        // again and again.
        Scope own{bench.scope};
        strip::Turn turn(own, panel, {bench.scope, character, character, [] {}, [] {}});
        game.arm(turn);
        // A turn that asks for nothing enters the set as 0 and so fails the comparison.
        asked.insert(turn.wantedNumber.value_or(0));
    }
    EXPECT_EQ(asked, (std::set{1, 2, 3}));
}

TEST_F(Adventure, AJungleWhackSkippedTakesNoTapUntilItHasComeRoundAgain) {
    start("DadevEvozezured");
    const Clip panel = skipTo("activity7");
    const auto holes = childrenNamed(panel, "whack");
    skip();
    // More than two taps must really have been made, or the untouched holes checked below would
    // prove nothing.
    ASSERT_GT(tapAllLapLong(driver, panel, awaitPanel, holes, 10 * 0.02 * driver.screen().height), 2);
    for (const Clip& hole : holes) EXPECT_EQ(hole.frame(), 1) << hole.name();
    EXPECT_EQ(raised("Game Level Complete"), 0);
    solve(driver, panel);
    EXPECT_EQ(raised("Game Level Complete"), 1);
}

TEST_F(Adventure, AZorirUzevPieceSnapsInWithADingAndTheLastShowsTheWholePicture) {
    start("ZorirUzev");
    const Clip panel = awaitPanel(driver);
    driver.sounds.clear();
    // The exact starting place, to which a piece dropped away from its target has to return; a
    // right drop takes over the target's position just as exactly.
    const Point home = panel.child("o1").position();
    driver.drag(panel.child("o1"), Point{40, 40});
    EXPECT_EQ(panel.child("o1").position(), home);
    driver.drag(panel.child("o1"), panel.child("o1Target"));
    EXPECT_EQ(panel.child("o1").position(), panel.child("o1Target").position());
    EXPECT_EQ(heard("Ding2"), 1);
    solve(driver, panel);
    EXPECT_TRUE(panel.child("finalAnimation").visible() && !panel.child("incompletePiece").visible());
}

TEST(AdventureArt, WithoutItsClipsLeavesTheGame) {
    for (const auto make : {adventure::makeDadevEvozezured, adventure::makeSpace, adventure::makeZorirUzev}) {
        Bench bench;
        bool left = false;
        const auto game = make(bench.scope);
        // Has to be set before setHome, because the missing clips are noticed in there and the
        // game leaves at once.
        game->leave = [&] { left = true; };
        game->setHome(bench.show(block({0, 0, 10, 10})), {});
        EXPECT_TRUE(left);
        // The game was declared after the bench and would be destroyed first, so the scope is
        // closed by hand while the game still exists.
        bench.scope.close();
    }
}

// Three tiles of 700 make 2100, so while one is passing out the other two still cover 1400 of the
// 1280 needed.
TEST(ScrollingRow, CoversTheScreenLapAfterLapInBothDirections) {
    for (const double heading : {-1, 1}) {
        Bench bench;
        const double edge = heading < 0 ? 0 : 1280;
        std::vector<Clip> tiles;
        // The origin lies on the edge a tile leads away from: its left side when moving left from
        // 0, its right side when moving right from 1280.
        for (int i = 0; i < 3; ++i) tiles.push_back(bench.show(block({heading < 0 ? 0.0 : -700.0, 0, 700, 100})));
        strip::ScrollingRow row(tiles, strip::ScrollingRow::tiles(heading * 21.6, edge));
        row.layOutFrom(edge);
        for (int frame = 0; frame < 400; ++frame) {
            row.advance();
            for (double x = 1; x < 1280; x += 7)
                ASSERT_TRUE(std::ranges::any_of(tiles, [&](const Clip& tile) {
                    return tile.bounds().contains({x, 50});
                })) << frame;
        }
    }
}

TEST(ScrollingRow, AClipThatDropsFirstLeavesForGood) {
    Bench bench;
    std::vector<Clip> clips;
    for (int i = 0; i < 3; ++i) clips.push_back(bench.show(block({0, 0, 700, 100})));
    auto options = strip::ScrollingRow::tiles(-21.6, 0);
    options.dropsFirst = true;
    strip::ScrollingRow row(clips, options);
    row.layOutFrom(0);
    Clip left;
    // An empty clip means that nothing left in this step, so the loop stops at the first one that
    // did.
    for (int frame = 0; frame < 400 && !left; ++frame) left = row.advance();
    ASSERT_EQ(left, clips[0]);
    const double x = clips[0].x();
    // A tile that had merely gone to the back of the row would be carried along in these steps.
    for (int frame = 0; frame < 400; ++frame) row.advance();
    EXPECT_EQ(clips[0].x(), x);
}

} // namespace
} // namespace wt::test
