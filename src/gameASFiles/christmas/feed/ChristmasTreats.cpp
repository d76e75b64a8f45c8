/*
 * Deals treats from a shuffled deck and lets the monster that belongs to each one eat it. bind()
 * builds a Meal for every table row, all on the one board `Shapes`, and hides them. deal() picks
 * the next row and starts the base class on its Meal; the base class then calls back to show the
 * right monster, to dress its eating animation with the right dish, and at the end to deal again.
 * `treat_` ties these calls together, so it is set before the Meal starts.
 */
#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/christmas/feed/FeedGame.h"

namespace wt::christmas {
namespace {

struct Treat {
    std::string_view word;
    int monster;
    int dish; ///< the frame of `eatingfruit`, and the number of the juice
};

/// From treat 0 on.
constexpr Treat treats[] = {
    {"meat Zorvy", 0, 1},         {"grapes Zorvy", 0, 2}, {"gingerbread Zorvy", 0, 3}, {"sausages Zorvy", 0, 4},
    {"jelly Zorvy", 1, 1},        {"bun Zorvy", 1, 2},    {"hotdog Zorvy", 1, 3},      {"pizza Zorvy", 1, 4},
    {"chocolatebar Zorvy", 2, 1}, {"donut Zorvy", 2, 2},  {"candy Zorvy", 2, 3},       {"pudding Zorvy", 2, 4},
    {"cake Zorvy", 3, 1},         {"pastry Zorvy", 3, 2}, {"burger Zorvy", 3, 3},      {"cookie Zorvy", 3, 4},
    {"muffin Zorvy", 3, 5},
};
// The highest dish in the table, that of the muffin. A row with a higher dish needs a higher limit
// here, or its juice is not hidden again for the next treat.
constexpr int mostDishes = 5;

/// From `Monster0` on.
const LabelSounds retreatSounds[] = {
    {{"Sound", "other sounds/BubblesBoiling2"}, {"Sound1", "actions/Burpnew"}, {"Sound3", "whistle/Whistle2"}},
    {{"Sound", "other sounds/BubblePop1"},
     {"Sound1", "other sounds/BubblesBoiling2"},
     {"Sound3", "whistle/Whistle2"},
     {"Sound5", "Sfx/SfxCartoonfall"}},
    {{"Sound", "other sounds/BalloonBurst2"},
     {"Sound1", "other sounds/BalloonBlow"},
     {"Sound3", "whistle/Whistle2"},
     {"Sound4", "emotions/HmmmMan1"},
     {"Sound5", "Sfx/SfxCartoonTrombone"}},
    {{"Sound", "boing/Boing12"}, {"Sound1", "whistle/Whistle2"}, {"Sound3", "whistle/Whistle2"}},
};

/// Seventeen treats on one table, dealt from shuffled decks, for four monsters.
class ChristmasTreats : public FeedGame {
public:
    explicit ChristmasTreats(Scope& scope)
        : FeedGame(scope, "ChristmasTreats", {.namingPause = 500ms, .slurp = "eating/Slurp15", .heldFrame = 2}) {}

private:
    bool bind() override {
        if (!root_.needAll({"bg", "table", "Shapes", "Monsters"})) return false;
        for (int n = 0; n < int(std::size(treats)); ++n) {
            const Meal& meal = meals_.emplace_back(mealOf(n));
            if (!meal.complete()) return false;
            meal.showPuzzle(false);
            meal.food.hide();
            meal.hideMonster();
            // hideMonster() puts away the animations and the face but leaves the monster's own
            // clip visible.
            meal.monster.hide();
            totalObjs_.push_back(n);
        }
        totalObjs_ = shuffled(scope_.random(), totalObjs_);

        fillScreen(scope_, root_.child("bg"), Origin::TopLeft);
        standOnBottomEdge(root_.child("table"), 0.326, 10);
        standOnBottomEdge(root_.child("Shapes"), 0.65);
        standOnBottomEdge(root_.child("Monsters"), 1);
        root_.child("table").hide();
        return true;
    }

    Meal mealOf(int n) const {
        const Clip shapes = root_.child("Shapes");
        const std::string prefix = numbered("o", n, "_");
        // With no pieces complete() fails before it asks the board for any clip, so the first
        // piece is asked for here.
        shapes.need(prefix + "1");
        return {.board = shapes,
                .pieces = numberedNames(prefix, int(childrenNamed(shapes, prefix).size()) / 2),
                .unfinished = shapes.need(numbered("incompletePiece", n)),
                .food = shapes.need(numbered("real", n)),
                .monster = root_.need(numbered("Monsters/Monster", treats[n].monster)),
                .word = treats[n].word,
                .retreatSounds = retreatSounds[treats[n].monster]};
    }

    void standOnBottomEdge(const Clip& clip, double height, double pixelsBelow = 0) const {
        scalingheight(scope_, clip, height);
        // The height is read after the scaling. With H = 768, a share of 0.326 and 10 pixels
        // below, the clip is about 250 high and y is 768 - 125 + 10 = 653.
        clip.moveTo({scope_.W() / 2, scope_.H() - clip.height() / 2 + pixelsBelow});
    }

    void startPlay() override {
        root_.child("table").show();
        deal();
    }

    void deal() {
        treat_ = totalObjs_[objIndex_];
        objIndex_ = (objIndex_ + 1) % totalObjs_.size();
        // After the seventeenth treat the index returns to 0 and the deck is shuffled for the next
        // pass. `treat_` already holds its own copy of the number, so the treat being dealt does
        // not change.
        if (objIndex_ == 0) totalObjs_ = shuffled(scope_.random(), totalObjs_);
        dragAndDrop(meals_[treat_]);
    }

    void monsterRises() override {
        // Several meals share a monster, so the clips are compared and not the meals. Otherwise a
        // later meal with the same monster would hide it again.
        for (const Meal& meal : meals_) meal.monster.setVisible(meal.monster == meals_[treat_].monster);
    }

    void monsterEats(const Clip& eatingAnimation) override {
        const int dish = treats[treat_].dish;
        eatingAnimation.need("eatingfruit").gotoAndStop(dish);
        // The last treat may have left another juice showing on the same monster.
        for (const Clip& juice : numberedChildren(eatingAnimation, "Juice", mostDishes)) juice.hide();
        const Clip juice = eatingAnimation.need(numbered("Juice", dish));
        juice.show();
        juice.gotoAndPlay(1);
    }

    void mealOver() override { deal(); }

    std::vector<Meal> meals_;
    std::vector<int> totalObjs_; ///< the deck
    std::size_t objIndex_ = 0;
    int treat_ = 0;
};

} // namespace

std::unique_ptr<Game> makeChristmasTreats(Scope& scope) { return std::make_unique<ChristmasTreats>(scope); }

} // namespace wt::christmas
