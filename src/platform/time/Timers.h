#pragma once

#include "platform/core/Task.h"
#include "platform/time/Millis.h"

#include <map>
#include <optional>

namespace wt {

/// The app's clock and what is due on it. Timers due at the same moment fire in the order they were started.
class Timers {
public:
    Millis now() const { return now_; }

    std::shared_ptr<Task> after(Millis delay, Action action);
    std::shared_ptr<Task> every(Millis period, Action action);
    /// For slow work such as copying: one job after another, spread out so that frames go on between them.
    std::shared_ptr<Task> inBackground(Action action);

    std::optional<Millis> nextDue();
    /// Moves the clock to the timer that `nextDue` named and fires it.
    void fireNext();
    void moveTo(Millis moment) { now_ = std::max(now_, moment); }

private:
    struct Entry {
        std::shared_ptr<Callback<>> callback;
        std::optional<Millis> period;
    };
    std::shared_ptr<Task> schedule(Millis due, std::optional<Millis> period, Action action);

    Millis now_{0};
    Millis backgroundBusyUntil_{0};
    std::multimap<Millis, Entry> due_;
};

} // namespace wt
