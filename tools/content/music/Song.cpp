/*
 * Reads a song's source line by line and derives from it the timed lyrics, the sung voice, the
 * band's part, and from these a full recording or a loop. Reading is order-dependent: beats_ marks
 * how far the song has come, and scenes, tempo changes and lines take effect from there. Melody
 * and chords are kept in beats after the introduction, whereas sung lines and scene starts are
 * turned into seconds as they are read. All conversion goes through the tempo list, so both kinds
 * agree.
 */
#include "content/music/Song.h"

#include "content/Sources.h"
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wt::content {
namespace {

// Time kept after the last beat for the closing chord and the fade.
constexpr double endingSeconds = 2;
constexpr double easiestPitch = 61.5; // the voice is at its best around here
constexpr int shaker = 70, kick = 36; // keys of the drum kit

std::string withoutAny(std::string text, std::string_view characters) {
    std::erase_if(text, [&](char c) { return contains(characters, {&c, 1}); });
    return text;
}

} // namespace

// Named tunes are needed only while reading, so they live here and not in the song. An error is
// rethrown with the title and line; the title is still blank if its own line has not been read.
Song::Song(std::string_view source) {
    std::vector<std::pair<std::string, std::string>> tunes;
    for (const std::string& line : split(source, "\n")) {
        try {
            read(std::string(wt::trimmed(line)), tunes);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("in the song \"{}\", at \"{}\": {}", title_, line, error.what()));
        }
    }
    if (melody_.empty()) throw std::runtime_error(fmt::format("the song \"{}\" has no notes", title_));
}

Song Song::load(std::string_view name) { return Song(readSource(fmt::format("data/songs/{}.song", name))); }

// The order of the tests matters, as several kinds of line may hold both a colon and a bar.
// Settings act on what follows them, so the introduction's length must come before scenes and
// lines, whose stored seconds include it.
void Song::read(const std::string& line, std::vector<std::pair<std::string, std::string>>& tunes) {
    if (line.empty() || line.starts_with('#')) return;
    // The list starts out with 0, so the first scene needs no line of its own.
    if (line == "scene") return sceneStarts_.push_back(at(intro_ + beats_));
    const auto colon = line.find(':'), bar = line.find('|');
    const std::string key = line.substr(0, colon), value(wt::trimmed(line.substr(colon + 1)));
    // A definition may contain a bar before its chords, so it must be caught before the test for
    // lines with words. Without a bar the position is npos, which is larger than any colon's.
    if (line.starts_with("tune ") && colon < bar) {
        tunes.emplace_back(key.substr(5), value);
    } else if (bar != std::string::npos) {
        const std::string tune(wt::trimmed(line.substr(bar + 1)));
        const auto named = std::ranges::find_if(tunes, [&](const auto& entry) { return entry.first == tune; });
        // What follows the first bar is the name of a tune defined earlier or, if none matches,
        // the notes themselves.
        addLine(wt::trimmed(line.substr(0, bar)), named == tunes.end() ? tune : named->second);
    } else if (key == "title") {
        title_ = value;
    } else if (key == "tempo") {
        // The first tempo given before any line replaces the default from beat 0, so it covers the
        // introduction too. A later one starts where the song has got to.
        const bool opening = tempos_.size() == 1 && lines_.empty();
        const double beat = opening ? 0 : intro_ + beats_;
        // at(beat) is worked out with the tempos known so far, which makes the new one begin at
        // the very second the old one reaches.
        tempos_.push_back({toNumber(value).value(), beat, at(beat)});
    } else if (key == "bar") {
        beatsPerBar_ = toInt(value).value();
    } else if (key == "intro") {
        intro_ = toNumber(value).value();
    } else if (key == "lead" || key == "backing") {
        (key == "lead" ? lead_ : backing_) = instrument(value);
    } else {
        throw std::runtime_error("this is neither a setting nor a line");
    }
}

