/*
 * Builds a game of twenty activities, one for each row of the fruit table. A row supplies the
 * spoken word, the picture, the number of puzzle pieces and the colours, and its place in the
 * table picks the monster and the activity number. `fruitPuzzle` joins plate, monster, puzzle and
 * finished fruit in one movie, and `art` stacks these hidden between the backdrop and the home
 * picture. The same words are registered as speech in `fruitMonstersGame`, so the table feeds both
 * art and sound.
 */
#include "content/recipes/games/christmas/feed/FeedTemplate.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

constexpr Food fruits[] = {
    {"Cherry", "cherries", 3, red, yellow},
    {"Raspberry", "raspberry", 4, pink, teal},
    {"Papaya", "papaya", 4, orange, blue},
    {"Lime", "lime", 4, green, pink},
    {"Peach", "peach", 4, orange, teal},
    {"Grapefruit", "grapefruit", 4, pink, blue},
    {"Orange", "tangerine", 4, orange, blue},
    {"Guava", "guava", 4, pink, yellow},
    {"Pear", "pear", 4, grass, red},
    {"strawberry", "strawberry", 3, red, yellow},
    {"Kiwi", "kiwi-fruit", 4, green, pink},
    {"Grape", "grapes", 3, purple, yellow},
    {"Fig", "fig", 4, red, green},
    {"Banana", "banana", 3, yellow, blue},
    {"Apple", "red-apple", 3, red, green},
    {"Pineapple", "pineapple", 4, yellow, blue},
    {"Blackberry", "blackberry", 3, purple, orange},
    {"Watermelon", "watermelon", 4, red, yellow},
    {"Plum", "plum", 4, purple, yellow},
    {"Mango", "mango", 4, orange, teal},
};

/// What a 4:3 screen shows.
constexpr Rect puzzleBox{0, 0, 1066, 800};
constexpr Point plateAt{265, 430};
constexpr double fruitSize = 390;

Movie fruitPuzzle(const Food& fruit, int index) {
    constexpr Color furs[] = {teal, orange, purple, green, blue};
    const Shape food = foodPicture(fruit.picture, fruitSize);
    Movie puzzle;
    puzzle.extent(puzzleBox);
    puzzle.add(Shape().circle({}, 222, lighter(blue, 0.45)).circle({}, 212, white)).at(plateAt);
    // Kinds repeat after four fruits and furs after five, so the twenty fruits get twenty
    // different pairs. The monster has one eye fewer than the puzzle has pieces: three pieces give
    // two eyes.
    addMonster(puzzle, {790, 770}, {index % 4, furs[index % 5], fruit.pieces - 1}, Movie::of(food), {fruit.juice},
               {{"Sound"}});
    addFoodPuzzle(puzzle, {food, fruit.card, fruit.pieces, "o", "incompletePiece", plateAt, {785, 430}});
    puzzle.add(finishedFood(food), "fruit").at(plateAt);
    return puzzle.needs({std::string("zz_Games/") + fruit.word, "eating/Slurp16"});
}

Cover cover() { return {"Fruit Monsters", monsterPortrait({0, teal, 3}), figure("strawberry", 300)}; }

Movie art() {
    Movie root;
    root.add(Movie::of(backdrop(Scenery::Snow, cornerBox)), "bg");
    // Activities are numbered from 1 in table order, so moving a row changes both its activity
    // number and its monster.
    for (int i = 0; i < int(std::size(fruits)); ++i)
        root.add(fruitPuzzle(fruits[i], i), numbered("activity", i + 1)).hidden();
    root.add(homePicture(cover(), cornerBox), "HomeScreen");
    return root;
}

} // namespace

void fruitMonstersGame(Content& content) {
    for (const Food& fruit : fruits) content.spoken("zz_Games", {fruit.word});
    addChristmasGame(content, "ChompingMonsters", cover, art);
}

} // namespace wt::content::christmas
