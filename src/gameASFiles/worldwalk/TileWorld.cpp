/*
 * Shows an endless world made of nine tiles, zooms into it, then lets the player steer a character
 * by holding a finger on the screen. Whichever tile the character is over becomes the centre, and
 * the other eight are laid out around it, so there is no edge to reach. While the finger is down
 * the layers scroll and the character drifts towards it; after release the character coasts to a
 * halt. Letting go over a door ends the steering, slides that door to the middle of the screen and
 * reports the arrival.
 */
#include "gameASFiles/worldwalk/TileWorld.h"

#include "gameASFiles/worldwalk/DoorVisit.h"

namespace wt::worldwalk {
namespace {

constexpr double fullZoom = 1.1;
constexpr double parallaxSpacing = 0.999;
constexpr double speedMax = 0.1, acceleration = 0.01, decay = 0.9, slowestCoasting = 0.01;
constexpr double scrollPerFrame = 0.025; // of H, with the finger at an edge
constexpr int hintedZoomIns = 5;

} // namespace

// Places only the centre tile; reposition() then lays the others out from its new position and
// size.
void TileLayer::zoomTo(double width, Point screenCentre) const {
    for (const Clip& each : tiles_) fitWidth(each, width);
    centreTile().moveTo(screenCentre - Point{centreTile().width(), centreTile().height()} * 0.5);
    reposition();
}

void TileLayer::scrollBy(Point step) const {
    for (const Clip& each : tiles_) each.moveBy(step);
}

void TileLayer::centreOn(int index) {
    // Skips the new layout if this tile is already the centre, which is the case in most frames.
    if (std::exchange(centre_, index) != index) reposition();
}

void TileLayer::follow(const Clip& clip) {
    // If the clip touches several tiles the lowest index wins; if it touches none the centre stays
    // as it was.
    for (int index = 0; index < tileCount; ++index)
        if (tile(index).overlaps(clip)) return centreOn(index);
}

void TileLayer::reposition() const {
    // A spacing below 1 lets neighbours overlap slightly: at 0.999, tiles 1000 wide are placed 999
    // apart.
    const Point origin = centreTile().position(), size = Point{centreTile().width(), centreTile().height()} * spacing_;
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column)
            tile((centre_ / 3 + row + 3) % 3 * 3 + (centre_ % 3 + column + 3) % 3)
                .moveTo(origin + Point{column * size.x, row * size.y});
}

bool TileWorld::complete(const Clip& root, const WorldSetup& setup) {
    return root.needAll(numberedNames("_bg", tileCount, "/hitarea")) &&
           root.needAll({"_player/playerHitarea", "feedArrow"}) &&
           (!setup.parallax || root.needAll(numberedNames("_bg", tileCount, "_"))) &&
           (!setup.fingerArea || root.need("playerBox"));
}

TileWorld::TileWorld(Scope& scope, const Clip& root, const WorldSetup& setup, Steering& steering, int startTile,
                     Action onDoor, std::function<void(const Entrance&)> onArrived)
    : scope_(scope), root_(root), player_(root.child("_player")),
      fingerArea_(setup.fingerArea ? root.child("playerBox") : root), setup_(setup), steering_(steering),
      onDoor_(std::move(onDoor)), onArrived_(std::move(onArrived)), zoomIndex_(setup.startZoom) {
    // The tiles with the doors have to be the first layer: the zoom and the door test use front(),
    // and scrolling slows down from the first layer on.
    layers_.emplace_back(numberedChildren(root, "_bg", tileCount), setup.spacing, startTile);
    if (setup.parallax) layers_.emplace_back(numberedChildren(root, "_bg", tileCount, "_"), parallaxSpacing, startTile);
    if (setup.fingerArea) {
        fingerArea_.moveTo(screenCentre(scope));
        fingerArea_.setWidth(setup.fingerArea->x * scope.W());
        fingerArea_.setHeight(setup.fingerArea->y * scope.H());
    }
    player_.gotoAndStop(1);
    applyZoom();
    scope.after(setup.zoomDelay, [this] { scope_.everyFrame([this] { fn_zoom(); }, "fn_zoom"); });
}

void TileWorld::applyZoom() {
    for (const TileLayer& layer : layers_) layer.zoomTo(zoomIndex_ * scope_.W(), screenCentre(scope_));
    // The character grows in proportion to the tiles: at a zoom of 0.4 and a final height of 0.45
    // it is 0.45 * 0.4 / 1.1, about 0.16 of H.
    sizePlayer(setup_.playerHeight * zoomIndex_ / fullZoom);
}

void TileWorld::sizePlayer(double height) const {
    scalingheight(scope_, player_, height);
    player_.moveTo(screenCentre(scope_) - Point{setup_.playerStandsAside ? player_.width() : 0, 0});
}

