#pragma once

#include "platform/display/Clip.h"
#include "platform/time/Tween.h"

namespace wt {

class Timers;

class RunningTween : public Task {
public:
    RunningTween(const Timers& timers, std::optional<Clip> target, Tween tween);

    void step();
    void stop();
    void resume();
    bool moves(const Clip& clip) const { return target_ == clip; }
    /// Puts the target at this share of the way, without callbacks.
    void apply(double progress);

private:
    void onEnd() override { tween_.reset(); }
    void rememberStart();

    const Timers& timers_;
    std::optional<Clip> target_;
    std::shared_ptr<const Tween> tween_;
    Millis startsAt_;
    std::optional<Millis> stoppedAt_;
    int ticksDone_ = 0;

    std::vector<double> startValues_;
    ColorTransform startColor_;
    std::vector<Point> curve_;
};

/// All running tweens; they step once a tick, in the order started.
class Tweens {
public:
    explicit Tweens(Timers& timers) : timers_(timers) {}

    std::shared_ptr<RunningTween> start(std::optional<Clip> target, Tween tween);
    void cancelAllOf(const Clip& clip);
    void step();

private:
    Timers& timers_;
    std::vector<std::shared_ptr<RunningTween>> running_;
};

} // namespace wt
