/*
 * Builds sets of four cards, three with the same picture and one with another. `addOddSets` makes
 * each set a movie of its own, `set_1` onwards, and lays them all on the same spot, so their names
 * are what tells them apart. In a set the cards are named only `right` or `wrong`.
 * `oddOneOutActivities` feeds it pairs of figures from a table.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {

// Needs at least one set, because the closing picture `final` shows the odd one of the first.
Point addOddSets(const TapBoard& board, const std::vector<OddSet>& sets, bool withArrows) {
    constexpr Rect card{0, 0, 234, 280};
    for (std::size_t s = 0; s < sets.size(); ++s) {
        Movie set;
        // Moves the answer about without chance: sets 0 to 4 have it at 2, 1, 0, 3 and 2.
        const int odd = int(s * 3 + 2) % 4;
        for (int i = 0; i < 4; ++i) {
            Movie picture = Movie::of(panel(card, brightColor(s * 2 + 1)));
            // The periods are 56, 62, 68 and 74 frames, so the four drift out of step. Taps pass
            // through the picture to its card.
            picture.add(bobbing(inSquare(i == odd ? sets[s].odd : sets[s].usual, 180), 56 + 6 * i))
                .at(card.centre())
                .passesInput();
            // The card's origin is its corner, hence the step back by its centre, (117, 140). Four
            // cards 252 apart take 3 * 252 + 234 = 990 units.
            set.add(picture, i == odd ? "right" : "wrong").at(gridCell(i, 4, 1, {252, 0}) - card.centre());
        }
        if (withArrows) addTapHint(set, gridCell(odd, 4, 1, {252, 0}) + Point{0, 60});
        board.put(set, {}, numbered("set_", int(s) + 1));
    }
    board.put(looping(inSquare(sets.front().odd, 400), Gesture::Bounce, 28), {0, 20}, "final");
    return {};
}

Activities oddOneOutActivities() {
    struct Row {
        const char* name;
        Scenery scenery;
        std::vector<std::pair<const char*, const char*>> oddAndUsual;
    };
    const Row rows[] = {
        {"oddAnimal",
         Scenery::Farm,
         {{"pig", "cow"}, {"duck", "rooster"}, {"frog", "dog-face"}, {"rabbit", "ewe"}, {"turtle", "snail"}}},
        {"oddFruit",
         Scenery::Room,
         {{"banana", "red-apple"}, {"grapes", "lemon"}, {"strawberry", "pear"}, {"pineapple", "cherries"}}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const auto icon = [first = row.oddAndUsual.front()] {
            Shape four;
            for (int i = 0; i < 4; ++i)
                four.add(figure(i == 1 ? first.first : first.second, 100), gridCell(i, 2, 2, {120, 104}));
            return four;
        };
        const auto mainAct = [row] {
            std::vector<OddSet> sets;
            for (const auto& [odd, usual] : row.oddAndUsual) sets.push_back({figure(odd, 100), figure(usual, 100)});
            Movie area = playArea();
            markHandPath(area, addOddSets({area}, sets, false));
            return area;
        };
        activities.push_back({.name = row.name,
                              .className = "OddOneOut_Act",
                              .number = 4,
                              .category = Category::Finding,
                              .scenery = row.scenery,
                              .instruction = "Which one is different?",
                              .icon = icon,
                              .mainAct = mainAct});
    }
    return activities;
}

} // namespace wt::content
