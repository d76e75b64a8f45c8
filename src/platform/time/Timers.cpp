/*
 * Keeps a clock that moves only when told to, and callbacks sorted by due moment. `fireNext` needs
 * a timer in the map, so `nextDue` comes first and drops stopped ones from the front.
 */
#include "platform/time/Timers.h"

namespace wt {
namespace {

// Even a time-out of 0 ms takes a little time, or one that restarts itself would hold up the clock for ever.
constexpr Millis shortestDelay{0.25};
constexpr Millis shortestPeriod{1};
constexpr Millis backgroundPace{1};

} // namespace

std::shared_ptr<Task> Timers::after(Millis delay, Action action) {
    return schedule(now_ + std::max(shortestDelay, delay), std::nullopt, std::move(action));
}

std::shared_ptr<Task> Timers::every(Millis period, Action action) {
    period = std::max(shortestPeriod, period);
    return schedule(now_ + period, period, std::move(action));
}

std::shared_ptr<Task> Timers::inBackground(Action action) {
    // Jobs queue 1 ms apart: three added at 10 ms are due at 11, 12 and 13.
    backgroundBusyUntil_ = std::max(now_, backgroundBusyUntil_) + backgroundPace;
    return schedule(backgroundBusyUntil_, std::nullopt, std::move(action));
}

std::shared_ptr<Task> Timers::schedule(Millis due, std::optional<Millis> period, Action action) {
    auto callback = std::make_shared<Callback<>>(Task::Kind::Timer, std::move(action));
    due_.emplace(due, Entry{callback, period});
    return callback;
}

std::optional<Millis> Timers::nextDue() {
    while (!due_.empty() && !due_.begin()->second.callback->live()) due_.erase(due_.begin());
    if (due_.empty()) return std::nullopt;
    return due_.begin()->first;
}

void Timers::fireNext() {
    // The entry leaves the map before its callback runs, so the callback may start timers freely.
    const auto node = due_.extract(due_.begin());
    const Entry& entry = node.mapped();
    moveTo(node.key());
    if (!entry.period) return entry.callback->callOnce();
    // The next turn counts from the due moment, not the clock: due at 100 with period 40 but fired
    // at 130, it comes again at 140.
    due_.emplace(node.key() + *entry.period, entry);
    entry.callback->call();
}

} // namespace wt
