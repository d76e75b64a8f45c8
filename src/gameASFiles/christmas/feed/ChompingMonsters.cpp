/*
 * Runs an endless round of fruit puzzles, each followed by feeding a monster. bind() turns every
 * table row into a Meal, hides its clips and shuffles the results. setupActivity() shows the
 * current board and passes its Meal to the base class, which calls mealOver() once the monster has
 * gone. That hides the board, reports the level and sets up the next puzzle.
 */
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/christmas/feed/FeedGame.h"

namespace wt::christmas {
namespace {

struct Fruit {
    int pieces;
    std::string_view word;
    // Repeats the word unless a row gives its own. The word picks the spoken sound and the label
    // goes into the level event, so the two may be spelled differently.
    std::string_view label = word;
};

/// From `activity1` on.
constexpr Fruit fruits[] = {
    {3, "Cherry"},     {4, "Raspberry", "Rasberry"},
    {4, "Papaya"},     {4, "Lime"},
    {4, "Peach"},      {4, "Grapefruit"},
    {4, "Orange"},     {4, "Guava"},
    {4, "Pear"},       {3, "strawberry", "Stawberry"},
    {4, "Kiwi"},       {3, "Grape"},
    {4, "Fig"},        {3, "Banana"},
    {3, "Apple"},      {4, "Pineapple"},
    {3, "Blackberry"}, {4, "Watermelon"},
    {4, "Plum"},       {4, "Mango"},
};

/// Twenty fruits, each with a monster of its own, in an order that is shuffled once.
class ChompingMonsters : public FeedGame {
public:
    explicit ChompingMonsters(Scope& scope)
        : FeedGame(scope, "ChompingMonsters", {.namingPause = 1s, .slurp = "eating/Slurp16"}) {}

private:
    struct Puzzle {
        Meal meal;
        std::string_view label;
    };

    bool bind() override {
        for (int n = 1; const Fruit& fruit : fruits) {
            const Clip clip = root_.need(numbered("activity", n++));
            // A clip without an `o4` gets three pieces whatever its row says, while a row of 3
            // stays at 3 even if an `o4` is there.
            const int pieces = clip.child("o4") ? fruit.pieces : 3;
            // Board and monster are the same clip here, so hiding that clip hides both.
            const Meal meal{.board = clip,
                            .pieces = numberedNames("o", pieces),
                            .unfinished = clip.need("incompletePiece"),
                            .food = clip.need("fruit"),
                            .monster = clip,
                            .word = fruit.word,
                            .retreatSounds = {{"Sound", "whistle/Whistle2"}}};
            if (!meal.complete()) return false;
            clip.hide();
            meal.food.hide();
            meal.hideMonster();
            scalingheight(scope_, clip, 1);
            clip.moveTo({(scope_.W() - clip.width()) / 2, 0});
            activity_.push_back({meal, fruit.label});
        }
        activity_ = shuffled(scope_.random(), std::move(activity_));
        fillScreen(scope_, root_.child("bg"), Origin::TopLeft);
        return root_.needAll({"bg"});
    }

    void startPlay() override { setupActivity(); }

    void setupActivity() {
        activity_[index_].meal.board.show();
        dragAndDrop(activity_[index_].meal);
    }

    void mealOver() override {
        activity_[index_].meal.board.hide();
        events_.gameLevelComplete(activity_[index_].label);
        // With twenty fruits, 19 wraps to 0 and the same order starts again. The hide and the
        // event need the old index, so they come first.
        index_ = (index_ + 1) % activity_.size();
        setupActivity();
    }

    GameEvents events_{scope_, "ChompingMonsters-"};
    std::vector<Puzzle> activity_;
    std::size_t index_ = 0;
};

} // namespace

std::unique_ptr<Game> makeChompingMonsters(Scope& scope) { return std::make_unique<ChompingMonsters>(scope); }

} // namespace wt::christmas
