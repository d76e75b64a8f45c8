#pragma once

#include "platform/sound/Mixer.h"

namespace wt {

/// The audio device, fed by a mixer. Without a device it has no mixer, and the app runs in silence.
class Speaker {
public:
    Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    Mixer* mixer() { return device_ != 0 ? &mixer_ : nullptr; }

private:
    Mixer mixer_;
    std::uint32_t device_ = 0;
};

} // namespace wt
