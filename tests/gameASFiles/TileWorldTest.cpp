#include "gameASFiles/worldwalk/TileWorld.h"

#include "support/Bench.h"

namespace wt::test {
namespace {

using worldwalk::TileWorld;

/// Nine tiles of 1000 by 750 whose doors lie where the test puts them, and a small character.
struct TileWorlds : ::testing::Test, Bench {
    Clip worldWith(const std::array<Point, 9>& doors) {
        Movie art;
        for (int n = 1; n <= 9; ++n) {
            Movie tile;
            tile.add(block({0, 0, 1000, 750}, 0x88CC88));
            tile.add(Movie::of(block({0, 0, 50, 50}, 0x884422)), "hitarea").at(doors[n - 1]);
            art.add(tile, "_bg" + std::to_string(n));
        }
        Movie player(4);
        for (int frame = 1; const char* label : {"idleLeft", "idleRight", "flyLeft", "flyRight"})
            player.label(frame++, label);
        player.add(Movie::of(block({0, 0, 40, 40}, 0x2244CC)), "playerHitarea");
        art.add(player, "_player");
        art.add(block({0, 0, 20, 20}), "feedArrow");
        return show(art);
    }

    worldwalk::WorldSetup setup{.startZoom = 1.1, .playerHeight = 0.1, .parallax = false};
    worldwalk::Steering steering;
    std::optional<TileWorld::Entrance> entered;
};

TEST_F(TileWorlds, ADoorFoundOnANeighbouringTileSlidesItsOwnTileToTheCentre) {
    // The door of the second tile lies at its left edge; that of the first is far from the character.
    std::array<Point, 9> doors;
    doors.fill({500, 50});
    doors[1] = {5, 370};
    const Clip root = worldWith(doors);
    TileWorld world(
        scope, root, setup, steering, 0, [] {}, [&](const TileWorld::Entrance& entrance) { entered = entrance; });
    wait(1s);

    const Clip first = root.child("_bg1"), second = root.child("_bg2");
    ASSERT_LT(first.x(), 640);
    ASSERT_GT(second.x(), 1280);
    // Across the seam: on the first tile, and over the door of the second.
    root.child("_player").moveTo({second.x() - 20, 360});
    tick();
    const Point before = second.position();
    tap({100, 100});
    EXPECT_EQ(second.position(), before) << "the door's tile stays where it was";

    wait(1s);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->tile, 1);
    const Point door = second.child("hitarea").stageBounds().topLeft();
    EXPECT_NEAR(door.x, 640, 1);
    EXPECT_NEAR(door.y, 360, 1);
}

TEST_F(TileWorlds, ACharacterStandingAsideGoesByTheCentreTileOfTheStepBeforeUntilTheZoomEnds) {
    setup = {.startZoom = 0.4, .playerHeight = 0.45, .playerStandsAside = true, .spacing = 1, .parallax = false};
    const Clip root = worldWith({});
    TileWorld world(
        scope, root, setup, steering, 4, [] {}, [](const TileWorld::Entrance&) {});
    const Clip player = root.child("_player"), centre = root.child("_bg5");
    const double W = scope.W(), H = scope.H();
    wait(500ms);
    ASSERT_GT(centre.width(), 0.42 * W);
    ASSERT_LT(centre.width(), 1.05 * W);
    // Each step widens the tiles by 0.01 W before they are centred again: half of that is where the character lags.
    EXPECT_NEAR(player.x(), W / 2 + 0.005 * W - player.width(), 0.01);
    EXPECT_NEAR(player.y(), H / 2 + 0.005 * W * 0.75, 0.01);
    wait(4s);
    EXPECT_NEAR(player.x(), W / 2 - player.width(), 0.01) << "the last step places it by the centred tile";
    EXPECT_NEAR(player.y(), H / 2, 0.01);
}

} // namespace
} // namespace wt::test
