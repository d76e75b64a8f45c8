#pragma once

#include "content/audio/Audio.h"

#include <optional>
#include <string_view>

namespace wt::content {

/// "C" is middle C and "B" the B above it; "#" and "b" alter a note; each "'" raises it an octave and each "," lowers
/// it. ":1.5" or ":1/3" gives its beats, one if left out. "r" is a rest, and "~" slurs two notes on one syllable.
struct Note {
    std::optional<int> pitch;
    double beats = 1;
    bool slurred = false; ///< onto the note before it
};
std::vector<Note> parseNotes(std::string_view text);

/// "C", "Am", "G7", "F#m"; "-" is silence. Chords without ":beats" share evenly what the others leave of `totalBeats`.
struct Chord {
    std::vector<int> pitches; ///< root first, within the octave below middle C and a little above
    double beats = 0;
};
std::vector<Chord> parseChords(std::string_view text, double totalBeats);

/// A few notes on one instrument: `notes("marimba", "C E G C':2", 400)`.
Audio notes(std::string_view instrumentName, std::string_view text, double beatsPerMinute = 120);

} // namespace wt::content
