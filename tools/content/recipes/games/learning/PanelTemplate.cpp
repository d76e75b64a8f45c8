/*
 * Shared parts for the learning games: the framed board on which an activity is built, the start
 * panel, a two-legged character and a balloon. A PanelArt draws its frame and board when
 * constructed, takes pieces placed relative to the board's centre, and gives up its movie through
 * finished, which belongs after the last piece because it lays the stars on top. The standing and
 * the walking character are built from the same leg, trunk and hip positions.
 */
#include "content/recipes/games/learning/PanelTemplate.h"

namespace wt::content::learning {
namespace {

using namespace palette;

constexpr double boardWidth = 760, boardHeight = 570;

// Has an extent but no drawing; it marks out one panel's area by name.
Movie frameBorder(double left) { return Movie().extent({left, 0, PanelArt::width, 800}); }

/// It hangs from the origin.
Shape leg(Color fur) { return Shape().stroke("M0 0V80", fur, 46).oval({-32, 70, 64, 40}, darker(fur, 0.15)); }
// The shirt reaches down to 110 while the legs hang from 88, so the trunk has to be added after
// the legs to cover their tops.
Shape trunk(const Shape& head, Color fur, Color shirt, bool cheering = false) {
    Shape body;
    body.stroke(cheering ? "M-50 0L-90-55M50 0L90-55" : "M-50 0L-84 66M50 0L84 66", fur, 38)
        .box({-62, -34, 124, 144}, shirt, 48);
    return body.add(Shape().blob(starPath(26), white, 3), {0, 46}).add(head.fitted(Rect::around({0, -108}, 190, 180)));
}
constexpr Point hips[] = {{-32, 88}, {32, 88}};

} // namespace

PanelArt::PanelArt(double left, Point boardCentre, Color rim) : centre_(boardCentre + Point{left, 0}) {
    movie.add(frameBorder(left), "frameBorder");
    put(panel(Rect::around({}, boardWidth + 20, boardHeight + 20), rim), {});
}

// Makes a clip with one frame for each look and its origin at the top left corner, while `at`
// still means the centre. Size and touch area come from the first look, so the list must not be
// empty.
void PanelArt::putCornered(const std::vector<Shape>& looks, Point at, std::string_view name) {
    const Rect box = looks.front().bounds();
    Movie clip(int(looks.size()));
    clip.touchArea(Path::rectangle({0, 0, box.width, box.height}));
    // Every look is shifted by the first one's corner, not its own, so a larger later look does
    // not make the clip jump.
    for (int frame = 1; const Shape& look : looks) clip.add(look.moved(box.topLeft() * -1)).only(frame++);
    put(clip, at - Point{box.width, box.height} * 0.5, name);
}

void PanelArt::addJigsaw(Scenery scenery, const Shape& subject, int pieces, int beats) {
    content::addJigsaw(
        movie, Rect::around(centre_, boardWidth - 40, boardHeight - 30), Rect::around(centre_, 300, 330), scenery,
        subject, {.pieces = pieces, .growWhenHeld = false, .finishedName = "finalAnimation", .labelledBeats = beats});
}

Movie PanelArt::finished(Point starsAt) {
    put(starBurst(150), starsAt, "stars").passesInput();
    return movie;
}

Movie startPanel(double left, const Shape& picture) {
    Movie start;
    start.add(frameBorder(left), "frameBorder");
    start.add(picture).at({left + PanelArt::width / 2, 660});
    return start;
}

Shape standingWalker(const Shape& head, Color fur, Color shirt) {
    return Shape().add(leg(fur), hips[0]).add(leg(fur), hips[1]).add(trunk(head, fur, shirt));
}

// Frame 1 holds the walking loop, frame 2 the standing figure, and frames 3 to 48 the cheering
// one, which bounces twice.
Movie walker(const Shape& head, Color fur, Color shirt, const Rect& box) {
    constexpr int stride = 12, frames = 48;
    Movie walking(stride), figure(frames);
    // The legs are half a stride apart: one is raised at frames 1 and 12, the other at 7. The last
    // key repeats the first, so the loop closes without a jerk.
    for (const int side : {0, 1})
        walking.add(leg(fur))
            .at(hips[side])
            .key(1, {.y = side * -30.0})
            .key(stride / 2 + 1, {.y = (1 - side) * -30.0})
            .key(stride, {.y = side * -30.0});
    gesture(walking.add(trunk(head, fur, shirt)), Gesture::Bob, 1, stride, -100);
    figure.extent(box);
    figure.add(walking).at(box.centre()).only(1);
    figure.add(standingWalker(head, fur, shirt)).at(box.centre()).only(2);
    const Shape cheering = Shape().add(leg(fur), hips[0]).add(leg(fur), hips[1]).add(trunk(head, fur, shirt, true));
    gesture(gesture(figure.add(cheering).at(box.centre()).span(3, frames), Gesture::Bounce, 3, 24, 300),
            Gesture::Bounce, 26, frames, 300);
    return figure;
}

Shape balloon(double size, Color color) {
    Shape shape;
    shape.stroke("M0 26q-8 8 0 14t0 10", grey, 2)
        .fill("M0 20L-6 30H6Z", darker(color, 0.15))
        .oval({-31, -50, 62, 74}, color);
    // Drawn 100 units high, from -50 at the top to 50 at the end of the string, so dividing by 100
    // makes `size` the full height.
    return shape.oval({-19, -39, 12, 20}, lighter(color, 0.6)).scaled(size / 100);
}

} // namespace wt::content::learning

namespace wt::content {

void learningGames(Content& content) {
    learning::learningSounds(content);
    learning::streetGame(content);
    learning::numberGame(content);
}

} // namespace wt::content
