/*
 * Builds short sounds out of tones, noise, played notes and sung syllables, layered or strung
 * together. Most effects describe one basic sound and leave the variant to varied, which shifts
 * its pitch. The giggle works out its own variants, and call takes a pitch instead of a variant.
 */
#include "content/music/Effects.h"

#include "content/music/Song.h"

#include <algorithm>
#include <array>

namespace wt::content::effect {
namespace {

// Variant 0 is the sound as written. The shifts come round again after eight, so 10 sounds like 2,
// three semitones down.
Audio varied(const Audio& audio, int variant) {
    constexpr std::array semitones = {0, 2, -3, 4, -1, 5, -5, 7};
    return variant == 0 ? audio : audio.pitched(semitones[std::size_t(variant) % semitones.size()]);
}

} // namespace

Audio click(int variant) { return varied(tone({.hertz = {1300, 800}, .seconds = 0.07, .decay = 5}), variant); }

Audio pop(int variant) {
    return varied(tone({.hertz = {350, 900, 1100}, .seconds = 0.11, .decay = 4}).with(noise({{2500}, 0.04}), 0, 0.4),
                  variant);
}

Audio boing(int variant) {
    return varied(tone({.hertz = {140, 300, 340, 350}, .seconds = 0.65, .brightness = 0.6, .wobble = 2.5}), variant);
}

Audio whoosh(int variant) { return varied(noise({{300, 1800, 500}, 0.6, 0.45}), variant); }
Audio whistleUp(int variant) {
    return varied(tone({.hertz = {500, 750, 1400}, .seconds = 0.5, .wobble = 0.3, .decay = 0.6}), variant);
}
Audio whistleDown(int variant) {
    return varied(tone({.hertz = {1400, 800, 450}, .seconds = 0.55, .wobble = 0.3, .decay = 0.6}), variant);
}
// At 900 beats a minute a beat lasts 0.067 seconds, so the eight beats are over in about half a
// second.
Audio sparkle(int variant) { return varied(notes("celesta", "C' E' G' C'' E'' G'':3", 900), variant); }
Audio right(int variant) { return varied(notes("marimba", "G' C'' E'':3", 640), variant); }
Audio wrong(int variant) { return varied(notes("bassoon", "G, E,:1.6", 330), variant); }

Audio fanfare(int variant) {
    return varied(
        notes("trumpet", "G C' E' G':2 E' G':4", 440).with(notes("glockenspiel", "C' E' G' C'':4", 700), 0.8, 0.6),
        variant);
}

Audio cheer(int variant) {
    const Audio children =
        call("yay", 67, 0.9).with(call("yay", 71, 0.8), 0.06, 0.8).with(call("yay", 64, 1), 0.11, 0.8);
    return varied(children.with(notes("applause", "C:2", 80), 0.1, 0.6), variant);
}

// Odd variants laugh "ha" and even ones "hee", while the remainder by 5 lowers the start; together
// they repeat after ten. Variant 3 is "ha" falling from 70 to 66. Each laugh lasts 0.15 seconds
// and the next starts just as it ends.
Audio giggle(int variant) {
    const char* syllable = variant % 2 ? "ha" : "hee";
    std::vector<SungWord> laughs;
    for (int i = 0; i < 5; ++i) laughs.push_back({syllable, {{{73.0 - i - variant % 5, 0.12 + i * 0.15, 0.15}}}});
    return singing({laughs}, childVoice);
}

// The bubbles are taken in their basic form and shifted together with the noise, so the two keep
// their distance in pitch.
Audio splash(int variant) { return varied(noise({{900, 3200, 1800}, 0.7, 0.06}).with(bubbles(), 0.15, 0.5), variant); }

Audio bubbles(int variant) {
    const Audio bubble = tone({.hertz = {380, 520, 1000}, .seconds = 0.08, .decay = 2});
    return varied(bubble.then(bubble.pitched(4), 0.04).then(bubble.pitched(-2), 0.05).then(bubble.pitched(7), 0.03),
                  variant);
}

Audio munch(int variant) {
    return varied(
        noise({{1900, 700}, 0.13, 0.1}).with(tone({.hertz = {190, 120}, .seconds = 0.1}), 0, 0.7).repeated(3, 0.22),
        variant);
}

// One stroke sweeps up and the next sweeps back down, as a brush goes to and fro.
Audio scrub(int variant) {
    return varied(noise({{1500, 3000}, 0.2, 0.5}).then(noise({{2800, 1400}, 0.2, 0.5})).repeated(2, 0.4), variant);
}

Audio engine(int variant) {
    return varied(tone({.hertz = {70, 120, 105, 150},
                        .seconds = 1.2,
                        .brightness = 1,
                        .wobble = 2,
                        .wobbleRate = 24,
                        .decay = 0.7}),
                  variant);
}

Audio horn(int variant) {
    const Audio beep = tone({.hertz = {415}, .seconds = 0.18, .brightness = 0.85, .decay = 0.2});
    return varied(beep.with(beep.pitched(4)).repeated(2, 0.26), variant);
}

Audio sleighBells(int variant) { return varied(notes("drums", "B' B' B' B' B' B':2", 380), variant); }

// One syllable glides over three notes: it starts 1.5 semitones low, reaches the pitch and sinks 2
// below it. They take 15, 45 and 40 percent of the time, each starting where the last one ends.
// Lower calls get a bigger voice: 48 gives a smallness of -0.83, and below 46 or above 70 it stays
// at its limit.
Audio call(const std::string& syllable, double pitch, double seconds) {
    const std::vector<SungNote> arch = {{pitch - 1.5, 0.12, seconds * 0.15},
                                        {pitch, 0.12 + seconds * 0.15, seconds * 0.45},
                                        {pitch - 2, 0.12 + seconds * 0.6, seconds * 0.4}};
    return singing({{{syllable, {arch}}}}, {.smallness = std::clamp((pitch - 58) / 12, -1.0, 1.0)});
}

} // namespace wt::content::effect
