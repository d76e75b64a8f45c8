/*
 * Builds boards on which food is dragged from a tray to an eater, for the wall and for the phonics
 * packs. Both go through addTable, which places the eater, its happy twin and the tray, and gives
 * the hint's path. The eater is a single timeline: frame 1 at rest, then a stretch of equal length
 * for each meal, written by addMeal. How many meals there are and which labels mark them depends
 * on the Meals value. The foods must come first among the pieces, in the order of their meals.
 */
#include "content/recipes/activities/DragBoard.h"

namespace wt::content {
namespace {

using namespace palette;

// AllAlike has one meal for all pieces. EachItsOwn has a meal for each food, found by the food's
// name as a label. AskedFor also has one for each, but marks the waiting frames and adds a bubble
// with the wishes.
enum class Meals { AllAlike, EachItsOwn, AskedFor };

// addMeal's offsets count on this length: the last nod ends 24 frames after the start, and the
// food leaves the plate 6 frames before the end.
constexpr int mealFrames = 30;
constexpr double eaterSize = 350;
constexpr Point plateAt{-150, 160};
const std::string munch = "eating/Munch";

Shape plate() { return Shape().oval({-105, -24, 210, 56}, white).oval({-72, -15, 144, 34}, lighter(blue, 0.7)); }

/// The food on the plate goes in three bites, while the eater nods and a heart rises.
void addMeal(Movie& movie, const Placed& eater, const Shape& food, int from) {
    // The last frame of the meal, inclusive: a meal from frame 2 ends on 31, and the next begins
    // on 32.
    const int to = from + mealFrames - 1;
    const Placed served = movie.add(food).at(plateAt + Point{0, -45}).span(from, to - 6);
    eater.key(from, {});
    // The bites fall 4, 12 and 20 frames after the start, and each nod is over 4 frames later,
    // before the next one begins.
    for (int bite = 1; bite <= 3; ++bite) {
        const int frame = from + bite * 8 - 4;
        eater.key(frame, {.x = -14, .y = 14, .scaleY = 0.95, .rotation = -9}).key(frame + 4, {});
        // What is left after the bite: 0.7, 0.4, then 0.1. The key just before the bite holds the
        // former size, so the food shrinks in a sudden step of two frames and not slowly in
        // between.
        const double left = 1 - 0.3 * bite;
        served.key(frame - 1, {.scaleX = left + 0.3, .scaleY = left + 0.3})
            .key(frame + 1, {.y = 10.0 * bite, .scaleX = left, .scaleY = left});
    }
    movie.add(figure("red-heart", 70))
        .at({170, -70})
        .span(from + 12, to)
        .key(from + 12, {})
        .key(to, {.y = -90, .alpha = 0.2});
}

Movie eaterClip(const Shape& eater, const std::vector<TrayPiece>& foods, Meals meals, bool audible) {
    const int count = meals == Meals::AllAlike ? 1 : int(foods.size());
    // Meal i starts on frame 2 + 30 * i. Four foods of their own make 1 + 120 + 1 = 122 frames;
    // the extra one follows the last "stop" on 121.
    Movie movie(1 + count * mealFrames + (meals == Meals::EachItsOwn));
    // All meals key this one body, so their nods must not overlap in time.
    const Placed body = movie.add(breathing(eater));
    movie.add(plate()).at(plateAt);
    for (int i = 0; i < count; ++i) {
        const int from = 2 + i * mealFrames;
        addMeal(movie, body, foods[i].picture, from);
        if (meals == Meals::EachItsOwn) movie.label(from, foods[i].name).label(from + mealFrames - 1, "stop");
        // The frame before a meal is the rest frame 1 or the last frame of the meal before, so
        // "idle" recurs on 1, 31, 61 and so on.
        if (meals == Meals::AskedFor) movie.label(from - 1, "idle");
    }
    if (audible) movie.label(4, "PS_" + munch + ".mp3").needs({munch});
    return movie.stopAt(1);
}

// Frame n of `box` shows food n, the same order as the meals in eaterClip. The empty bubble of
// `popup` has the same place, so the one can follow the other without a jump.
void addWishes(Movie& board, Point at, const std::vector<TrayPiece>& foods) {
    const Shape bubble = Shape().circle({}, 100, white).circle({-104, 72}, 20, white).circle({-138, 100}, 11, white);
    Movie popup(12), box(int(foods.size()));
    popIn(popup.add(bubble), 1, 12);
    box.add(bubble);
    for (int frame = 0; const TrayPiece& food : foods) box.add(breathing(food.picture, 24)).only(++frame);
    board.add(popup, "popup").at(at);
    board.add(box.stopAt(1), "box").at(at);
}

/// The first `count` of the pieces are food.
HandPath addTable(Movie& board, const Rect& room, const Shape& eater, const std::vector<TrayPiece>& pieces, int count,
                  Meals meals = Meals::AllAlike, bool audible = false) {
    const Point at{room.centre().x, room.bottom() - 220};
    // Needs `count` to be no larger than the number of pieces; the distractors behind it stay out
    // of the meals.
    const std::vector<TrayPiece> foods(pieces.begin(), pieces.begin() + count);
    board.add(eaterClip(eater, foods, meals, audible), "_target").at(at);
    Movie done = Movie::of(looping(eater, Gesture::Bounce, 22, 260));
    for (const double x : {-250, 250}) done.add(looping(figure("red-heart", 90), Gesture::Pop, 22)).at({x, -70});
    board.add(done, "_targetDone").at(at);
    if (meals == Meals::EachItsOwn) board.add(Movie(), "multiObj");
    if (meals == Meals::AskedFor) addWishes(board, at + Point{330, -100}, foods);
    return {addTray(board, room, pieces), at};
}

} // namespace

Activities feedingActivities() {
    using enum Meals;
    struct Row {
        std::string name, instruction, eater;
        Scenery scenery;
        Meals meals;
        std::vector<std::string> foods, distractors;
        bool byLabel = false; ///< its eating sound is named in its timeline
    };
    // A number and a name, as in {3, "carrot"}, pick the vector's count constructor: three equal
    // carrots, not a list of two entries. So `count` is 3 here.
    const Row rows[] = {
        {"feedRabbit", "Feed the rabbit!", "rabbit-face", Scenery::Farm, AllAlike, {3, "carrot"}, {"socks", "key"}},
        {"feedMonkey", "Feed the monkey!", "monkey-face", Scenery::Forest, AllAlike, {4, "banana"}, {"drum"}, true},
        {"feedHippo",
         "Feed the hippo!",
         "hippopotamus",
         Scenery::River,
         EachItsOwn,
         {"watermelon", "pear", "broccoli", "ear-of-corn"},
         {"crayon"}},
        {"feedBaby", "Feed the baby!", "baby", Scenery::Room, EachItsOwn, {"baby-bottle", "banana", "bread"}, {"bell"}},
        {"feedBear",
         "What does the bear want?",
         "bear",
         Scenery::Meadow,
         AskedFor,
         {"honey-pot", "strawberry", "fish", "blueberries"}},
        {"feedDinosaur",
         "What does the dinosaur want?",
         "sauropod",
         Scenery::Beach,
         AskedFor,
         {"red-apple", "leafy-green", "pineapple", "grapes", "carrot"}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const int count = int(row.foods.size());
        // Copies the row, since the board is built from a stored callback and may outlive the
        // local table.
        const auto addBoard = [row, count](Movie& board, const Rect& room) {
            return addTable(board, room, figure(row.eater, eaterSize), plainPieces(row.foods, row.distractors), count,
                            row.meals, row.byLabel);
        };
        activities.push_back(onTheWall({.name = row.name,
                                        .className = "FeedAnim_Act",
                                        .number = count,
                                        .category = Category::Feeding,
                                        .scenery = row.scenery,
                                        .instruction = row.instruction,
                                        .icon =
                                            [row] {
                                                return figureGroup({row.eater, row.foods[0]});
                                            },
                                        .rightSound = munch},
                                       addBoard));
    }
    return activities;
}

PhonicsPlay feedingPhonics(const PhonicsItem& item) {
    constexpr int count = 3;
    const auto distractors = distractorsFor(item, 1);
    // Chosen once, outside the callback, so that the pieces on the tray and the list of words name
    // the same distractor.
    const auto area = [=] {
        Movie bg = phonicsArea(item), board;
        const auto [from, to] = addTable(board, phonicsRoom, item.subject.draw(eaterSize),
                                         speakingPieces(item.prop, count, distractors), count);
        addDragHint(board, from, to);
        bg.add(board, "ccontent");
        return bg;
    };
    return {.number = count,
            .instruction = fmt::format("Feed the {}!", item.subject.word),
            .words = wordsOf(item.prop, distractors),
            .areaName = "bg",
            .area = area};
}

} // namespace wt::content
