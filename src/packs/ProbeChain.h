#pragma once

#include "kit/Addresses.h"
#include "platform/Scope.h"

namespace wt {

/// Tries the three probe sites in order. It keeps its place for the app's life: a site that has failed is not tried
/// again.
class ProbeChain {
public:
    explicit ProbeChain(const Addresses& addresses) : sites_(addresses.probeSites) {}

    /// `onReachable` runs once, at the first site that answers. That site stays watched until the scope ends, and
    /// `onOffline` runs when the last site has failed, before or after.
    void start(Scope& scope, Action onReachable, Action onOffline);

private:
    std::array<std::string, 3> sites_;
    std::size_t position_ = 0;
};

} // namespace wt
