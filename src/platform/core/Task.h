#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wt {

using Action = std::function<void()>;

/// Something that a scope has started and can end: a listener, a timer, a load, a display object.
class Task {
public:
    enum class Kind { Listener, Timer, Tween, Other };

    explicit Task(Kind kind = Kind::Other) : kind_(kind) {}
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    Kind kind() const { return kind_; }
    bool live() const { return live_; }
    void end() {
        if (!live_) return;
        live_ = false;
        onEnd();
    }

protected:
    virtual void onEnd() = 0;

private:
    Kind kind_;
    bool live_ = true;
};

/// A handle to a task. It tests true while the task is live, and dropping it ends nothing.
class Job {
public:
    Job() = default;
    explicit Job(const std::shared_ptr<Task>& task) : task_(task) {}

    explicit operator bool() const {
        const auto task = task_.lock();
        return task && task->live();
    }
    void cancel() const {
        if (const auto task = task_.lock()) task->end();
    }

private:
    std::weak_ptr<Task> task_;
};

/// A task that calls a function until it is ended, which the function itself may do.
template <class... Args> class Callback : public Task {
public:
    using Function = std::function<void(Args...)>;

    Callback(Kind kind, Function function) : Task(kind), function_(std::make_shared<Function>(std::move(function))) {}

    void call(Args... args) {
        if (const auto function = function_; function && *function) (*function)(args...);
    }
    /// The task has ended by the time the function runs.
    void callOnce(Args... args) {
        const auto function = function_;
        end();
        if (function && *function) (*function)(args...);
    }

protected:
    void onEnd() override { function_.reset(); }

private:
    std::shared_ptr<Function> function_;
};

/// Listeners, called in the order added. One ended during a dispatch does not run later in it; one added first runs
/// in the next. A listener may destroy the signal. Listen through `Scope::listen`.
template <class... Args> class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { clear(); }

    std::shared_ptr<Task> add(Function function) {
        prune();
        return listeners_.emplace_back(std::make_shared<Callback<Args...>>(Task::Kind::Listener, std::move(function)));
    }
    void emit(Args... args) {
        prune();
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener->call(args...);
    }
    void clear() {
        for (const auto& listener : listeners_) listener->end();
        listeners_.clear();
    }
    bool heard() {
        prune();
        return !listeners_.empty();
    }

private:
    void prune() {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->live(); });
    }

    std::vector<std::shared_ptr<Callback<Args...>>> listeners_;
};

} // namespace wt
