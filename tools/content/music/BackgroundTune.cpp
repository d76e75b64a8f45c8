/*
 * Composes a short tune from nothing but a name. The name seeds a random generator, and
 * instruments, tempo, chords, rhythms and notes are all drawn from it in a fixed order, so adding,
 * dropping or moving a draw changes the tunes that exist already. The result is written out as
 * song source, which Song parses and turns into a loop.
 */
#include "content/music/Song.h"

#include "platform/core/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace wt::content {
namespace {

// Places on the scale of C, on which a chord is its root and the second and the fourth step above.
constexpr std::array scale = {"C", "D", "E", "F", "G", "A", "B", "C'", "D'", "E'"};
// Indexed by the root's place on the scale, so a progression may hold 0 to 5 and nothing higher.
constexpr std::array chordNames = {"C", "Dm", "Em", "F", "G", "Am"};
using Progression = std::array<int, 4>;
// Openings and bridges all end on 4, the G chord, which leads back to the C on which the answer
// begins.
constexpr std::array<Progression, 4> openings = {{{0, 3, 0, 4}, {0, 5, 3, 4}, {0, 0, 3, 4}, {0, 2, 3, 4}}};
constexpr std::array<Progression, 3> bridges = {{{3, 0, 1, 4}, {5, 2, 3, 4}, {3, 3, 0, 4}}};

// The place on the scale and the direction carry over from one phrase to the next, so the melody
// goes on from where it stopped.
class Composer {
public:
    explicit Composer(std::string_view name) : random_(seedOf(name)) {}

    template <class Options> auto pick(const Options& options) {
        return options[std::size_t(random_.next() * double(options.size()))];
    }

    /// Three bars on one rhythm and a long note to rest on. Beats take notes of the chord; passing notes lie between.
    std::string phrase(const Progression& chords) {
        // Each rhythm adds up to 4 beats, as does the closing bar of 1, 1 and 2. A new one must
        // too, or the bars drift away from the beat.
        const std::vector<std::vector<double>> rhythms = {
            {1, 1, 1, 1}, {1, 0.5, 0.5, 1, 1}, {0.5, 0.5, 1, 0.5, 0.5, 1}, {1.5, 0.5, 1, 1}, {1, 1, 0.5, 0.5, 1}};
        const auto rhythm = pick(rhythms);
        std::string notes, names;
        for (std::size_t bar = 0; bar < chords.size(); ++bar) {
            double beat = 0;
            for (const double length : bar == 3 ? std::vector<double>{1, 1, 2} : rhythm) {
                // Now and then, and whenever an end of the scale is reached, the direction is
                // chosen afresh towards the middle: up from below step 4, otherwise down.
                if (random_.next() < 0.3 || step_ <= 0 || step_ >= int(scale.size()) - 1) rising_ = step_ < 4;
                // On a whole beat it keeps stepping until the note is in the chord; off the beat
                // one step will do. Falling from step 1 on a G chord it reaches 0, which does not
                // fit, turns there and settles on 1, the D.
                do step_ = std::clamp(step_ + (rising_ ? 1 : -1), 0, int(scale.size()) - 1);
                while (beat == int(beat) && !inChord(chords[bar]) && turnAtEdge());
                notes += fmt::format("{}:{} ", scale[step_], length);
                beat += length;
            }
            names += fmt::format(" {}", chordNames[chords[bar]]);
        }
        return "| " + notes + "|" + names + "\n";
    }

private:
    static std::uint64_t seedOf(std::string_view name) {
        std::uint64_t seed = 0;
        for (const char c : name) seed = seed * 131 + std::uint8_t(c);
        return seed;
    }
    bool inChord(int root) const {
        // Adding 7 keeps the difference from going negative, and the remainder treats notes an
        // octave apart alike.
        const int above = (step_ - root + 7) % 7;
        return above == 0 || above == 2 || above == 4;
    }
    // Is true whatever happens, so it can sit in the loop's condition; turning at the ends keeps
    // that loop from sticking there.
    bool turnAtEdge() {
        if (step_ == 0 || step_ == int(scale.size()) - 1) rising_ = step_ == 0;
        return true;
    }

    Random random_;
    int step_ = 3;
    bool rising_ = true;
};

} // namespace

// The draws for lead and tempo are made even when the caller gives them, so that the notes for a
// name stay the same either way.
Audio backgroundTune(std::string_view name, std::string_view lead, double tempo) {
    Composer composer(name);
    const std::string_view anyLead =
        composer.pick(std::array{"marimba", "music-box", "vibraphone", "flute", "kalimba", "celesta"});
    const double anyTempo = composer.pick(std::array{104, 112, 120});
    const char* backing = composer.pick(std::array{"guitar", "piano", "pizzicato"});
    const std::string theme = composer.phrase(composer.pick(openings));
    const std::string answer = composer.phrase({0, 3, 4, 0});
    const std::string bridge = composer.phrase(composer.pick(bridges));
    return Song(fmt::format("tempo: {}\nlead: {}\nbacking: {}\n{}{}{}{}", tempo > 0 ? tempo : anyTempo,
                            lead.empty() ? anyLead : lead, backing, theme, answer, bridge, answer))
        .loop();
}

} // namespace wt::content
