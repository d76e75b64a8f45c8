// Scrubbing things clean, and rubbing pictures to life.

#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

// Both are measured from the board's centre. A subject of 540 reaches from -360 to 180 across and
// the tool's disc from 286 to 494, so they stay apart.
constexpr Point toolHome{390, 120}, subjectAt{-90, 0};

Shape splodge(Color color) {
    return Shape()
        .fill("M-52-18C-64-56-18-60-2-44C22-70 66-44 50-12C78 8 56 50 24 40C10 68-40 62-38 32C-74 30-74-8-52-18Z",
              color)
        .circle({66, -46}, 10, color)
        .circle({-62, 54}, 8, color)
        .circle({-14, -14}, 12, lighter(color, 0.2));
}

} // namespace

// `frames` must be at least 2: with just 2 the tool tilts at the second frame, with more it
// wiggles through them all.
Point addRubbingTool(const TapBoard& board, const Shape& tool, const Shape& foam, int frames) {
    Movie source(frames);
    source.touchArea(circlePath({}, 100));
    // Small, or a few sweeps would do all the work.
    source.add(Movie::of(inSquare(foam, 130)), "lather").at({-40, 40});
    const Placed placed = source.add(inSquare(tool, 170));
    frames > 2 ? gesture(placed, Gesture::Wiggle, 1, frames) : placed.key(2, {.rotation = -14});
    // Put apart from the source, so that the disc stays at home when the tool is moved.
    board.put(Shape().circle({}, 104, white.withAlpha(0.6)), toolHome);
    board.put(source, toolHome, "_source");
    return toolHome;
}

void addDirtyPicture(const TapBoard& board, const Shape& subject, Color dirt) {
    // One point for each of `dirtPatches`, which is also the activity's number. If that grows
    // without new points here, the extra patches all land on the subject's origin.
    constexpr Point patches[dirtPatches] = {{-130, -50}, {0, -80},  {140, -60}, {-120, 70},
                                            {-10, 20},   {110, 40}, {10, 130},  {160, 130}};
    board.put(inSquare(subject, 540), subjectAt);
    // A patch and its drip share a number, so `n` may go up only after both are named. It also
    // turns the splodge: 70 degrees for the first and 140 for the second, with no two alike.
    for (int n = 1; const Point& patch : patches) {
        board.put(Movie::of(splodge(dirt).scaled(0.72).turned(n * 70)), subjectAt + patch, numbered("_target", n));
        Movie drip(16);
        // Falls 150 units while it fades, and stops on the last frame so as not to fall again.
        drip.add(Shape().circle({}, 13, dirt)).key(1, {}, Blend::In).key(16, {.y = 150, .alpha = 0});
        board.put(drip.stopAt(16), subjectAt + patch + Point{-30, 50}, numbered("_fall", n++));
    }
}

Point addSponge(const TapBoard& board) {
    Movie shine;
    for (const Point at : {Point{-210, -150}, Point{190, -110}, Point{20, 130}})
        shine.add(looping(figure("sparkles", 130), Gesture::Pop, 20 + int(at.x) / 50)).at(at);
    board.put(shine, subjectAt, "final");
    Shape suds = Shape().circle({}, 70, white);
    for (int i = 0; i < 11; ++i) {
        // Turns a point 80 below the middle by 33 degrees a time, so eleven bubbles close the
        // ring. Their radii run through 26, 32 and 38, each with a white disc 4 smaller on top
        // that leaves a tinted rim.
        const Point at = Matrix::placing({}, 1, 1, i * 33).apply(Point{0, 80});
        suds.circle(at, 26 + i % 3 * 6, lighter(water, 0.55)).circle(at, 22 + i % 3 * 6, white);
    }
    return addRubbingTool(board, figure("sponge", 100), suds, 14);
}

// Progress is the frame: rubbing that advances the movie changes size and opacity evenly, as both
// keys are linear. The picture fills all frames but the last.
void addRubbedPictures(const TapBoard& board, const NamedPicture& subject, int count, bool dwindle) {
    constexpr int frames = 36;
    Movie picture(frames);
    picture.add(Shape().circle({}, 126, white.withAlpha(0.55)));
    const Shape shown = inSquare(subject.picture, 240);
    const Pose faint{.scaleX = 0.45, .scaleY = 0.45, .alpha = 0.6};
    picture.add(shown)
        .span(1, frames - 1)
        .key(1, dwindle ? Pose{} : faint, Blend::Linear)
        .key(frames, dwindle ? faint : Pose{});
    // Takes over on the last frame alone, as a star if the picture dwindled away, or as the full
    // picture with a small star in its corner.
    picture.add(bobbing(dwindle ? doneStar(170) : Shape(shown).add(doneStar(70), {96, -96}))).only(frames);
    picture.label(frames - 1, "PS_" + subject.word);
    for (int i = 0; i < count; ++i)
        board.put(picture, gridCell(i, count, 1, {236, 0}) + Point{-120, i % 2 ? -130.0 : 130.0},
                  numbered("_target", i + 1));
}

Activities scrubActivities() {
    struct Row {
        const char *name, *figure;
        Scenery scenery;
    };
    Activities activities;
    for (const Row& row : {Row{"washThePig", "pig", Scenery::Farm}, Row{"washTheBus", "oncoming-bus", Scenery::Town}}) {
        const auto mainAct = [row] {
            // Leaving the play area ends a stroke, so it reaches across the widest screen.
            Movie area = playArea();
            area.touchArea(Path::rectangle(Rect::around({}, 1920, playBox.height)));
            // The board refers to `area` and must not outlive it.
            const TapBoard board{area, {0, 40}};
            addDirtyPicture(board, figure(row.figure, 100), brown);
            // The sponge comes after the mud, so it lies on top. `addSponge` gives a point
            // relative to the board, while the hand path is in the area's units: from (390, 160)
            // to (-90, 40).
            markHandPath(area, board.centre + addSponge(board), board.centre + subjectAt);
            return area;
        };
        activities.push_back(
            {.name = row.name,
             .className = "BrushThrough_Act",
             .number = dirtPatches,
             .category = Category::DressingUp,
             .scenery = row.scenery,
             .instruction = "Rub off all the mud!",
             .dragHand = true,
             .icon =
                 [row] {
                     return figure(row.figure, 220).add(splodge(brown), {}, 0.6).add(figure("sponge", 110), {110, 60});
                 },
             .mainAct = mainAct,
             .rightSound = "y_activities/Brush"});
    }
    return activities;
}

} // namespace wt::content
