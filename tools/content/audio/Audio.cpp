/*
 * Describes sounds as keyed recipes and turns them into samples or an MP3. Each combinator wraps
 * its sources in a new function and writes their keys and its own numbers into the new key; a new
 * parameter that affects the samples has to go into the key as well. toMp3() ends the path: it
 * renders, levels, applies the gain, softens the peaks and encodes. The gain is used only there,
 * so combining a sound that was made quieter loses its gain.
 */
#include "content/audio/Audio.h"

#include "platform/core/CHandle.h"
#include "platform/core/Random.h"

#include <fmt/format.h>
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace wt::content {
namespace {

constexpr double tau = 2 * std::numbers::pi;
constexpr double usualLevel = 0.14; // RMS, -17 dB
constexpr float ceiling = 0.8F;     // leaves room for what encoding adds

// With three values a share of 0.75 gives position 1.5, halfway from the second to the third. The
// min keeps a share of 1 from reading past the end. The list needs at least one value.
double glide(const std::vector<double>& values, double share) {
    const double position = share * double(values.size() - 1);
    const auto index = std::size_t(position);
    return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - double(index));
}

/// Without a click at either end.
double edges(double time, double length) { return std::min({1.0, time / 0.004, (length - time) / 0.02}); }

// Leaves samples up to the knee alone and bends the rest towards the ceiling without reaching
// beyond it. The curve leaves the knee with slope 1, so there is no kink: 1.0 becomes about 0.55 +
// 0.25 * tanh(1.8) = 0.79.
float softened(float sample) {
    constexpr float knee = 0.55F;
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + (ceiling - knee) * std::tanh(over / (ceiling - knee)), sample);
}

std::string encode(const Samples& samples) {
    const CHandle<lame_global_flags, lame_close> lame(lame_init());
    lame_set_in_samplerate(lame.get(), audioRate);
    lame_set_out_samplerate(lame.get(), audioRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);
    lame_set_quality(lame.get(), 7);
    // Puts the settings above into effect, so it has to come after them and before any encoding.
    lame_init_params(lame.get());
    // 64 kbit/s is 8000 bytes for 44100 samples, so a byte a sample is ample; the constant gives
    // room for the frames of very short sounds.
    std::string mp3(samples.size() + 20'000, '\0');
    auto* out = reinterpret_cast<unsigned char*>(mp3.data());
    int size =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, int(samples.size()), out, int(mp3.size()));
    if (size < 0) throw std::runtime_error("the MP3 encoder failed");
    // The encoder holds back samples until a frame is full; without the flush the end of the sound
    // would be missing.
    size += lame_encode_flush(lame.get(), out + size, int(mp3.size()) - size);
    // The first frame tells the exact length, so that loops have no gap.
    lame_get_lametag_frame(lame.get(), out, std::size_t(size));
    mp3.resize(std::size_t(size));
    return mp3;
}

} // namespace

// Grows `into` with silence where needed and never shortens it. Sums are not limited here and may
// pass full scale; toMp3() levels and softens the result.
void mixInto(Samples& into, const Samples& added, std::size_t at, double gain) {
    into.resize(std::max(into.size(), at + added.size()));
    for (std::size_t i = 0; i < added.size(); ++i) into[at + i] += added[i] * float(gain);
}

// Reads the samples at intervals of `step`, so 2 gives half the length an octave higher. Beyond
// either end the outermost sample is repeated.
Samples resampled(const Samples& samples, double step) {
    Samples out(std::size_t(double(samples.size()) / step));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto whole = long(double(i) * step);
        const auto at = [&](long offset) { return samples[std::clamp(whole + offset, 0L, long(samples.size()) - 1)]; };
        const float t = float(double(i) * step - double(whole)), a = at(-1), b = at(0), c = at(1), d = at(2);
        // A cubic through the four neighbours: it gives exactly b at t = 0 and c at t = 1, so
        // successive pieces join.
        out[i] = b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
    return out;
}

