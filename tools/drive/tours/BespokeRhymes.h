#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// The figures of one scene, by name, parted by blanks. "a>b" is a figure whose tap sets b going, and "a!b" one whose
/// tap only plays the sound b. A final "-" marks a figure that makes no sound.
struct SceneFigures {
    std::string_view tapped, moving = {};
};

struct PlayAlongRules {
    /// Whether the song has ended; without it, when its art has gone.
    std::function<bool()> over;
    /// Part of the path of every sound that a figure makes.
    std::string soundsFrom = "CommonSounds";
    /// Each verse goes back to scenes that came before; else each scene comes once.
    bool scenesReturn = false;
};

/// Plays along to the end of a song whose root has a scene a frame. Every figure of every scene must have answered a
/// tap, and every mover must have moved. The scenes must first come in order; each that came counts as solved.
void playAlong(Visit& visit, const Clip& root, const std::vector<SceneFigures>& scenes,
               const PlayAlongRules& rules = {});

/// Whether the rhyme of that id has hand-made scenes, whose figures bear names in place of tags.
bool isBespokeRhyme(std::string_view id);
/// Plays along to the end. Every figure of every scene must have answered a tap, and every mover must have moved.
void playBespokeRhyme(Visit& visit, const Clip& root, std::string_view id);

} // namespace wt::drive
