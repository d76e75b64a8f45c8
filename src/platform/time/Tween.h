#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Task.h"
#include "platform/time/Easing.h"
#include "platform/time/Millis.h"

#include <optional>

namespace wt {

/// Where a clip is to go and how. It starts from the values that the clip has when the delay is over.
/// Of two tweens on one property the later one wins; both still end.
struct Tween {
    std::optional<double> x, y, scaleX, scaleY, width, height, rotation, alpha;
    std::optional<ColorTransform> color;
    std::vector<Point> through; ///< a smooth curve through these points on the way to (x, y)

    Millis duration{0};
    int ticks = 0; ///< when above 0, the length in ticks, in place of `duration`
    Millis delay{0};
    Easing easing = ease::linear;

    std::function<void(double)> onStep; ///< after every step, with the eased progress
    Action onEnd;                       ///< not called after a cancel, or when the clip has gone
};

class RunningTween;

class TweenJob : public Job {
public:
    TweenJob() = default;
    explicit TweenJob(const std::shared_ptr<RunningTween>& tween);

    void stop() const;
    /// Goes on from where `stop` left it.
    void resume() const;

private:
    std::weak_ptr<RunningTween> tween_;
};

} // namespace wt
