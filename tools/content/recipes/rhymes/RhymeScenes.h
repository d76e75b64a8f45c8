#pragma once

#include "content/recipes/rhymes/RhymeTemplate.h"

/// The scenes of each rhyme, in the order of its song.
namespace wt::content::scenesOf {

using Scenes = std::vector<Scene>;

Scenes twinkle();
Scenes blackSheep();
Scenes lamb();
Scenes spider();
Scenes hickory();
Scenes bridge();
Scenes sleeping();
Scenes mulberry();
Scenes rain();
Scenes bingo();
Scenes farm();
Scenes boat();
Scenes muffin();
Scenes littleDog();

} // namespace wt::content::scenesOf
