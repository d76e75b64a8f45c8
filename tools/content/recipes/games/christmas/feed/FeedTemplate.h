#pragma once

#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content::christmas {

struct Food {
    const char *word, *picture;
    int pieces;
    Color juice, card;
};

/// A food by its own name, or any figure; centred, with `size` as its longer side.
Shape foodPicture(std::string_view name, double size);

struct Monster {
    int kind = 0; ///< its outline and what it wears
    Color fur;
    int eyes = 2;
};

/// A step of a monster's retreat: the label of its sound, and what it does then. It sinks away on the last.
struct Antic {
    const char* label;
    Gesture gesture = Gesture::Wiggle;
};

/// Standing on the origin, 500 units across and up to 660 high.
Shape monsterPortrait(const Monster& monster);
/// Adds its animations, eyes, mouth and `hitArea`. `meal` goes into its mouth as `eatingfruit`, with a splash for each
/// of the juices.
void addMonster(Movie& into, Point feet, const Monster& monster, const Movie& meal, const std::vector<Color>& juices,
                const std::vector<Antic>& retreat);

/// A food on a round card, cut into pieces.
struct FoodPuzzle {
    Shape food; ///< centred, and as large as the card
    Color card;
    int pieces = 4;
    std::string piecePrefix, unfinishedName;
    Point centre; ///< where it is put together
    Point tray;   ///< the middle of the waiting pieces
};
void addFoodPuzzle(Movie& board, const FoodPuzzle& puzzle);

/// Easy to pick up whatever its outline. Frame 2 shows it lifted.
Movie finishedFood(const Shape& food);

} // namespace wt::content::christmas
