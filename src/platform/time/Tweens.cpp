/*
 * Moves a clip's properties, colour and position towards the goals of a tween, by elapsed time or
 * by a count of ticks. Tweens keeps the running ones and steps them in turn; a step works out a
 * share of the way, eases it, hands the progress to apply and then runs the callbacks. Start
 * values are taken once, so progress is measured from the same place throughout.
 */
#include "platform/time/Tweens.h"

#include "platform/time/Timers.h"

namespace wt {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double (Clip::*get)() const;
    void (Clip::*set)(double) const;
};

// rememberStart stores the start values in this order, and apply reads them back by the same
// index.
constexpr std::array properties = {
    Property{&Tween::x, &Clip::x, &Clip::setX},
    Property{&Tween::y, &Clip::y, &Clip::setY},
    Property{&Tween::scaleX, &Clip::scaleX, &Clip::setScaleX},
    Property{&Tween::scaleY, &Clip::scaleY, &Clip::setScaleY},
    Property{&Tween::width, &Clip::width, &Clip::setWidth},
    Property{&Tween::height, &Clip::height, &Clip::setHeight},
    Property{&Tween::rotation, &Clip::rotation, &Clip::setRotation},
    Property{&Tween::alpha, &Clip::alpha, &Clip::setAlpha},
};

// Ticks fall on multiples of 1000/24 ms, which a double cannot hold exactly.
constexpr Millis rounding{1e-6};

/// A Catmull-Rom spline that spends the same time between any two neighbouring points.
Point along(const std::vector<Point>& points, double progress) {
    // Needs two points or more. With five, progress 0.6 gives 2.4, so segment 2 and t 0.4; at
    // progress 1 the clamp keeps segment 3 with t 1, which is the last point.
    const int last = int(points.size()) - 1;
    const int segment = std::clamp(int(progress * last), 0, last - 1);
    const double t = progress * last - segment;
    const auto at = [&](int offset) { return points[std::clamp(segment + offset, 0, last)]; };
    const Point p0 = at(-1), p1 = at(0), p2 = at(1), p3 = at(2);
    const Point square = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    const Point cube = (p1 - p2) * 3 + p3 - p0;
    return p1 + ((p2 - p0) * t + square * (t * t) + cube * (t * t * t)) * 0.5;
}

} // namespace

TweenJob::TweenJob(const std::shared_ptr<RunningTween>& tween) : Job(tween), tween_(tween) {}

void TweenJob::stop() const {
    if (const auto tween = tween_.lock()) tween->stop();
}

void TweenJob::resume() const {
    if (const auto tween = tween_.lock()) tween->resume();
}

RunningTween::RunningTween(const Timers& timers, std::optional<Clip> target, Tween tween)
    : Task(Kind::Tween), timers_(timers), target_(std::move(target)), tween_(std::make_shared<Tween>(std::move(tween))),
      startsAt_(timers.now() + tween_->delay) {
    // A delayed tween takes its start values at its first apply instead, so that whatever moves
    // the clip during the delay counts.
    if (tween_->delay <= 0ms) rememberStart();
}

void RunningTween::rememberStart() {
    if (!target_ || !startValues_.empty()) return;
    const Clip& clip = *target_;
    for (const Property& property : properties) startValues_.push_back((clip.*property.get)());
    startColor_ = clip.color();
    if (tween_->through.empty()) return;
    curve_ = tween_->through;
    // With a last point of (20, 5) and only x set, to 30, the curve goes on to (30, 5).
    const Point end{tween_->x.value_or(curve_.back().x), tween_->y.value_or(curve_.back().y)};
    if (end != curve_.back()) curve_.push_back(end);
    curve_.insert(curve_.begin(), clip.position());
}

void RunningTween::apply(double progress) {
    if (!target_) return;
    rememberStart();
    const Clip& clip = *target_;
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (const auto& goal = *tween_.*properties[i].goal)
            (clip.*properties[i].set)(std::lerp(startValues_[i], *goal, progress));
    if (tween_->color) clip.setColor(ColorTransform::mix(startColor_, *tween_->color, progress));
    // Comes after the loop, so the curve overrides the straight way to x and y.
    if (!curve_.empty()) clip.moveTo(progress == 1 ? curve_.back() : along(curve_, progress));
}

void RunningTween::step() {
    if (target_ && !*target_) end();
    // Three ticks make 125 ms; without the rounding, a clock at 124.9999999 would cost a fourth
    // tick.
    const Millis elapsed = timers_.now() - startsAt_ + rounding;
    if (!live() || stoppedAt_ || elapsed < 0ms) return;

    const auto tween = tween_; // the callbacks may cancel this tween
    // A tick count goes before a duration: 4 ticks give 0.25, 0.5, 0.75 and 1. With neither, the
    // first step is the last.
    const double share = tween->ticks > 0        ? double(++ticksDone_) / tween->ticks
                         : tween->duration > 0ms ? elapsed / tween->duration
                                                 : 1;
    const double progress = share >= 1 ? 1 : tween->easing(share);
    apply(progress);
    if (tween->onStep) tween->onStep(progress);
    if (share < 1 || !live()) return;
    end();
    if (tween->onEnd) tween->onEnd();
}

void RunningTween::stop() {
    if (!stoppedAt_) stoppedAt_ = timers_.now();
}

void RunningTween::resume() {
    // Started at 100 ms, stopped at 300 and resumed at 500, the tween now counts from 300, so it
    // goes on at 200 ms elapsed.
    if (stoppedAt_) startsAt_ += timers_.now() - *stoppedAt_;
    stoppedAt_.reset();
}

std::shared_ptr<RunningTween> Tweens::start(std::optional<Clip> target, Tween tween) {
    const bool instant = tween.ticks <= 0 && tween.duration <= 0ms && tween.delay <= 0ms;
    auto running = running_.emplace_back(std::make_shared<RunningTween>(timers_, std::move(target), std::move(tween)));
    if (instant) {
        // The clip is at its goal before this returns; the callbacks wait for the timer, when the
        // caller already has the tween.
        running->apply(1);
        timers_.after(0ms, [running] { running->step(); });
    }
    return running;
}

void Tweens::cancelAllOf(const Clip& clip) {
    for (const auto& tween : running_)
        if (tween->moves(clip)) tween->end();
}

void Tweens::step() {
    std::erase_if(running_, [](const auto& tween) { return !tween->live(); });
    // A callback may start a tween, which changes the list. The copy keeps the loop valid, and the
    // new tween first steps in the next call.
    const auto running = running_;
    for (const auto& tween : running) tween->step();
}

} // namespace wt
