// Dot to dot, and tracing: a figure's outline is drawn, and the figure appears.

#include "content/art/Characters.h"
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

// A figure to be drawn. Its corners are in drawing order and become the numbered dots or the check
// points; the hint's hand goes from the first to the second, so there must be at least two.
struct Outline {
    const char* name;
    std::vector<Point> corners;
    Color color;
    Point face;
    bool round = false; ///< the circle through its corners

    // A round outline takes its radius from the first corner alone, so all corners must lie
    // equally far from the origin for the check points to fall on the line.
    Path path() const { return round ? circlePath({}, distance({}, corners[0])) : Path::polyline(corners).close(); }
    Shape picture() const {
        // The wider white blob lies under the coloured one and shows as a rim.
        return Shape().blob(path(), white, 26).blob(path(), color, 16).add(smilingFace(220), face);
    }
};

/// Clockwise from the top, with the two radii in turn.
std::vector<Point> ring(int count, double radius, double innerRadius) {
    // Even places take the outer radius and odd ones the inner, so a star needs an even count.
    // With 10 corners the step is 36 degrees: the first is at (0, -310), the next is 160 from the
    // middle. Equal radii give points on a circle.
    std::vector<Point> corners;
    for (int i = 0; i < count; ++i)
        corners.push_back(
            Matrix::placing({}, 1, 1, 360.0 * i / count).apply(Point{0, -(i % 2 ? innerRadius : radius)}));
    return corners;
}

Movie board(Color rim, Color fill) {
    Movie area = playArea();
    area.add(panel(Rect::around({}, 810, 770), rim, fill));
    return area;
}

Movie livePicture(const Outline& outline) { return bobbing(outline.picture(), 20, 400); }

Shape dot(int number) {
    // Numbers 2 and 9 take the colour of index 0 instead of their own.
    return Shape()
        .circle({}, 50, white)
        .circle({}, 44, brightColor(number % 7 == 2 ? 0 : number))
        .add(lettering(std::to_string(number), 60, white));
}

// Adds the finished figure first, below the dots, and lets it pass input on so that it cannot take
// their touches.
Movie dotArea(const Outline& outline) {
    Movie area = board(yellow, night);
    area.add(livePicture(outline), "real").passesInput();
    for (int n = 1; const Point& corner : outline.corners) {
        Movie blink(20);
        // Larger than the disc of radius 50, so a touch slightly beside the dot still counts.
        blink.touchArea(circlePath({}, 66));
        gesture(blink.add(dot(n)), Gesture::Pop, 1, 20);
        area.add(blink, numbered("btn", n++)).at(corner);
    }
    markHandPath(area, outline.corners[0], outline.corners[1]);
    // The sounds of the number words are declared for the area as a whole, not for each dot.
    return area.needs(numberWordSounds());
}

// Lays a broad track, a thin white guide line on its middle, a start marker and a star at each
// corner. All follow the same outline, so changing its corners moves them together.
Movie traceArea(const Outline& outline) {
    // Wide enough for a small hand, and for a fast pointer not to jump over a marker.
    constexpr double trackWidth = 170;
    // The touch circle has a radius of 102 against half a track of 85, so it spans the track's
    // full width at a corner.
    const auto marker = [](const Shape& look) { return Movie::of(look).touchArea(circlePath({}, trackWidth * 0.6)); };
    Movie area = board(teal, cream);
    area.add(Movie::of(Shape().stroke(outline.path(), lighter(purple, 0.5), trackWidth)), "path");
    area.add(Movie::of(Shape().stroke(outline.path(), white, 10).add(smilingFace(130), outline.face)), "outline");
    area.add(marker(Shape().circle({}, 44, white).circle({}, 35, green)), "startPoint").at({-460, -100});
    // Numbered in corner order from `_chk1`, the same direction in which the hand sets out.
    for (int n = 1; const Point& corner : outline.corners)
        area.add(marker(doneStar(84)), numbered("_chk", n++)).at(corner);
    // Added last, so it covers the track and the stars, whereas in dotArea the dots stay on top.
    area.add(livePicture(outline), "real");
    markHandPath(area, outline.corners[0], outline.corners[1]);
    return area;
}

} // namespace

Activities dotToDotActivities() {
    const Outline outlines[] = {
        {"dotKite", {{0, -300}, {230, -70}, {0, 300}, {-230, -70}}, red, {0, -50}},
        {"dotHouse",
         {{0, -300}, {310, -30}, {190, 50}, {190, 290}, {-190, 290}, {-190, 50}, {-310, -30}},
         orange,
         {0, 60}},
        {"dotStar", ring(10, 310, 160), yellow, {0, 10}},
    };
    Activities activities;
    // Callbacks hold a copy of the outline, corners included, as the table ends with this
    // function.
    for (const Outline& outline : outlines) {
        const auto icon = [outline] {
            Shape dotted = outline.picture();
            for (int n = 1; const Point& corner : outline.corners) dotted.add(dot(n++), corner, 1.2);
            return dotted;
        };
        // The number of corners also picks the category: the star with its 10 dots counts as
        // Counting, the kite with 4 and the house with 7 as Drawing.
        activities.push_back({.name = outline.name,
                              .className = "DotToDot_Act",
                              .number = int(outline.corners.size()),
                              .category = outline.corners.size() == 10 ? Category::Counting : Category::Drawing,
                              .scenery = Scenery::Room,
                              .instruction = "Join the dots!",
                              .dragHand = true,
                              .icon = icon,
                              .mainAct = [outline] { return dotArea(outline); },
                              .finalSound = "Sfx/Sparkle"});
    }
    return activities;
}

Activities traceActivities() {
    // The circle gets 8 corners, 45 degrees apart, which serve only as check points and to set its
    // radius; the other two are drawn straight from corner to corner.
    const Outline outlines[] = {
        {"traceCircle", ring(8, 250, 250), orange, {}, true},
        {"traceTriangle", {{0, -260}, {290, 250}, {-290, 250}}, green, {0, 80}},
        {"traceSquare", {{-250, -250}, {250, -250}, {250, 250}, {-250, 250}}, blue, {}},
    };
    Activities activities;
    // `number` is the count of check points that traceArea places, since both come from `corners`.
    for (const Outline& outline : outlines)
        activities.push_back({.name = outline.name,
                              .className = "TraceTheLine_Act",
                              .number = int(outline.corners.size()),
                              .category = Category::Drawing,
                              .scenery = Scenery::Meadow,
                              .instruction = "Slide your finger all the way around!",
                              .dragHand = true,
                              .icon =
                                  [outline] {
                                      return outline.picture().add(figure("pencil", 330), {290, -40});
                                  },
                              .mainAct = [outline] { return traceArea(outline); },
                              .rightSound = "y_activities/Trace"});
    return activities;
}

} // namespace wt::content
