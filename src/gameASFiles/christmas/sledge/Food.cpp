/*
 * Moves food round a cycle: from the hidden pool to an egg ahead of the screen, then hatched and
 * draggable, eaten or passed by, and back to the pool once it has scrolled off. A drag marks its
 * piece as held in the shared road, and until the drop that piece neither sinks nor is taken out
 * by scrolling.
 */
#include "gameASFiles/christmas/sledge/Food.h"

#include "gameASFiles/christmas/ChristmasGame.h"

namespace wt::christmas::sledge {
namespace {

constexpr std::size_t mostByRoad = 4;
/// As shares of H: how far it sinks in a frame, and to where.
constexpr double altspeed = 0.05, restingY = 0.9;

} // namespace

Food::Food(Road& road, const Characters& characters)
    : road_(road), characters_(characters),
      drag_(scope_, {.onPickUp = [this](const Clip& food) { road_.toFront(road_.held = food); },
                     .onDrop = [this](const Held& held) { foodStopDrag(held.piece); }}) {}

void Food::bind(const Clip& root) {
    for (const Clip& food : shuffled(scope_.random(), findNumbered(root, "food"))) {
        backToEgg(food);
        scalingheight(scope_, food, 0.2);
        food.hide();
        unUseFood_.push_back(food);
    }
}

void Food::spawn() {
    if (road_.useFood.size() >= mostByRoad || unUseFood_.empty()) return;
    const Clip food = road_.useFood.emplace_back(takeFrom(unUseFood_));
    road_.layEgg(food);
    road_.toFront(food);
    // The new piece is already counted, so the reach grows with each one: the first lands between
    // 4/3 W and 5/3 W, the fourth between 7/3 W and 11/3 W, before makeRoom shifts it.
    const double W = scope_.W(), reach = double(road_.useFood.size()) * W / 3;
    food.moveTo({randomRange(scope_.random(), W + reach, W + 2 * reach), road_.anyGroundY()});
    road_.makeRoom(food, road_.useChar, road_.useFood);
}

void Food::step() {
    for (const Clip& food : road_.useFood) {
        if (road_.hatches(food)) {
            food.gotoAndStop("idle");
            drag_.arm(food);
        }
        // An eaten piece is hidden but stays in useFood until it scrolls off, so it still counts
        // towards the limit.
        if (food.label() == "eating" && food.child("food").onLastFrame()) {
            food.gotoAndStop("idle");
            food.hide();
        }
        // The last move may overshoot: a piece at 0.82 H goes to 0.87 H and comes to rest at 0.92
        // H.
        if (food.label() != "eating" && food != road_.held && food.y() < restingY * scope_.H())
            food.moveBy({0, altspeed * scope_.H()});
    }
}

void Food::scroll(double step) {
    for (const Clip& food : road_.scroll(road_.useFood, step)) {
        food.gotoAndStop("idle");
        drag_.disarm(food);
        unUseFood_.push_back(food);
    }
}

void Food::foodStopDrag(const Clip& food) {
    road_.held = {};
    // The first mouth touched takes the piece. If there is none, the piece is no longer held and
    // sinks again.
    for (const Clip& eater : characters_.everyone()) {
        const Clip mouth = eater.need("eat");
        if (!food.overlaps(mouth)) continue;
        scope_.play(sharedSound("eating/Chew1"));
        food.moveTo(mouth.toStage({}));
        Characters::act(eater, "eating");
        drag_.disarm(food);
        food.gotoAndStop("eating");
        return food.need("food").play();
    }
}

} // namespace wt::christmas::sledge
