#pragma once

#include "drive/Tour.h"

/// What the tours of songs and stories share: their art has a scene a frame, and tagged clips to tap.
namespace wt::drive {

/// The root of the art file of that name, without its extension, once it is on the stage.
Clip awaitArt(Driver& driver, const std::string& name);

/// Taps each tagged clip of the scene that can be reached, for as long as the scene lasts.
void tapAround(Driver& driver, const Clip& root);

/// Plays along until the song's art goes. Every scene must have come, and a line of the lyrics.
void singAlong(Visit& visit, const Clip& root, int sceneCount);

} // namespace wt::drive