// Adds one line of the song: its notes, then its chords over the same beats, then its words over
// the notes. Every note with a pitch starts a syllable unless it is slurred onto the one before,
// and rests take none. beats_ moves on with the notes, so the next line begins where this one
// ends.
void Song::addLine(std::string_view words, std::string_view tune) {
    const auto parts = split(tune, "|");
    const double first = beats_;
    std::vector<std::vector<SungNote>> syllables;
    for (const Note& note : parseNotes(parts[0])) {
        if (note.pitch) {
            melody_.push_back({*note.pitch, beats_, note.beats, !words.empty()});
            if (!note.slurred) syllables.emplace_back();
            syllables.back().push_back(
                {double(*note.pitch), at(intro_ + beats_), lengthOf(note.beats, intro_ + beats_)});
        }
        beats_ += note.beats;
    }
    double beat = first;
    for (const Chord& chord : parseChords(parts.size() > 1 ? parts[1] : "", beats_ - first)) {
        if (!chord.pitches.empty()) chords_.push_back({chord.pitches, beat, chord.beats});
        beat += chord.beats;
    }

    Line line{.start = at(intro_ + first), .end = at(intro_ + beats_)};
    std::vector<std::string> shown;
    std::size_t used = 0;
    for (const std::string& word : split(words, " ")) {
        if (word.empty()) continue;
        // "shown/sung": hyphens in what is sung part the syllables; "=" is a hyphen that is shown.
        const auto forms = split(word, "/");
        // Hyphens vanish from a word that is written once, but stay in a separate shown form.
        // "twin-kle" is shown as "twinkle", and "well=known" as "well-known".
        shown.push_back(join(split(withoutAny(forms.front(), forms.size() > 1 ? "" : "-"), "="), "-"));
        // Each part between "=" is sung as a word of its own, and takes one syllable more than it
        // has hyphens.
        for (const std::string& sung : split(forms.back(), "=")) {
            const std::size_t count = split(sung, "-").size();
            if (used + count <= syllables.size())
                line.words.push_back({withoutAny(sung, "-,.!?;:\"()"),
                                      {syllables.begin() + long(used), syllables.begin() + long(used + count)}});
            // Counted even when the notes have run out, so that the message below can give the
            // full number of syllables.
            used += count;
        }
    }
    // A tune without words may have any number of notes.
    if (!words.empty() && used != syllables.size())
        throw std::runtime_error(fmt::format("{} syllables for {} notes", used, syllables.size()));
    line.text = join(shown, " ");
    // Rests at either end are left out of a sung line's time, so its text is timed to the voice.
    if (used > 0) {
        line.start = syllables.front().front().start;
        line.end = syllables.back().back().start + syllables.back().back().seconds;
    }
    lines_.push_back(std::move(line));
}

const Song::Tempo& Song::tempoAt(double beat) const {
    // The last tempo that starts at or before the beat wins, which is how an opening tempo
    // overrides the default at the same beat 0. Raising negative beats to 0 means the default
    // always qualifies, so there is an element to step back to.
    return *std::prev(std::ranges::upper_bound(tempos_, std::max(0.0, beat), {}, &Tempo::fromBeat));
}

// Adds the beats since the last tempo change to the second at which it came. At 100 beats a minute
// up to beat 12 and 120 after it, beat 16 falls at 7.2 + 4 * 0.5 = 9.2 seconds.
double Song::at(double beat) const {
    const Tempo& tempo = tempoAt(beat);
    return tempo.fromSeconds + lengthOf(beat - tempo.fromBeat, beat);
}

int Song::sceneEndTick(std::size_t scene) const {
    // The last scene has no successor and runs to the end of the recording. Doubling turns seconds
    // into half seconds, and the fraction is dropped.
    return int(2 * (scene + 1 < sceneStarts_.size() ? sceneStarts_[scene + 1] : seconds()));
}

double Song::seconds() const { return at(intro_ + beats_) + endingSeconds; }

std::string Song::timedLyrics() const {
    std::string text;
    const auto add = [&](double start, double end, std::string_view words) {
        // A line without words gets a space, so that its field is not empty.
        text += fmt::format("{:.6f}${:.6f}${}$", start, end, words.empty() ? " " : words);
    };
    for (const Line& line : lines_) add(line.start, line.end, line.text);
    add(seconds() - 0.75, seconds() - 0.25, "");
    return text;
}

// Takes the average sung pitch, weighted by length, and moves it to the easiest one: an average of
// 66.5 gives -5. With nothing sung the key stays as written.
int Song::transposition() const {
    double sum = 0, beats = 0;
    for (const TimedNote& note : melody_) {
        sum += note.sung ? note.pitch * note.beats : 0;
        beats += note.sung ? note.beats : 0;
    }
    return beats > 0 ? int(std::lround(easiestPitch - sum / beats)) : 0;
}

