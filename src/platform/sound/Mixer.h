#pragma once

#include "platform/sound/Mp3.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace wt {

/// Sums the playing sounds. It is the one place that the speaker's thread and the app's thread share.
class Mixer {
public:
    struct Voice {
        std::unique_ptr<Mp3> mp3;
        Millis from{0};
        int playsLeft = 1;
        std::atomic<double> volume = 1;
        std::atomic<bool> stopped = false;
    };

    void add(std::shared_ptr<Voice> voice);
    /// Fills the buffer with interleaved stereo.
    void mix(std::span<std::int16_t> out);

private:
    /// False once the voice is over.
    bool addToSum(Voice& voice);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<std::int16_t> decoded_;
    std::vector<float> sum_;
};

} // namespace wt
