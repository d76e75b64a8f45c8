#pragma once

#include "kit/Fit.h"

namespace wt {

/// The screen as the professions measure it: on phones and tablets by its resolution, elsewhere by the stage.
struct DeviceScreen {
    explicit DeviceScreen(const Scope& scope) : W(scope.W()), H(scope.H()) {
        const DeviceFacts& facts = scope.device().facts();
        if (facts.operatingSystem != "Android" && facts.operatingSystem != "iOS") return;
        W = std::max(facts.resolution.width, facts.resolution.height);
        H = std::min(facts.resolution.width, facts.resolution.height);
    }

    /// A little larger than the screen: by height up to 3:2, by width beyond.
    void fit(const Clip& clip) const { W / H <= 1.5 ? fitHeight(clip, overscan * H) : fitWidth(clip, overscan * W); }

    static constexpr double overscan = 1.01;
    double W, H;
};

} // namespace wt
