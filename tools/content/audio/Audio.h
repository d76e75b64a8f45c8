#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wt::content {

/// Mono at `audioRate`, full scale 1.
using Samples = std::vector<float>;
constexpr int audioRate = 44100;

inline std::size_t sampleAt(double seconds) { return std::size_t(std::max(0.0, seconds) * audioRate); }

/// The description of a sound. Nothing is synthesised until `render`, and two descriptions with one key give the same
/// samples, so the builder can keep what it has made. Times are in seconds.
class Audio {
public:
    Audio(std::string key, std::function<Samples()> make) : key_(std::move(key)), make_(std::move(make)) {}

    const std::string& key() const { return key_; }
    Samples render() const { return make_(); }
    /// At the app's even loudness for its `gain`, and encoded.
    std::string toMp3() const;

    Audio then(const Audio& next, double gap = 0) const;
    Audio with(const Audio& other, double at = 0, double otherGain = 1) const;
    Audio repeated(int times, double every) const;
    /// Faster and higher, like a tape.
    Audio pitched(double semitones) const;
    /// Below the even loudness, as for music that others play over. Apply it last.
    Audio quieter(double gain) const;

private:
    std::string key_;
    std::function<Samples()> make_;
    double gain_ = 1;
};

Audio silence(double seconds);

struct Tone {
    std::vector<double> hertz; ///< the pitch glides evenly through these
    double seconds = 0.3;
    double brightness = 0; ///< 0 is a pure whistle, 1 a reedy buzz
    double wobble = 0;     ///< depth of a vibrato, in semitones
    double wobbleRate = 14;
    double decay = 3; ///< how quickly it dies away; 0 holds it
};
Audio tone(const Tone& tone);

struct Noise {
    std::vector<double> hertz; ///< the middle of its band glides through these
    double seconds = 0.3;
    double attack = 0.01; ///< share of the time that it swells for
};
Audio noise(const Noise& noise);

// For the makers of sounds.
void mixInto(Samples& into, const Samples& added, std::size_t at, double gain = 1);
Samples resampled(const Samples& samples, double step);
Samples trimmed(Samples samples);
/// Scaled so that its loud stretches have the usual level.
Samples levelled(Samples samples);

} // namespace wt::content
