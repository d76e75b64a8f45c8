#pragma once

#include "gameASFiles/learning/Stay.h"

namespace wt::learning {

// StreetDragging.cpp
struct Puzzle {
    int pieces;
    bool starsUpLeft = false; ///< of the piece's origin
    bool holdsPicture = false;
    bool flowerWhistles = false;
};
Rule streetPuzzle(Puzzle puzzle);
Rule collectTrash(int totalObj1, int totalObj2);
Rule setDotToDot(int numOfDots);
Rule setCleaning(int marks);

// StreetTapping.cpp
Rule colSelect(int rObj, int wObj, bool wrongOnesStay = false);
Rule ObjSelect(int sets);
/// One set, which floats in before the caption shows.
Rule yellowBalloon();
Rule setFlashCards(int pairs);
Rule setPop(int totBub);

// NumberRules.cpp
Rule numberPuzzle(int pieces);
/// The letters of the pieces, from `o1` on. A letter that comes twice is on the first two.
Rule spelling(std::string_view letters);
Rule cntDragObject(int objNum);
Rule cntObject();
Rule draggingObj(int totalObj, int wanted);

// For the rules.

inline void setVisible(const std::vector<Clip>& clips, bool visible) {
    for (const Clip& clip : clips) clip.setVisible(visible);
}
/// Hidden, and on frame 1.
inline void putAway(const std::vector<Clip>& clips) {
    rewind(clips);
    setVisible(clips, false);
}
inline void showAndPlay(const Clip& clip) {
    clip.show();
    clip.gotoAndPlay(1);
}

/// Lets these be dragged. `accept` gives false for a miss, which sends the piece back; one that it takes is disarmed.
void armPieces(Stay& stay, const std::vector<Clip>& pieces, std::function<bool(const Clip& piece)> accept);
/// Pieces `o1`... and their outlines on show, and what follows them put away.
void resetDragDrop(const Clip& panel, int pieces);
void hidePiecesAndOutlines(const Clip& panel, int pieces);

} // namespace wt::learning
