#include "platform/sound/Mixer.h"

#include <cmath>

namespace wt {
namespace {

constexpr std::size_t mostVoices = 48;

/// Leaves ordinary levels alone and rounds off the peaks of many sounds at once, which would otherwise crackle.
std::int16_t limited(float sample) {
    constexpr float knee = 26000, headroom = 32767 - knee;
    const float over = std::abs(sample) - knee;
    return std::int16_t(over <= 0 ? sample : std::copysign(knee + headroom * std::tanh(over / headroom), sample));
}

} // namespace

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(mutex_);
    // The newcomer gives way: the oldest voices are the song and the music.
    if (voices_.size() < mostVoices) voices_.push_back(std::move(voice));
}

void Mixer::mix(std::span<std::int16_t> out) {
    const std::lock_guard lock(mutex_);
    sum_.assign(out.size(), 0);
    decoded_.resize(out.size());
    std::erase_if(voices_, [this](const auto& voice) { return !addToSum(*voice); });
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = limited(sum_[i]);
}

bool Mixer::addToSum(Voice& voice) {
    std::size_t filled = voice.mp3->read(decoded_);
    while (filled < decoded_.size() && --voice.playsLeft > 0) {
        voice.mp3->seek(voice.from);
        const std::size_t more = voice.mp3->read(std::span(decoded_).subspan(filled));
        if (more == 0) break;
        filled += more;
    }
    // A stopped voice fades over one buffer; cutting it off would click.
    const bool stopped = voice.stopped;
    const auto volume = float(voice.volume);
    for (std::size_t i = 0; i < filled; ++i)
        sum_[i] += float(decoded_[i]) * volume * (stopped ? 1 - float(i) / float(filled) : 1);
    return !stopped && filled == decoded_.size();
}

} // namespace wt
