#pragma once

#include "content/art/Movie.h"

namespace wt::content {

/// Movement that plays on a placement from one frame to another and ends in the resting pose.
enum class Gesture { Bounce, Wiggle, Pop, Twirl, Shake, Breathe, Sway, Bob };

/// `size` is about the height of the thing, so that large things travel further.
Placed gesture(const Placed& placed, Gesture kind, int from, int to, double size = 200);
/// Grows from nothing, a little too far, and settles.
Placed popIn(const Placed& placed, int from, int to);
Placed fadeOut(const Placed& placed, int from, int to);

/// A clip that repeats the gesture for ever.
Movie looping(const Art& art, Gesture kind, int frames, double size = 200);
inline Movie breathing(const Art& art, int frames = 60) { return looping(art, Gesture::Breathe, frames); }
inline Movie swaying(const Art& art, int frames = 72) { return looping(art, Gesture::Sway, frames); }
inline Movie bobbing(const Art& art, int frames = 64, double size = 200) {
    return looping(art, Gesture::Bob, frames, size);
}
Movie spinning(const Art& art, int frames);
/// To and fro by `way`.
Movie drifting(const Art& art, Point way, int frames);

/// Stars fly out from the origin and fade. The first and the last frame are empty.
Movie starBurst(double radius, int frames = 16);
/// Confetti falls through the box. The first and the last frame are empty.
Movie confetti(const Rect& box, int frames = 60);

} // namespace wt::content
