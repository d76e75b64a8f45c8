/*
 * Runs the game as a loop: a tap on the home picture opens the world at a random tile, a release
 * over a door leads to the way in, and the mini-game behind it hands control back to the world at
 * the same tile. The frame of `root_` and the two slots change together: `world_` is closed before
 * a visit opens, and `visit_` is closed before the world opens again. A step whose art is not
 * found ends in `leave()`.
 */
#include "gameASFiles/worldwalk/WorldWalk.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Sounds.h"

namespace wt::worldwalk {
namespace {

// Door frames follow in tile order: tile 4 has its mini-game on frame 3 + 4 = 7.
constexpr int worldFrame = 2, firstDoorFrame = 3;

} // namespace

// RandomPlus sorts its two bounds, so 1 and 9 deal the numbers 1 to 9.
WorldWalk::WorldWalk(Scope& scope, Setup setup)
    : scope_(scope), setup_(std::move(setup)), events_(scope, setup_.eventPrefix),
      randomPlusShapes_(scope.random(), 1, 9) {
    // Captures the scope and not `this`, so it does not need the game to exist when the scope
    // ends.
    scope.onEnd([&scope] { scope.sound().stopAll(); });
}

void WorldWalk::setHome(const Clip& root, const Clip& homeButton) {
    root_ = root;
    homeBtnMain_ = homeButton;
    root.gotoAndStop(1);
    const Clip homeScreen = root.need("homeScreen");
    if (!homeScreen) return leave();
    // The setting must match the art: with a height, the picture's origin goes to the screen
    // centre; without one, to the left edge.
    if (setup_.homeHeight) {
        scalingheight(scope_, homeScreen, *setup_.homeHeight);
        homeScreen.moveTo(screenCentre(scope_));
    } else {
        fitAcrossScreen(scope_, homeScreen);
    }
    scope_.onTap(homeScreen, [this] { gotoMain(); });
    playLooping(scope_, setup_.worldMusic);
}

void WorldWalk::gotoMain() {
    homeBtnLocal_ = showAt(scope_, "btnhome", setup_.homeButtonHeight, Point{0.02, 0.02} * scope_.H());
    // Reads `visitedTile_` when the tap comes, so this one button serves every door.
    scope_.onTap(homeBtnLocal_, [this] { fn_goBackToMenu(visitedTile_); });
    setMain(getRandom(scope_.random(), 0, tileCount - 1));
}

void WorldWalk::setMain(int tile) {
    homeBtnLocal_.hide();
    homeBtnMain_.show();
    root_.gotoAndStop(worldFrame);
    if (!TileWorld::complete(root_, setup_.world)) return leave();
    const auto onDoor = [this] {
        // Only scheduled here, so the `stopAll` that follows does not cut the whoosh off.
        scope_.after(500ms, [this] { scope_.play(sharedSound("Sfx/SfxWhooshHit9")); });
        scope_.sound().stopAll();
    };
    world_.open(root_, setup_.world, steering_, tile, onDoor,
                [this](const TileWorld::Entrance& entrance) { goInsideComplete(entrance); });
}

void WorldWalk::goInsideComplete(const TileWorld::Entrance& entrance) {
    const Clip player = root_.child("_player");
    // Taken before the player is moved. With the player at x 600 and the door at x 400 it is true:
    // a player that faces the door gets a negative scale, and without a loading animation it
    // stands 0.2 W right of the centre.
    const bool mirrored = player.x() > entrance.doorPoint.x;
    if (setup_.facesDoor) player.setScaleX(std::abs(player.scaleX()) * (mirrored ? -1 : 1));
    player.gotoAndStop("goInside");
    const Clip animation = player.need(setup_.loadingWidth ? "goInside" : "playerInside");
    if (!animation) return leave();

    if (setup_.loadingWidth) {
        homeBtnMain_.hide();
        scalingwidth(scope_, player, 0.25);
        player.moveTo(entrance.tileCentre);
    } else {
        player.moveTo(screenCentre(scope_) + Point{(mirrored ? 0.2 : -0.2) * scope_.W(), 0});
    }
    // The tile is copied, because `entrance` is a reference that may be gone when the animation
    // ends.
    whenLastFrame(scope_, animation,
                  [this, tile = entrance.tile] { setup_.loadingWidth ? playLoading(tile) : enterMiniGame(tile); });
}

// Needs `loadingWidth` to be set, which `goInsideComplete` checks before it comes here.
void WorldWalk::playLoading(int tile) {
    const Clip player = root_.child("_player");
    player.gotoAndStop("loadingAnim");
    const Clip animation = player.need("loadingAnim");
    if (!animation) return leave();
    scalingwidth(scope_, player, *setup_.loadingWidth);
    player.moveTo(screenCentre(scope_));
    whenLastFrame(scope_, animation, [this, tile] { enterMiniGame(tile); });
}

void WorldWalk::enterMiniGame(int tile) {
    world_.close();
    visitedTile_ = tile;
    homeBtnLocal_.show();
    homeBtnMain_.hide();
    root_.gotoAndStop(firstDoorFrame + tile);
    playLooping(scope_, setup_.doorMusic);
    const Door& door = setup_.doors[tile];
    events_.raise(setup_.doorEvent, door.label);

    DoorVisit& visit = visit_.open(DoorVisit::Game{setup_, root_, homeBtnLocal_, randomPlusShapes_,
                                                   [this, &door] { events_.gameLevelComplete(door.label); },
                                                   [this, tile] { fn_goBackToMenu(tile); }});
    // A visit that does not start leads straight back to the world, though its door event has been
    // raised by then.
    if (!visit.start(door)) fn_goBackToMenu(tile);
}

void WorldWalk::fn_goBackToMenu(int tile) {
    visit_.close();
    // Has to come before the world music starts, or it would silence that too.
    scope_.sound().stopAll();
    playLooping(scope_, setup_.worldMusic);
    setMain(tile);
}

} // namespace wt::worldwalk
