#pragma once

#include "gameASFiles/adventure/Mechanics.h"

/// The mini-games of `DadevEvozezured`. Each ends in the character's victory.
namespace wt::adventure::jungle {

/// The character's frames; its victory runs from the third to the last.
constexpr int standing = 1, walking = 2, victory = 3;
constexpr SoundName pickUpBeep = "Sfx/SfxBeep1", rightBeep = "Sfx/SfxBeep3";

// Tapping and choosing.

MiniGame flashCards(int pairs);
MiniGame oddManOut();
MiniGame tapToProgress();
MiniGame tapOnNumber(int balloons);
MiniGame whack(int holes);
MiniGame colouring(int regions);
MiniGame greaterNo();
MiniGame correctNo();
MiniGame rightOnes(int right, int wrong);

// Dragging and drawing.

struct JigsawSounds {
    std::vector<SoundName> placed; ///< one for each piece
    SoundName ending, pickedUp;
};
MiniGame jigsaw(const JigsawSounds& sounds);
MiniGame dotToDot(int dots, SoundName chirp);
MiniGame dressUp(int items);
MiniGame feeding(int foods);
MiniGame sorting(int containers, int items, SoundName rightSnd);

} // namespace wt::adventure::jungle
