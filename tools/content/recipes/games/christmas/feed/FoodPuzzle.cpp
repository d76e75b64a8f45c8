/*
 * Cuts a food on its card into jigsaw pieces and lays out the targets, a faint picture of the
 * whole and the waiting pieces on a board. The same cut is made twice, once with the picture and
 * once plain, so piece and target of one number match. finishedFood() makes the whole food that
 * can be picked up.
 */
#include "content/art/Jigsaw.h"
#include "content/recipes/games/christmas/feed/FeedTemplate.h"

namespace wt::content::christmas {
namespace {

double radiusOf(const Shape& food) { return std::max(food.bounds().width, food.bounds().height) / 2; }

} // namespace

void addFoodPuzzle(Movie& board, const FoodPuzzle& puzzle) {
    // On the card, the food's corners just reach the rim.
    constexpr double inset = 0.76;
    const double radius = radiusOf(puzzle.food);
    const Path disc = circlePath({}, radius);
    const Shape card = Shape().fill(disc, darker(puzzle.card, 0.1)).circle({}, radius - 9, lighter(puzzle.card, 0.55));
    const auto pieces = jigsawPieces(Shape(card).add(puzzle.food, {}, inset), puzzle.pieces);
    const auto outlines = jigsawPieces(Shape().fill(disc, lighter(palette::purple, 0.72)), puzzle.pieces);

    for (int i = 0; i < puzzle.pieces; ++i)
        board.add(Movie::of(outlines[i].centred()), numbered(puzzle.piecePrefix, i + 1, "Target"))
            .at(puzzle.centre + outlines[i].bounds().centre());
    board.add(Movie::of(puzzle.food), puzzle.unfinishedName).at(puzzle.centre).scale(inset).alpha(0.3);

    // Each waits opposite its own place.
    for (int i = 0; i < puzzle.pieces; ++i) {
        // Where the piece belongs, measured from the middle of the card. Moving the piece back by
        // this much puts its centre on its own origin.
        const Point home = outlines[i].bounds().centre();
        // Sends an offset to the other side at 0.68 of the radius, and one of less than 1 to the
        // middle. With a radius of 200, a home of -80, 80 waits at 136, -136 from the tray's
        // centre.
        const auto away = [radius](double offset) {
            return std::abs(offset) < 1 ? 0 : std::copysign(0.68 * radius, -offset);
        };
        board.add(Movie::of(pieces[i].moved(home * -1)), numbered(puzzle.piecePrefix, i + 1))
            .at(puzzle.tray + Point{away(home.x), away(home.y)});
    }
    board.needs({"y_activities/win", "Sfx/SfxBeep4", "xtra/Wrong3"});
}

Movie finishedFood(const Shape& food) {
    Movie clip(2);
    // The round touch area is the same on both frames, so it does not change with the bobbing or
    // when the food is shown lifted.
    clip.touchArea(circlePath({}, radiusOf(food) * 0.9));
    clip.add(bobbing(food, 40)).only(1).scale(0.86);
    clip.add(food).only(2).scale(0.7).rotation(12);
    return clip.stopAt(1);
}

} // namespace wt::content::christmas
