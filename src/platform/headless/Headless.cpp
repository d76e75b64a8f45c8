#include "platform/headless/Headless.h"

namespace wt {
namespace {

// A server that answers within this much real time takes no virtual time, so runs repeat exactly.
constexpr Millis networkGrace = 3s;

} // namespace

Headless::Headless(const Config& config) : platform(config, *this) { platform.http.setRealTimeGrace(networkGrace); }

void Headless::tick(int count) {
    for (; count > 0; --count) platform.advanceTo(platform.nextTick().value_or(platform.timers.now() + frameTime));
}

bool Headless::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

} // namespace wt
