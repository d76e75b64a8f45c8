/*
 * Builds counting activities in which a numeral is shown above a row of cards, and one card has
 * that many things. There are as many sets of cards as there are kinds of things, all laid on the
 * same spot, and each set has a card for every number in the range. Set s + 1 belongs to the
 * numeral `lowest` + s, so the names of sets, cards and numerals have to keep the same count.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

using namespace palette;

struct Row {
    const char* name;
    Scenery scenery;
    int lowest;
    std::vector<const char*> things; ///< a set for each, and as many numerals
};

Shape numeral(int number) {
    // Of the numerals 1 to 10 only 4 takes the exception: 16 leaves 2 when divided by 7, so it
    // gets colour 0.
    return Shape()
        .circle({}, 112, white)
        .circle({}, 100, brightColor(number * 4 % 7 == 2 ? 0 : number * 4))
        .add(lettering(std::to_string(number), 150, white));
}

Movie group(const Shape& thing, int count, const Rect& card, int most) {
    Shape picture = panel(card, teal);
    // Columns and size depend on the largest number in the set, so things are equally big on all
    // its cards. Rows are rounded up: 5 things in two columns take 3 rows.
    const int columns = most > 3 && count > 1 ? 2 : 1, rows = (count + columns - 1) / columns;
    const double size = most > 6 ? 66 : most > 3 ? 96 : 112;
    for (int i = 0; i < count; ++i) {
        Point at = gridCell(i, columns, rows, Point{size, size} * 1.08);
        // An odd last thing goes to the middle. With one column the remainder is 0, so nothing
        // moves.
        if (i == count - 1 && count % columns == 1) at.x = 0;
        picture.add(inSquare(thing, size), card.centre() + at);
    }
    return Movie::of(picture);
}

Movie countingArea(const Row& row) {
    const int count = int(row.things.size());
    const double pitch = std::min(1020.0 / count, 300.0);
    const Rect card{0, 0, pitch - 14, 410};
    Movie area = playArea();
    // What is left when the last cards have gone.
    for (int i = 0; i < count; ++i) area.add(doneStar(170)).at(gridCell(i, count, 1, {pitch, 0}) + Point{0, 80});
    for (int s = 0; s < count; ++s) {
        Movie set;
        for (int i = 0; i < count; ++i) {
            // Rotates the numbers by s, and runs backwards in every second set, so the right card
            // changes place. Each number still comes up once: from 1 with three cards, the sets
            // read 1 2 3, then 1 3 2, then 3 1 2.
            const int number = row.lowest + (s % 2 ? count - 1 - i + s : i + s) % count;
            set.add(group(figure(row.things[s], 100), number, card, row.lowest + count - 1), numbered("obj_", number))
                .at(gridCell(i, count, 1, {pitch, 0}) - card.centre());
        }
        area.add(set, numbered("set_", s + 1)).at({0, 80});
        area.add(breathing(numeral(row.lowest + s)), numbered("display_", row.lowest + s)).at({0, -264});
    }
    markHandPath(area, {});
    return area.needs(numberWordSounds());
}

} // namespace

Activities countObjectsActivities() {
    const Row rows[] = {
        {"countToThree", Scenery::Farm, 1, {"baby-chick", "pig-face", "cow-face"}},
        {"countToFive", Scenery::Meadow, 2, {"red-apple", "lady-beetle", "butterfly", "strawberry"}},
        {"countToTen", Scenery::Night, 6, {"star", "balloon", "cookie", "soccer-ball", "tropical-fish"}},
    };
    Activities activities;
    for (const Row& row : rows)
        activities.push_back(
            {.name = row.name,
             .className = "CountObjects_Act",
             .number = int(row.things.size()),
             .category = Category::Counting,
             .scenery = row.scenery,
             .instruction = "Which card has this many?",
             .icon =
                 [row] {
                     // The icon shows the highest numeral of the range, such as 6 + 5 - 1 = 10.
                     return numeral(row.lowest + int(row.things.size()) - 1).add(figure(row.things[0], 170), {170, 40});
                 },
             .mainAct = [row] { return countingArea(row); }});
    return activities;
}

} // namespace wt::content