// Cuts both ends up to the first and last sample above 0.6 % of the peak. In pure silence nothing
// exceeds the threshold, so the result is empty.
Samples trimmed(Samples samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const auto audible = [peak](float sample) { return std::abs(sample) > peak * 0.006F; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    return samples;
}

Samples levelled(Samples samples) {
    const std::size_t window = sampleAt(0.05);
    std::vector<double> powers;
    for (std::size_t i = 0; i < samples.size(); i += window) {
        const float *first = &samples[i], *last = first + std::min(window, samples.size() - i);
        // Mean power of 50 ms. A short last window is still divided by the full length, so it
        // counts as quieter.
        powers.push_back(std::inner_product(first, last, first, 0.0) / double(window));
    }
    if (powers.empty() || std::ranges::max(powers) == 0) return samples;
    // Pauses must not drag the level down. Powers of 0.04, 0.04 and 0.001 have a gate of 0.0013,
    // so the last is dropped; the level is 0.2 and the factor 0.14 / 0.2 = 0.7. The loudest window
    // always passes, so the list is not empty.
    std::erase_if(powers, [gate = std::ranges::max(powers) / 30](double power) { return power < gate; });
    const double level = std::sqrt(std::accumulate(powers.begin(), powers.end(), 0.0) / double(powers.size()));
    for (float& sample : samples) sample *= float(usualLevel / level);
    return samples;
}

std::string Audio::toMp3() const {
    Samples samples = levelled(render());
    // The gain follows the levelling, which would otherwise cancel it.
    for (float& sample : samples) sample = softened(sample * float(gain_));
    return encode(samples);
}

// The gap counts from the end of the first sound, and a negative one makes the two overlap. Both
// are captured by value, as rendering may come long after this call.
Audio Audio::then(const Audio& next, double gap) const {
    return {fmt::format("then({},{},{})", key_, next.key_, gap), [first = *this, next, gap] {
                Samples samples = first.render();
                mixInto(samples, next.render(), sampleAt(double(samples.size()) / audioRate + gap));
                return samples;
            }};
}

Audio Audio::with(const Audio& other, double at, double otherGain) const {
    return {fmt::format("with({},{},{},{})", key_, other.key_, at, otherGain), [first = *this, other, at, otherGain] {
                Samples samples = first.render();
                mixInto(samples, other.render(), sampleAt(at), otherGain);
                return samples;
            }};
}

// `every` runs from start to start, so copies overlap when the sound is longer than that. The
// sound is made once and mixed in `times` times.
Audio Audio::repeated(int times, double every) const {
    return {fmt::format("repeated({},{},{})", key_, times, every), [make = make_, times, every] {
                const Samples once = make();
                Samples samples;
                for (int i = 0; i < times; ++i) mixInto(samples, once, sampleAt(i * every));
                return samples;
            }};
}

Audio Audio::pitched(double semitones) const {
    return {fmt::format("pitched({},{})", key_, semitones),
            [make = make_, semitones] { return resampled(make(), std::exp2(semitones / 12)); }};
}

// Gains multiply: two calls with 0.5 give 0.25. The samples from render() stay the same.
Audio Audio::quieter(double gain) const {
    Audio audio(fmt::format("quieter({},{})", key_, gain), make_);
    audio.gain_ = gain_ * gain;
    return audio;
}

Audio silence(double seconds) {
    return {fmt::format("silence({})", seconds), [seconds] { return Samples(sampleAt(seconds)); }};
}

Audio tone(const Tone& t) {
    const auto make = [t] {
        Samples samples(sampleAt(t.seconds));
        double phase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double time = double(i) / audioRate, share = time / t.seconds;
            // The phase is summed step by step, since computing it from time and a changing pitch
            // would make it jump. The wobble is in semitones, hence the twelfth in the exponent.
            phase += tau * glide(t.hertz, share) * std::exp2(t.wobble / 12 * std::sin(tau * t.wobbleRate * time)) /
                     audioRate;
            double wave = 0;
            for (int n = 1; n <= (t.brightness > 0 ? 8 : 1); ++n)
                wave += std::pow(t.brightness, n - 1) * std::sin(n * phase) / n;
            // The decay runs over the share of the length, not over seconds: 3 leaves about 5 % at
            // the end of any tone.
            samples[i] = float(wave * std::exp(-t.decay * share) * edges(time, t.seconds));
        }
        return levelled(std::move(samples));
    };
    return {fmt::format("tone({},{},{},{},{},{})", fmt::join(t.hertz, " "), t.seconds, t.brightness, t.wobble,
                        t.wobbleRate, t.decay),
            make};
}

Audio noise(const Noise& n) {
    const auto make = [n] {
        Samples samples(sampleAt(n.seconds));
        // A fixed seed, new for each rendering, so that one key gives the same noise every time.
        Random random(1);
        double low = 0, band = 0; // a state-variable filter
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double share = double(i) / double(samples.size());
            // The cap, reached at about 7000 Hz, matters because the filter's feedback grows
            // without bound when the tuning is too large.
            const double tuning = std::min(1.0, tau * glide(n.hertz, share) / audioRate);
            low += tuning * band;
            band += tuning * (random.between(-1, 1) - low - 0.7 * band);
            // Rises to 1 during the attack, then falls to 0. An attack of 0 never takes the first
            // branch, and 1 never the second, so neither divides by zero.
            const double swell = share < n.attack ? share / n.attack : (1 - share) / (1 - n.attack);
            samples[i] = float(band * swell * swell);
        }
        return levelled(std::move(samples));
    };
    return {fmt::format("noise({},{},{})", fmt::join(n.hertz, " "), n.seconds, n.attack), make};
}

} // namespace wt::content
