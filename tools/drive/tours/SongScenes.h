#pragma once

#include "drive/Menu.h"
#include "drive/Tour.h"

/// What the tours of songs and stories share: their art has a scene a frame, and tagged clips to tap.
namespace wt::drive {

/// The root of the art file of that name, without its extension, once it is on the stage.
Clip awaitArt(Driver& driver, const std::string& name);

/// Taps each tagged clip of the scene that can be reached, for as long as the scene lasts.
void tapAround(Driver& driver, const Clip& root);

/// Plays along until the song's art goes. The scenes must have come in order, from the first to the last, once for
/// each play of the song, and a line of the lyrics. Each scene counts as solved.
void singAlong(Visit& visit, const Clip& root, int sceneCount, int plays = 1);

/// The entry of a rhyme button in the song catalogue; empty when there is none.
Xml rhymeEntry(const Xml& catalogue, const MenuItem& button);
/// The name of an entry's art file, without its extension.
std::string artOfEntry(const Xml& entry);
/// A song that moves on by itself brings the panel's next playable button: waits until what that opens is on the
/// screen, its song or its place by name where it has one.
void awaitNextButton(Driver& driver, const MenuItem& next);

/// The number of scenes of a song or pages of a story: the frames of its art file.
int scenesOf(const Driver& driver, const std::string& art);

} // namespace wt::drive