// Writes the band's notes, either under the voice with introduction and ending, or from the first
// beat of the tune for a loop. Positions are in beats after the introduction, and origin shifts
// them to where the audio starts.
std::vector<BandNote> Song::arrangement(bool underVoice) const {
    std::vector<BandNote> notes;
    const int shift = transposition(), drums = instrument("drums");
    const double origin = underVoice ? intro_ : 0;
    const auto play = [&](int program, int pitch, double beat, double beats, int velocity) {
        // Drums are left untransposed, because their pitch picks an instrument of the kit and not
        // a note.
        notes.push_back({program, program == drums ? pitch : pitch + shift, at(origin + beat),
                         lengthOf(beats, origin + beat) * 0.92, velocity});
    };
    const auto within = [&](int pitch, int lowest) {
        // Moves a pitch by octaves so that it sounds within the twelve semitones from lowest. The
        // shift is taken off again because play adds it: 48 with a shift of -5 and a lowest of 38
        // stays 48 and sounds as 43. The second remainder handles negative differences.
        return lowest - shift + ((pitch + shift - lowest) % 12 + 12) % 12;
    };

    // The lead plays an octave above the melody, and more softly where it doubles the voice.
    for (const TimedNote& note : melody_)
        play(lead_, note.pitch + 12, note.beat, note.beats, underVoice && note.sung ? 62 : 88);
    // Without chords there is just the melody, and no last chord to take as home.
    if (chords_.empty()) return notes;

    // Bass on the strong beats and chords between them. The introduction vamps on the home chord.
    const TimedChord& home = chords_.back();
    // Under the voice this starts at minus the introduction's length, otherwise at the first full
    // beat of the tune. An introduction of 3.5 beats makes the loop start at 0.5, so that beat +
    // intro_ stays whole and bars fall in the same place.
    for (double beat = std::ceil(intro_ - origin) - intro_; beat < beats_ - 1e-6; ++beat) {
        // The small margins absorb rounding in lengths such as 1/3, so a beat on the border goes
        // to the chord that starts there.
        const auto found = std::ranges::find_if(
            chords_, [&](const TimedChord& c) { return beat > c.beat - 1e-6 && beat < c.beat + c.beats - 1e-6; });
        if (found == chords_.end() && beat >= 0) continue;
        const auto& pitches = (beat < 0 ? home : *found).pitches;
        const int inBar = int(std::lround(beat + intro_)) % beatsPerBar_;
        // The middle of the bar counts as strong only in even bars longer than two beats: the
        // first and third of four, but just the first of three.
        if (inBar == 0 || (beatsPerBar_ % 2 == 0 && inBar == beatsPerBar_ / 2 && beatsPerBar_ > 2)) {
            // The bass takes the root at the start of a bar or when the chord has just changed,
            // otherwise the fifth. In the introduction found may be the end of the list, hence the
            // test of beat before it is used.
            const bool fresh = inBar == 0 || (beat >= 0 && beat - found->beat < 1);
            play(instrument("bass"), within(pitches[fresh ? 0 : 2], 38), beat, 1.5, 88);
            play(drums, kick, beat, 0.5, 42);
        } else {
            for (const int pitch : pitches) play(backing_, within(pitch, 55), beat, 0.9, 62);
            play(drums, shaker, beat, 0.5, 46);
        }
    }
    if (underVoice) {
        play(instrument("bass"), within(home.pitches[0], 38), beats_, 2, 84);
        // The ending runs up the home chord a quarter of a beat apart: its three notes an octave
        // up, then the root two octaves up.
        for (int i = 0; i < 4; ++i) play(lead_, home.pitches[i % 3] + 12 * (1 + i / 3), beats_ + i * 0.25, 1.5, 72);
    }
    return notes;
}

// Groups words into phrases for the singer. A word that starts more than 0.01 seconds after the
// last one ended opens a new phrase, as does the first word of each line, since breathEnd starts
// at -1.
Audio Song::voiceAlone() const {
    const int shift = transposition();
    std::vector<std::vector<SungWord>> phrases;
    for (const Line& line : lines_) {
        double breathEnd = -1;
        // The word is a copy, because transposing it must leave the stored lines in the written
        // key.
        for (SungWord word : line.words) {
            if (word.syllables.front().front().start > breathEnd + 0.01) phrases.emplace_back();
            breathEnd = word.syllables.back().back().start + word.syllables.back().back().seconds;
            for (auto& syllable : word.syllables)
                for (SungNote& note : syllable) note.pitch += shift;
            phrases.back().push_back(std::move(word));
        }
    }
    return singing(std::move(phrases), {.speed = 1, .smallness = 0.2});
}

Audio Song::recording() const {
    const Audio both = voiceAlone().with(band(arrangement(true)), 0, 0.5);
    // The length belongs in the key, as it shapes the samples together with the mix.
    return {fmt::format("lasting({},{})", both.key(), seconds()), [both, length = sampleAt(seconds())] {
                Samples samples = both.render();
                samples.resize(length);
                const std::size_t fade = sampleAt(0.5);
                // Works back from the last sample, which becomes silent, up to full volume half a
                // second earlier. The two seconds of ending make sure there are enough samples.
                for (std::size_t i = 0; i < fade; ++i) samples[length - 1 - i] *= float(i) / float(fade);
                return samples;
            }};
}

Audio Song::loop() const {
    const Audio once = band(arrangement(false));
    const auto wrap = [once, length = sampleAt(at(beats_))] {
        Samples samples = once.render();
        // What still rings after the last beat is added to the start, so that the loop joins
        // without a cut. The samples past the length are dropped only after that.
        for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
        return samples;
    };
    return Audio(fmt::format("wrapped({},{})", once.key(), at(beats_)), wrap).quieter(0.45);
}

} // namespace wt::content