void TileWorld::fn_zoom() {
    zoomIndex_ += setup_.zoomStep;
    const Clip& centre = layers_.front().centreTile();
    const Point lastPlace = centre.position();
    applyZoom();
    // Until the last step, a character that stands aside goes by where the centre tile lay before this step's
    // centring, with the tile's new size.
    if (setup_.playerStandsAside)
        player_.moveTo(lastPlace + Point{centre.width() / 2 - player_.width(), centre.height() / 2});
    if (zoomIndex_ < fullZoom) return;
    scope_.cancel("fn_zoom");
    // The last step may overshoot the full zoom, so the exact height is set here. This also puts a
    // character that stands aside in its final place.
    sizePlayer(setup_.playerHeight);
    steered_.everyFrame([this] { enterFrameHandler(); }, "steering");
    steered_.onPress(fingerArea_, [this] { onMouseDownHandler(); });
    showHint();
}

void TileWorld::showHint() {
    const Clip arrow = root_.child("feedArrow");
    arrow.gotoAndPlay(1);
    scalingheight(scope_, arrow, 0.1);
    arrow.moveTo({scope_.W() / 2, 0.2 * scope_.H()});
    // The count lives in the Steering object passed in by reference, not in this world. The hint
    // shows for the first five zoom-ins and is mirrored on every second one.
    ++steering_.zoomIns;
    arrow.setScaleX(std::abs(arrow.scaleX()) * (steering_.zoomIns % 2 == 0 ? -1 : 1));
    arrow.setVisible(steering_.zoomIns <= hintedZoomIns);
}

void TileWorld::onMouseDownHandler() {
    // Coasting to a halt cancels this handler, so each press has to start it again.
    steered_.everyFrame([this] { enterFrameHandler(); }, "steering");
    hold_.clear();
    hold_.onRelease(scope_.stage(), [this] {
        hold_.clear();
        held_ = false;
        checkActivityHit();
    });
    if (setup_.fingerArea) {
        // While the finger is outside the area, the character heads for the point where it left;
        // the scrolling still follows the finger itself.
        hold_.on(fingerArea_, Pointer::Out, [this] { steering_.leftAreaAt = scope_.pointer(); });
        hold_.on(fingerArea_, Pointer::Over, [this] { steering_.leftAreaAt.reset(); });
    }
    player_.setScaleX(std::abs(player_.scaleX()));
    held_ = true;
    steering_.leftAreaAt.reset();
    root_.child("feedArrow").hide();
}

void TileWorld::enterFrameHandler() {
    double& speed = steering_.speed;
    if (held_) {
        const Point finger = scope_.pointer(), centre = screenCentre(scope_);
        steering_.destination = {std::trunc(finger.x), std::trunc(finger.y)};
        if (speed < speedMax) speed += acceleration;
        // Runs from 0 at the centre of the screen to the full scroll step at an edge, against the
        // direction of the finger.
        Point step = Point{1 - finger.x / centre.x, 1 - finger.y / centre.y} * (scrollPerFrame * scope_.H());
        // Each further layer gets half the step of the one before, which makes the background seem
        // farther away.
        for (const TileLayer& layer : layers_) layer.scrollBy(std::exchange(step, step * 0.5));
    } else if (speed > slowestCoasting) {
        // From a speed of 0.1 it takes 22 frames to fall below 0.01 and stop.
        speed *= decay;
    } else {
        steered_.cancel("steering");
        speed = 0;
    }
    // Covers a fraction of the remaining distance, so the character slows as it gets near: at
    // speed 0.1 and 200 away it moves 20.
    player_.moveBy((steering_.leftAreaAt.value_or(steering_.destination) - player_.position()) * speed);
    rotatePlayer();
    for (TileLayer& layer : layers_) layer.follow(player_.child("playerHitarea"));
}

void TileWorld::rotatePlayer() const {
    // With the finger down the side follows from where the finger is; after release the character
    // idles facing the way it last flew.
    if (held_) return player_.gotoAndStop(scope_.pointer().x > player_.x() ? "flyRight" : "flyLeft");
    if (player_.label() == "flyRight") player_.gotoAndStop("idleRight");
    if (player_.label() == "flyLeft") player_.gotoAndStop("idleLeft");
}

void TileWorld::checkActivityHit() {
    TileLayer& tiles = layers_.front();
    int index = 0;
    while (index < tileCount && !player_.overlaps(tiles.tile(index).child("hitarea"))) ++index;
    // No door was hit, so the steering stays on and the character coasts.
    if (index == tileCount) return;

    steered_.clear();
    tiles.centreOn(index);
    const Clip tile = tiles.centreTile();
    // Moves the tile by the distance between door and screen centre: with the door at 500, the
    // centre at 400 and the tile at 100, the goal is 0.
    const Point door = tile.toStage(tile.child("hitarea").position()),
                goal = tile.position() - (door - screenCentre(scope_));
    const Entrance entrance{index, door, goal + Point{tile.width(), tile.height()} * 0.5};
    scope_.tween(tile, {.x = goal.x,
                        .y = goal.y,
                        .duration = 250ms,
                        .onStep = [&tiles](double) { tiles.reposition(); },
                        .onEnd = [this, entrance] { onArrived_(entrance); }});
    onDoor_();
}

} // namespace wt::worldwalk
