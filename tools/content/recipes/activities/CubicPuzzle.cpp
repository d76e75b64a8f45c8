/*
 * Builds puzzles of square tiles, two rows high, that are tapped to turn them. `Row` holds the
 * whole geometry, from which the board and the icon both take their tiles, so they cannot differ
 * in how the picture is cut. The tiles are added upright, each in its own cell.
 */
#include "content/recipes/activities/JigsawBoard.h"
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

struct Row {
    const char *name, *figure;
    int columns;
    Scenery picture, background;

    // Two columns give a frame of 620 by 620, three give 810 by 540.
    double side() const { return columns == 2 ? 310 : 270; }
    Rect frame() const { return Rect::around({}, side() * columns, side() * 2); }
    Point cell(int index) const { return gridCell(index, columns, 2, {side(), side()}); }
    /// Centred. It is a hair too large, so that no seam shows in the finished picture.
    Shape tile(int index) const {
        // The picture is drawn larger than the frame so that the outer tiles have something to
        // show in their extra edge. Moving by minus the cell puts the tile's middle at the origin,
        // about which it turns. `content::` is needed because the member `figure` hides the
        // function.
        return puzzlePicture(frame().grown(24), picture, content::figure(figure, 100))
            .moved(cell(index) * -1)
            .cropped(Path::rectangle(Rect::around({}, side() + 2, side() + 2)));
    }
};

Movie tileArea(const Row& row) {
    Movie area = playArea();
    area.add(Shape().box(row.frame().grown(18), palette::white, 24));
    Shape grid;
    for (int i = 0; i < row.columns * 2; ++i) {
        area.add(Movie::of(row.tile(i)), numbered("p", i + 1)).at(row.cell(i));
        // The grid goes over all tiles as one piece and lets taps through to them.
        grid.stroke(Path::rectangle(Rect::around(row.cell(i), row.side(), row.side())), palette::purple, 8);
    }
    area.add(Movie::of(grid), "outline").passesInput();
    markHandPath(area, row.cell(0));
    return area;
}

} // namespace

Activities cubicPuzzleActivities() {
    constexpr Row rows[] = {
        {"turnPanda", "panda", 2, Scenery::Forest, Scenery::Meadow},
        {"turnTrain", "locomotive", 3, Scenery::Farm, Scenery::Sky},
    };
    Activities activities;
    for (const Row& row : rows) {
        const auto icon = [row] {
            Shape tiles;
            // Cells spread by 6 percent leave gaps, and the second tile is tilted to hint at the
            // turning.
            for (int i = 0; i < row.columns * 2; ++i) tiles.add(row.tile(i), row.cell(i) * 1.06, 1, i == 1 ? 25 : 0);
            return tiles;
        };
        activities.push_back({.name = row.name,
                              .className = "CubicPuzzle_Act",
                              .number = row.columns * 2,
                              .category = Category::Puzzles,
                              .scenery = row.background,
                              .instruction = "Tap the tiles to turn them!",
                              .icon = icon,
                              .mainAct = [row] { return tileArea(row); },
                              .rightSound = "y_activities/Turn"});
    }
    return activities;
}

} // namespace wt::content
