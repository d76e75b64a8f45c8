/*
 * Renders a song's voice and measures the samples, so that tuning and timing are judged by the
 * sound and not by the score. One test flattens the song into a list of notes and looks for each
 * pitch around its start; the other checks the reading of the source text through lyric times, a
 * scene's length and error messages.
 */
#include "content/music/Song.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

namespace wt::content {
namespace {

/// In semitones, 60 being middle C: the shortest period at which 25 ms of the sound repeat. Nothing where it is
/// unvoiced.
std::optional<double> pitchAt(const Samples& samples, double time) {
    constexpr std::size_t window = 1100, shortest = audioRate / 700, longest = audioRate / 120;
    // The window is centred on the time, so half a window must lie before it, and half a window
    // plus the longest lag after it.
    const float* at = samples.data() + sampleAt(time) - window / 2;
    // Gives 1 for a perfect repeat and about 0 for unrelated samples; the tiny starting power
    // keeps silence from dividing by zero.
    const auto likeness = [&](std::size_t lag) {
        float product = 0, power = 1e-6F;
        for (std::size_t i = 0; i < window; i += 4) {
            product += 2 * at[i] * at[i + lag];
            power += at[i] * at[i] + at[i + lag] * at[i + lag];
        }
        return product / power;
    };
    for (std::size_t lag = shortest; lag < longest; ++lag) {
        // Two periods repeat as well as one, so the search takes the first good lag and climbs to
        // its peak; the best of all lags could be an octave too low.
        if (likeness(lag) < 0.9) continue;
        while (likeness(lag + 1) > likeness(lag)) ++lag;
        return 69 + 12 * std::log2(audioRate / double(lag) / 440);
    }
    return std::nullopt;
}

TEST(Singing, EveryNoteIsInTuneAndOnTimeToTheEndOfALongSong) {
    const Song song = Song::load("twinkle");
    const Samples voice = song.voiceAlone().render();
    std::vector<SungNote> tune;
    for (const Song::Line& line : song.lines())
        for (const SungWord& word : line.words)
            for (const auto& syllable : word.syllables) tune.push_back(syllable.front());
    ASSERT_GT(tune.back().start, 55);

    double worstPitch = 0, worstDelay = 0;
    for (std::size_t i = 0; i < tune.size(); ++i) {
        const double wanted = tune[i].pitch + song.transposition();
        const auto error = [&](double time) {
            return std::abs(pitchAt(voice, tune[i].start + time).value_or(0) - wanted);
        };
        double delay = 0;
        while (delay < 0.2 && error(delay) > 1) delay += 0.01;
        worstDelay = std::max(worstDelay, delay);
        worstPitch = std::max(worstPitch, error(tune[i].seconds * 0.4));
        // A note close to the one before would seem early merely because that one is still
        // sounding, so such pairs are left out.
        if (i > 0 && std::abs(tune[i].pitch - tune[i - 1].pitch) > 1)
            EXPECT_GT(error(-0.08), 1) << "note " << i << " is early";
    }
    std::printf("%zu notes: at worst %.2f semitones off and %.0f ms late\n", tune.size(), worstPitch,
                worstDelay * 1000);
    EXPECT_LT(worstPitch, 1);
    EXPECT_LE(worstDelay, 0.08);
}

TEST(Singing, LyricsComeFromTheSameSourceAndMistakesInItAreNamed) {
    // At tempo 120 a beat lasts 0.5 s: two of intro and the rest put Hel at 1.5 s, and four more
    // beats end the line at 3.5 s, which is tick 7.
    const Song song("tempo: 120\nintro: 2\nHel-lo A/ay! | r C D~E E | C\nscene\n| G:4");
    EXPECT_EQ(song.timedLyrics(), "1.500000$3.500000$Hello A$3.500000$5.500000$ $6.750000$7.250000$ $");
    EXPECT_EQ(song.sceneEndTick(0), 7);
    for (const auto& [source, message] :
         {std::pair{"Hel-lo | C", "2 syllables for 1 notes"}, {"Hi | H", "\"H\""}, {"Hi | C | C:3", "not as long"}})
        EXPECT_THAT([source = source] { Song{source}; },
                    ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(message)));
}

} // namespace
} // namespace wt::content
