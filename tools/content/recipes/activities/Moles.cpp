/*
 * Builds boards on which figures pop out of holes in a hill. `whackActivities` turns two table
 * rows into activities, whose boards come from `addMoles`: first the ground, then for each place a
 * hole, a popping figure and the burst for a hit. Figure and burst share a position and a number,
 * as in `mole1` and `whack1`.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr double moleSize = 190;

Shape hole() {
    return Shape()
        .oval(Rect::around({0, 4}, 264, 84), lighter(brown, 0.2))
        .oval(Rect::around({}, 216, 56), darker(brown, 0.7));
}

/// Its origin is the middle of the figure when that is up.
Movie popping(const Shape& mole) {
    constexpr int frames = 64;
    // Scaling is about the middle of the figure, so moving it down by half its size, 95, flattens
    // it onto the line where its foot stands.
    const Pose down{.y = moleSize / 2, .scaleX = 0.4, .scaleY = 0};
    Movie pop(frames);
    pop.touchArea(Path::rectangle(Rect::around({0, 10}, 230, moleSize + 40)));
    // Shoots up 14 units too far by frame 7, settles by 11, wiggles from 20 to 48, and sinks from
    // 57 to 64 into the pose of frame 1.
    const Placed up = pop.add(inSquare(mole, moleSize)).key(1, down, Blend::Out).key(7, {.y = -14}).key(11, {});
    gesture(up, Gesture::Wiggle, 20, 48).key(frames - 7, {}, Blend::In).key(frames, down);
    return pop;
}

} // namespace

Point addMoles(const TapBoard& board, const Shape& mole, int count, Scenery scenery) {
    const Color ground = scenery == Scenery::Beach ? sand : scenery == Scenery::Night ? grey : grass;
    board.put(Shape().gradient(outline("M-800 310C-640-40-440-110 0-110S640-40 800 310Z"), lighter(ground, 0.3),
                               darker(ground, 0.06)),
              {});

    Movie splash(40);
    splash.add(starBurst(130)).span(1, 15);
    gesture(splash.add(doneStar(150)), Gesture::Pop, 1, 18);
    splash.label(20, "stop");

    // An odd one goes to the front: five give three in front and two behind, which then stand in
    // the gaps at -165 and 165. The back row is put first, so the front row overlaps it.
    const int inFront = (count + 1) / 2, behind = count - inFront;
    for (int i = 0; i < count; ++i) {
        const Point at = i < behind ? gridCell(i, behind, 1, {330, 0}) + Point{0, -110}
                                    : gridCell(i - behind, inFront, 1, {330, 0}) + Point{0, 140};
        // The middle of the hole is 89 below the figure's, 6 above its foot, so the figure seems
        // to stand inside.
        board.put(hole(), at + Point{0, moleSize / 2 - 6});
        board.put(popping(mole), at, numbered("mole", i + 1));
        // Lies over the figure, so it must let taps through.
        board.put(splash, at, numbered("whack", i + 1)).passesInput();
    }
    return {};
}

Activities whackActivities() {
    struct Row {
        const char *name, *figure;
        int count;
        Scenery scenery;
    };
    Activities activities;
    for (const Row& row :
         {Row{"popUpHamsters", "hamster", 5, Scenery::Meadow}, Row{"popUpCrabs", "crab", 6, Scenery::Beach}})
        activities.push_back(
            {.name = row.name,
             .className = "WhackAMole_Act",
             .number = row.count,
             .category = Category::Tapping,
             .scenery = row.scenery,
             .instruction = "Tap them when they pop up!",
             .icon =
                 [row] {
                     return hole().add(figure(row.figure, 180), {0, -76});
                 },
             .mainAct =
                 [row] {
                     Movie area = playArea();
                     // The 100 has no effect on the board, since `popping` fits the figure to
                     // `moleSize`.
                     markHandPath(area, addMoles({area, {0, 90}}, figure(row.figure, 100), row.count, row.scenery));
                     return area;
                 },
             .rightSound = "y_activities/Whack"});
    return activities;
}

} // namespace wt::content
