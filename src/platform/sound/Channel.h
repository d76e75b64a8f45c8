#pragma once

#include "platform/time/Millis.h"

#include <memory>

namespace wt {

constexpr int forever = 1'000'000;

struct PlayOptions {
    Millis from{0}; ///< every play starts here
    int plays = 1;  ///< back to back, without a gap
    double volume = 1;
};

enum class SoundEnd { Ended, Stopped, Failed };

class Playback;

/// A handle to one play of a sound. An empty one, like that of a missing file, is silent at position 0.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::shared_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool playing() const;
    /// Within the file; kept after a stop or the end.
    Millis position() const;
    /// Of the file; 0 when it could not be played.
    Millis length() const;
    double volume() const;
    void setVolume(double volume) const;
    void stop() const;

private:
    friend class Scope;
    std::shared_ptr<Playback> playback_;
};

} // namespace wt
