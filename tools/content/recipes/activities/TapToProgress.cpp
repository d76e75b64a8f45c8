/*
 * Builds games in which a thing changes a step with each tap until it is complete. A table row
 * names the game and supplies a function that makes its object; the loop turns each row into an
 * Activity that sets out count objects side by side. Growing things stop at frames labelled "tap",
 * while the balloon has no such labels and moves by single frames. The main act then labels the
 * last frame of either kind "grown".
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

Shape standing(const char* name, double size) { return onItsFoot(figure(name, size)); }

Movie flowerPot(const char* bloom) {
    // The plant's foot is lifted to -112, inside the rim that reaches from -126 to -84. The rim is
    // drawn after the plant and so hides where the stem ends.
    const auto potted = [](const Shape& plant) {
        return plant.moved({0, -112})
            .blob(outline("M-66-100H66L50-8H-50Z"), 0xE0794A, 8)
            .box({-90, -126, 180, 42}, 0xF0925E, 14);
    };
    return growingThing(
        {potted(standing("seedling", 90)), potted(standing("seedling", 180)), potted(standing(bloom, 300))});
}

/// Without labels: a frame a tap.
Movie balloonToBlowUp() {
    constexpr int frames = 7;
    Movie balloon(frames);
    balloon.touchArea(Path::rectangle({-220, -560, 440, 560}));
    // Linear blending makes all six steps alike: each adds 0.65 / 6 of the full size, about 0.11.
    // The balloon stands on its foot, so it grows upwards.
    balloon.add(standing("balloon", 600)).key(1, {.scaleX = 0.35, .scaleY = 0.35}, Blend::Linear).key(frames, {});
    balloon.add(confetti(Rect::around({0, -250}, 1000, 700), 48)).only(frames);
    return balloon;
}

} // namespace

// Lays the stages end to end on one timeline; there must be at least one. Three stages give 45
// frames with rests at 1, 23 and 45. The stages show on frames 1 to 8, 9 to 30 and 31 to 45, so
// there is neither a gap nor an overlap. The touch area spans the first and last stage, so it
// keeps its size while the thing grows.
Movie growingThing(const std::vector<Shape>& stages) {
    constexpr int stageFrames = 22, change = 8;
    const int last = int(stages.size()) - 1, frames = last * stageFrames + 1;
    Movie thing(frames);
    thing.touchArea(Path::rectangle(stages.back().bounds().united(stages.front().bounds())));
    for (int i = 0; i <= last; ++i) {
        const int rests = i * stageFrames + 1, from = std::max(1, rests - stageFrames + change);
        const Placed stage =
            thing.add(swaying(stages[i])).span(from, std::min(frames, rests + change - 1)).passesInput();
        if (i > 0) {
            gesture(stage, Gesture::Pop, from, rests);
            thing.add(starBurst(170, 14)).at(stages[i].bounds().centre()).span(from, rests - 1).passesInput();
        }
        if (i == last) break;
        // After a rest the old stage shakes for eight frames, and the next one pops up on the
        // frame that follows. The last stage has nothing to turn into, so the loop ends before
        // this.
        gesture(stage, Gesture::Shake, rests, rests + change - 1);
        thing.label(rests, "tap");
    }
    return thing;
}

Activities tapToProgressActivities() {
    struct Row {
        const char *name, *instruction, *icon;
        Scenery scenery;
        int count;
        Movie (*object)(int index);
    };
    // The object functions capture nothing, as they must to convert to plain function pointers. A
    // row's count also bounds the index it passes, so a fourth flower pot needs a fourth bloom in
    // the array.
    constexpr Row rows[] = {
        {"growTheFlowers", "Tap to make them grow!", "sunflower", Scenery::Meadow, 3,
         [](int i) {
             return flowerPot(std::array{"tulip", "sunflower", "rose"}[i]);
         }},
        {"hatchAndGrow", "Tap the egg!", "hatching-chick", Scenery::Farm, 1,
         [](int) {
             return growingThing({standing("egg", 260), standing("hatching-chick", 320),
                                  standing("front-facing-baby-chick", 380), standing("rooster", 500)});
         }},
        {"blowUpTheBalloon", "Tap to blow up the balloon!", "balloon", Scenery::Town, 1,
         [](int) { return balloonToBlowUp(); }},
    };
    Activities activities;
    for (const Row& row : rows) {
        // The row is copied, since the activities are returned while the table is local to this
        // function; a reference would dangle.
        const auto mainAct = [row] {
            Movie area = playArea();
            for (int i = 0; i < row.count; ++i) {
                // With one label more than it has stops, home and skip stay until its last tap.
                Movie object = row.object(i);
                area.add(object.label(object.frames(), "grown"), numbered("obj", i + 1))
                    .at(gridCell(i, row.count, 1, {320, 0}) + Point{0, 270});
            }
            // Objects stand with their foot at 270, so the hand aims 110 above that, at the body
            // of the first one.
            markHandPath(area, gridCell(0, row.count, 1, {320, 0}) + Point{0, 160});
            return area;
        };
        activities.push_back({.name = row.name,
                              .className = "TapToProgress_Act",
                              .number = row.count,
                              .category = Category::Tapping,
                              .scenery = row.scenery,
                              .instruction = row.instruction,
                              .icon =
                                  [row] {
                                      return figure(row.icon, 200).add(pointingHand(110), {60, 10});
                                  },
                              .mainAct = mainAct,
                              .rightSound = "y_activities/Grow",
                              .finalSound = "y_activities/Right"});
    }
    return activities;
}

} // namespace wt::content
