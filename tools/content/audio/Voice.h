#pragma once

#include "content/audio/Audio.h"

namespace wt::content {

struct Voice {
    double speed = 0.9;
    double semitones = 2.5; ///< above the model's own pitch
    double smallness = 0;   ///< above 0 a child or a mouse, below 0 a bear; -1 to 1
};

constexpr Voice childVoice{.speed = 1, .semitones = 8, .smallness = 0.7};
constexpr Voice deepVoice{.speed = 0.7, .semitones = -7, .smallness = -0.8};

/// Without silence at either end.
Audio speech(const std::string& text, const Voice& voice = {});
/// When each blank-separated word of that speech begins, and last when it ends.
std::vector<double> wordTimes(const std::string& text, const Voice& voice = {});

struct SungNote {
    double pitch = 60; ///< 60 is middle C
    double start = 0;
    double seconds = 0;
};

struct SungWord {
    std::string text;
    std::vector<std::vector<SungNote>> syllables; ///< each on one note, or slurred over several
};

/// Sings phrases, each in one breath. A syllable's vowel begins at the start of its note.
Audio singing(std::vector<std::vector<SungWord>> phrases, const Voice& voice = {});

} // namespace wt::content
