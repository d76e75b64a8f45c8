/*
 * Builds a dinner game in which four monsters share seventeen treats. `art` walks the diners once
 * and fills two movies side by side: one with the puzzle of each treat, the other with a monster
 * for each diner. A running treat number links the puzzle parts, while the treat's place within
 * its diner picks the frame of the meal and the juice. The root then layers room, monsters, table,
 * puzzles and home picture from back to front.
 */
#include "content/recipes/games/christmas/feed/FeedTemplate.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

/// A monster and its treats, which are numbered on from those of the monster before.
struct Diner {
    Monster monster;
    // The order matters: it gives the treats their numbers, the frames of the meal and the order
    // of the juices.
    std::vector<Food> treats;
    // The last antic is the one that sinks, so its entry needs just a label.
    std::vector<Antic> retreat;
};

// Treats are numbered 0 to 3, 4 to 7, 8 to 11 and 12 to 16. Adding one in the middle shifts the
// numbers of those after it.
const Diner diners[] = {
    {{0, green},
     {{"meat", "poultry-leg", 3, brown, blue},
      {"grapes", "grapes", 4, purple, yellow},
      {"gingerbread", "gingerbread", 4, brown, blue},
      {"sausages", "sausages", 3, orange, green}},
     {{"Sound", Gesture::Shake}, {"Sound1", Gesture::Bounce}, {"Sound3"}}},
    {{1, blue},
     {{"jelly", "jelly", 3, red, yellow},
      {"bun", "bun", 3, sand, teal},
      {"hotdog", "hot-dog", 4, yellow, blue},
      {"pizza", "pizza", 4, red, teal}},
     {{"Sound1", Gesture::Shake}, {"Sound", Gesture::Bounce}, {"Sound5"}}},
    {{2, purple},
     {{"chocolatebar", "chocolate-bar", 4, brown, yellow},
      {"donut", "doughnut", 4, brown, pink},
      {"candy", "candy", 3, pink, green},
      {"pudding", "pudding", 4, cream, orange}},
     {{"Sound4", Gesture::Sway}, {"Sound1", Gesture::Pop}, {"Sound", Gesture::Shake}, {"Sound5"}}},
    {{3, orange},
     {{"cake", "birthday-cake", 4, pink, blue},
      {"pastry", "croissant", 3, sand, teal},
      {"burger", "hamburger", 4, green, blue},
      {"cookie", "cookie", 3, brown, green},
      {"muffin", "cupcake", 4, pink, teal}},
     {{"Sound", Gesture::Bounce}, {"Sound1"}}},
};

// The game's sizes for these three, on a screen 800 units high.
constexpr Rect tableBox = Rect::around({}, 1300, 261);
constexpr Rect shapesBox = Rect::around({}, 1060, 520);
constexpr Rect monstersBox = Rect::around({}, 1060, 800);

// The plate on the table takes its x from here too, so that food and plate move together.
constexpr Point treatAt{-265, -40};
constexpr double treatSize = 380;

Movie table() {
    Shape cloth;
    cloth.fill("M-590-130H590L650 60H-650Z", lighter(red, 0.12)).box({-650, 60, 1300, 71}, darker(red, 0.15));
    // Circles 50 wide at steps of 50 make 26 scallops across the 1300 of the cloth. The white band
    // drawn next merges with their tops and leaves a wavy hem.
    for (double x = -625; x < 650; x += 50) cloth.circle({x, 66}, 25, white);
    cloth.box({-650, 40, 1300, 22}, white);
    cloth.oval(Rect::around({treatAt.x, -28}, 430, 104), lighter(blue, 0.6));
    return Movie::of(cloth.oval(Rect::around({treatAt.x, -32}, 410, 88), white).cropped(Path::rectangle(tableBox)));
}

Shape diningRoom() {
    Shape room = backdrop(Scenery::Room, cornerBox);
    // Each swag is 300 wide and starts where the one before ends, with a bauble at its middle.
    // Whatever passes the edge of the room is cropped at the end.
    for (int swag = 0; swag < 6; ++swag) {
        room.add(Shape().stroke("M0 20Q150 120 300 20", darker(green, 0.15), 26), {300.0 * swag, 0});
        room.add(bauble(70, brightColor(swag * 2)), {300.0 * swag + 150, 112});
    }
    return room.add(figure("christmas-tree", 480), {190, 400}).cropped(Path::rectangle(cornerBox));
}

Cover cover() {
    return {"Christmas Treats", monsterPortrait({1, purple}), foodPicture("gingerbread", 300), Scenery::Room};
}

Movie art() {
    Movie shapes, monsters;
    shapes.extent(shapesBox);
    monsters.extent(monstersBox);
    // Both counters live outside the loop body, so treats keep counting from one diner to the
    // next.
    for (int n = 0, m = 0; const Diner& diner : diners) {
        Movie meals(int(diner.treats.size())), monster;
        std::vector<Color> juices;
        for (const Food& treat : diner.treats) {
            const Shape food = foodPicture(treat.picture, treatSize);
            juices.push_back(treat.juice);
            // The juice was pushed just before, so the size of the list is the treat's number
            // within its diner, counted from 1. The first treat gets frame 1, in step with
            // `Juice1`.
            meals.add(food).only(int(juices.size()));
            addFoodPuzzle(shapes, {food,
                                   treat.card,
                                   treat.pieces,
                                   numbered("o", n, "_"),
                                   numbered("incompletePiece", n),
                                   treatAt,
                                   {255, -8}});
            // `n` goes up here, after the puzzle has used it, so that the puzzle, its incomplete
            // piece and the finished food share one number.
            shapes.add(finishedFood(food), numbered("real", n++)).at(treatAt);
            shapes.needs({pictureWord(treat.word)});
        }
        // The meal stops on its first frame, or it would run through the treats while the monster
        // eats. With more than one juice, `eating` starts no splash of its own.
        addMonster(monster, {255, 280}, diner.monster, meals.stopAt(1), juices, diner.retreat);
        monsters.add(monster, numbered("Monster", m++));
    }

    Movie root;
    root.add(Movie::of(diningRoom()), "bg");
    // Added before the table, which therefore covers the lower part of the monsters.
    root.add(monsters, "Monsters");
    root.add(table(), "table");
    root.add(shapes, "Shapes");
    root.add(homePicture(cover(), cornerBox), "HomeScreen");
    return root.needs({"eating/Slurp15", "other sounds/BubblesBoiling2", "actions/Burpnew", "other sounds/BubblePop1",
                       "Sfx/SfxCartoonfall", "other sounds/BalloonBurst2", "other sounds/BalloonBlow",
                       "emotions/HmmmMan1", "Sfx/SfxCartoonTrombone", "boing/Boing12"});
}

} // namespace

void treatsGame(Content& content) { addChristmasGame(content, "ChristmasTreats", cover, art); }

} // namespace wt::content::christmas
