#pragma once

#include "platform/Scope.h"

namespace wt {

/// An effect that takes one clip out of view, or brings it in. Turning and scaling are about the clip's origin.
struct Transition {
    enum class Kind { Fly, Fade, Rotate, PixelDissolve, Squeeze, Zoom, Wipe, Photo, Blinds, Iris };
    enum class Direction { In, Out };

    Kind kind = Kind::Fade;
    Direction direction = Direction::In;
    Millis duration{0};
    Easing easing = ease::linear;
    int startPoint = 4;    ///< of a fly: 1 to 9 over a three-by-three grid, in reading order
    double degrees = 360;  ///< of a rotation, clockwise
    int sections = 8;      ///< the number of blinds, or of a dissolve's cells along each side
    bool vertical = false; ///< of a squeeze
};

/// Runs transitions, one a clip at a time. Each leaves its clip as it found it: one that went out fades back in.
class TransitionManager {
public:
    explicit TransitionManager(Scope& parent) : scope_(parent) {}

    void start(const Clip& clip, const Transition& transition);

private:
    Scope scope_;
    std::vector<std::pair<Clip, Job>> running_;
};

} // namespace wt
