/*
 * Turns short pieces of text into notes and chords with numeric pitches, on which 60 is middle C
 * and a step is a semitone. Notes and chords share the same reading of letters, accidentals and
 * lengths, and a token that cannot be read raises an error that quotes it. On top of this, notes
 * lays a line of text out in time and has the band play it.
 */
#include "content/music/Notation.h"

#include "content/audio/Band.h"
#include "platform/core/Strings.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace wt::content {
namespace {

[[noreturn]] void refuse(const std::string& token) {
    throw std::runtime_error("cannot read \"" + token + "\" as music");
}

/// Takes a letter and its accidental off the front, and gives its semitones above C.
int takeStep(std::string_view& text, const std::string& token) {
    // The dots stand for the black keys, so the position of a letter is its distance from C: E is
    // at 4, F at 5 and B at 11.
    const auto letter = text.empty() ? std::string_view::npos : std::string_view("C.D.EF.G.A.B").find(text.front());
    // A dot in the text would be found as well, so it is refused by name.
    if (letter == std::string_view::npos || text.front() == '.') refuse(token);
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental != 0);
    return int(letter) + accidental;
}

// Nothing is returned when no length is written, and the caller picks the default. Zero and
// negative lengths are refused, which leaves 0 free for parseChords to mark a chord without one.
std::optional<double> beatsOf(const std::string& token) {
    const auto parts = split(token, ":");
    if (parts.size() == 1) return std::nullopt;
    const auto fraction = split(parts[1], "/");
    const auto above = toNumber(fraction[0]), below = fraction.size() > 1 ? toNumber(fraction[1]) : 1.0;
    if (!above || !below || *above <= 0 || *below <= 0) refuse(token);
    return *above / *below;
}

// A rest is a note without a pitch. "Bb,:1.5" gives 60 + 10 - 12 = 58 for a beat and a half.
Note parseNote(const std::string& token, bool slurred) {
    Note note{.beats = beatsOf(token).value_or(1), .slurred = slurred};
    std::string_view name = std::string_view(token).substr(0, token.find(':'));
    if (name == "r") return note;
    note.pitch = 60 + takeStep(name, token);
    for (const char mark : name) {
        if (mark != '\'' && mark != ',') refuse(token);
        *note.pitch += mark == ',' ? -12 : 12;
    }
    return note;
}

} // namespace

std::vector<Note> parseNotes(std::string_view text) {
    std::vector<Note> result;
    for (const std::string& group : split(text, " ")) {
        if (group.empty()) continue;
        bool slurred = false;
        // The exchange yields false for the first token and true from then on, so in "C~D" only
        // the D is slurred.
        for (const std::string& token : split(group, "~"))
            result.push_back(parseNote(token, std::exchange(slurred, true)));
    }
    return result;
}

std::vector<Chord> parseChords(std::string_view text, double totalBeats) {
    std::vector<Chord> chords;
    int open = 0;
    for (const std::string& token : split(text, " ")) {
        if (token.empty()) continue;
        // A length of 0 marks the chord as open until the rest are known. In "C G:1 Am" over 4
        // beats, C and Am are left with 1.5 each.
        Chord& chord = chords.emplace_back(Chord{.beats = beatsOf(token).value_or(0)});
        totalBeats -= chord.beats;
        open += chord.beats == 0;
        std::string_view name = std::string_view(token).substr(0, token.find(':'));
        if (name == "-") continue;
        const int root = 48 + takeStep(name, token);
        if (!name.empty() && name != "m" && name != "7" && name != "m7") refuse(token);
        // Root, third and fifth, with the third a semitone lower in a minor chord. "Am7" becomes
        // 57, 60, 64 and 67.
        chord.pitches = {root, root + (name.starts_with('m') ? 3 : 4), root + 7};
        if (name.ends_with('7')) chord.pitches.push_back(root + 10);
    }
    // Open chords need some time left to share; without them the lengths must match the notes,
    // give or take the rounding of fractions such as 1/3. Text without chords passes, as a line
    // may have none.
    if (!chords.empty() && (open > 0 ? totalBeats <= 0 : std::abs(totalBeats) > 1e-3))
        throw std::runtime_error("the chords \"" + std::string(text) + "\" are not as long as their notes");
    for (Chord& chord : chords)
        if (chord.beats == 0) chord.beats = totalBeats / open;
    return chords;
}

Audio notes(std::string_view instrumentName, std::string_view text, double beatsPerMinute) {
    std::vector<BandNote> played;
    double now = 0;
    for (const Note& note : parseNotes(text)) {
        const double seconds = note.beats * 60 / beatsPerMinute;
        // Each note stops a little before the next begins, so that repeated ones are heard apart.
        // A rest just moves the time on.
        if (note.pitch) played.push_back({instrument(instrumentName), *note.pitch, now, seconds * 0.95, 100});
        now += seconds;
    }
    const Audio ringing = band(std::move(played));
    // The key names the trimming as well, which keeps this sound distinct from the untrimmed one.
    return {"trimmed(" + ringing.key() + ")", [ringing] { return trimmed(ringing.render()); }};
}

} // namespace wt::content
