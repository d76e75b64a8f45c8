#pragma once

#include "content/audio/Audio.h"

#include <string_view>

namespace wt::content {

/// A note on one of the General MIDI instruments.
struct BandNote {
    int program = 0;
    int pitch = 60; ///< 60 is middle C
    double start = 0;
    double seconds = 0.5;
    int velocity = 90;
};

/// The program of "piano", "music-box", "marimba", "flute", ..., "drums"; see the table in Band.cpp.
int instrument(std::string_view name);

/// The notes played together, ringing out at the end.
Audio band(std::vector<BandNote> notes);

} // namespace wt::content
