#pragma once

#include "gameASFiles/christmas/ChristmasGame.h"
#include "kit/DragAndDrop.h"

namespace wt::christmas {

/// The shared sound for each label of a clip.
using LabelSounds = std::vector<std::pair<std::string_view, std::string_view>>;

/// A puzzle, the food that it makes, and the monster that eats it.
struct Meal {
    Clip board; ///< holds each piece, and its outline under the piece's name and "Target"
    std::vector<std::string> pieces;
    Clip unfinished, food, monster;
    std::string_view word;
    LabelSounds retreatSounds;

    /// Logs what the art lacks.
    bool complete() const;
    /// The pieces, their outlines and the unfinished picture.
    void showPuzzle(bool shown) const;
    /// Hides all that the monster is made of.
    void hideMonster() const;
};

/// The rule of both feed games: pieces pop in, the child puts them together, and a monster rises to be fed the result.
class FeedGame : public ChristmasGame {
protected:
    struct Manners {
        Millis namingPause;
        std::string_view slurp;
        int heldFrame = 0; ///< of the food; 0 leaves its frame alone
    };

    FeedGame(Scope& scope, std::string_view className, const Manners& manners);

    void dragAndDrop(const Meal& meal);

    virtual void monsterRises() {}
    /// The eating animation has just begun.
    virtual void monsterEats(const Clip& /*eatingAnimation*/) {}
    /// The monster has gone, and the pieces are back where they started.
    virtual void mealOver() = 0;

private:
    void popIn(std::size_t piece);
    void onUpDragDrop(const Held& held);
    void rise();
    void onDownFeed();
    void rotateEyes() const;
    void onUpFeed(const Held& held);
    void retreat();

    Clip part(std::string_view name) const { return meal_.monster.child(name); }
    void playCue(const Clip& clip, const LabelSounds& sounds) const;
    /// Shows one of the monster's animations for one play.
    void perform(std::string_view animation, LabelSounds sounds, Action then);

    Manners manners_;
    DragAndDrop jigsaw_, feeding_;
    Job watcher_;
    Meal meal_;
    std::vector<Point> starts_;
    std::size_t correctDragDrop_ = 0;
};

} // namespace wt::christmas
