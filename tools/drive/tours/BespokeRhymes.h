#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// Whether the rhyme of that id has hand-made scenes, whose figures bear names in place of tags.
bool isBespokeRhyme(std::string_view id);
/// Plays along to the end. Every figure of every scene must have answered a tap, and every mover must have moved.
void playBespokeRhyme(Visit& visit, const Clip& root, std::string_view id);

} // namespace wt::drive
