#pragma once

#include "platform/Backend.h"
#include "platform/Platform.h"

namespace wt {

/// The platform on a virtual clock, without a window or a speaker: for tests and tools.
class Headless final : private Backend {
public:
    explicit Headless(const Config& config);

    void wait(Millis duration) { platform.advanceTo(platform.timers.now() + duration); }
    /// Up to and including the `count`-th tick from now. At frame rate 0 as much time passes, without ticks.
    void tick(int count = 1);

    std::vector<std::string> openedUrls;
    Platform platform;

private:
    Mixer* mixer() override { return nullptr; }
    Millis lateness(Millis) const override { return 0ms; }
    void keepAwake(bool) override {}
    bool openUrl(const std::string& url) override;
};

} // namespace wt
