#pragma once

#include "gameASFiles/adventure/Mechanics.h"

/// The mini-games of `Space`. Each praises when it is won, and has its own moment to set the world moving.
namespace wt::adventure::space {

/// The finished jigsaw comes to life.
MiniGame animatedJigsaw(int pieces, SoundName rightSnd, SoundName finalSnd, SoundName animSnd);
/// Each piece turns into a finished picture.
MiniGame picturesJigsaw(int pieces, SoundName rightSnd);
MiniGame feeding(int foods);
MiniGame dotToDot(int dots, SoundName finalSnd = "Sfx/SfxWindChime1");
MiniGame whack(int moles);
MiniGame cleaning(int spots);
/// With an `animSnd`, the panel's `mainObject` plays once all objects are done.
MiniGame tapToProgress(int objects, SoundName rightSnd, SoundName finalSnd, SoundName animSnd = {});
MiniGame sorting(int containers, int items, SoundName rightSnd, SoundName finalSnd);
MiniGame zapping(int targets);
MiniGame colouring(int regions);

} // namespace wt::adventure::space
