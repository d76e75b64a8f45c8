/*
 * Lays out picture cards in two rows, with each figure once above and once below. A table gives
 * the figures and the order of the lower row, and one loop turns each entry into an activity with
 * an icon and a function that builds the board. The two cards of a pair share the number in their
 * names, as in `obj1_1` and `obj1_2`, wherever they lie.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

constexpr Rect cardBox = Rect::around({}, 226, 250);

Shape cardFace(const char* name) { return panel(cardBox, palette::purple).add(figure(name, 170)); }

/// Face up, since the second card of a try never plays. Once chosen, it glows and wiggles.
Movie card(const char* name) {
    // Frame 1 holds the bare card. Glow and sway begin at frame 2 and the loop returns there, so a
    // chosen card does not flash back to its plain look.
    Movie movie(30);
    movie.add(Shape().box(cardBox.grown(16), palette::yellow, 40)).span(2, 30);
    gesture(movie.add(cardFace(name)), Gesture::Sway, 2, 30);
    return movie.loopAt(30, 2);
}

} // namespace

Activities matchPairsActivities() {
    struct Row {
        const char* name;
        Scenery scenery;
        std::vector<const char*> figures;
        // A permutation of the indexes of `figures`, and as long. With {2, 0, 1} the rabbit lies
        // under the dog; no index stands in its own place, so partners are never in one column.
        std::vector<int> lowerRow; ///< the order of the partners
    };
    const Row rows[] = {
        {"matchPets", Scenery::Room, {"dog-face", "cat-face", "rabbit-face"}, {2, 0, 1}},
        {"matchVehicles", Scenery::Town, {"bus", "fire-engine", "tractor", "sailboat"}, {2, 3, 1, 0}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const int pairs = int(row.figures.size());
        const auto mainAct = [row, pairs] {
            Movie area = playArea();
            const auto cell = [pairs](int index) {
                // Four cards 256 apart take 3 * 256 + 226 = 994 units; at 300 they would take
                // 1126.
                return gridCell(index, pairs, 2, {pairs > 3 ? 256.0 : 300.0, 290});
            };
            for (int i = 0; i < 2 * pairs; ++i) area.add(doneStar(150)).at(cell(i)); // left when its card goes
            for (int i = 0; i < pairs; ++i) {
                area.add(card(row.figures[i]), numbered("obj", i + 1, "_1")).at(cell(i));
                // The number follows the figure, not the column: for the first column of the pets
                // this is `obj3_2`.
                area.add(card(row.figures[row.lowerRow[i]]), numbered("obj", row.lowerRow[i] + 1, "_2"))
                    .at(cell(pairs + i));
            }
            markHandPath(area, cell(0));
            return area;
        };
        const auto icon = [first = row.figures.front()] {
            return Shape().add(cardFace(first), {-110, 0}, 1, -8).add(cardFace(first), {110, 0}, 1, 8);
        };
        activities.push_back({.name = row.name,
                              .className = "MatchObjects_Act",
                              .number = pairs,
                              .category = Category::Matching,
                              .scenery = row.scenery,
                              .instruction = "Tap two that are the same!",
                              .icon = icon,
                              .mainAct = mainAct,
                              // First card, match, mismatch.
                              .rightSound = "y_activities/Card",
                              .wrongSound = "y_activities/Right",
                              .finalSound = "y_activities/Wrong"});
    }
    return activities;
}

} // namespace wt::content
