#pragma once

#include "platform/core/Task.h"
#include "platform/net/Request.h"

namespace wt {

class Log;
class Timers;

/// The HTTP client. It polls on the app's clock while requests are under way, and reports only from there.
class Http {
public:
    Http(Timers& timers, Log& log);
    ~Http();

    std::shared_ptr<Task> fetch(Request request, std::function<void(Reply)> onDone);
    /// Reports whether the address answers: once it knows, and again whenever that changes.
    std::shared_ptr<Task> monitor(std::string url, std::function<void(bool)> onReport);

    /// On a virtual clock no real time passes between polls, so a poll waits for each request, up to this long.
    void setRealTimeGrace(Millis grace) { realTimeGrace_ = grace; }

private:
    class Transfer;
    class Monitor;

    void poll();
    void perform();

    Timers& timers_;
    Log& log_;
    Millis realTimeGrace_{0};
    std::shared_ptr<void> multi_;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    Job polling_;
};

} // namespace wt
