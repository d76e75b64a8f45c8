/*
 * Watches one site at a time and moves on to the next when the current one reports failure.
 */
#include "packs/ProbeChain.h"

namespace wt {

void ProbeChain::start(Scope& scope, Action onReachable, Action onOffline) {
    // The callback needs the job to cancel its own watch, but is built before `monitor` returns
    // one; the shared holder bridges that gap.
    const auto monitor = std::make_shared<Job>();
    *monitor =
        scope.monitor(sites_[position_], [this, &scope, monitor, onReachable, onOffline](bool reachable) mutable {
            if (reachable) {
                if (onReachable) std::exchange(onReachable, {})();
                return;
            }
            monitor->cancel();
            // Checked before the increment, so `position_` stays a valid index: at 2, 2 + 1 == 3
            // ends the chain.
            if (position_ + 1 == sites_.size()) return onOffline();
            ++position_;
            start(scope, onReachable, onOffline);
        });
}

} // namespace wt
