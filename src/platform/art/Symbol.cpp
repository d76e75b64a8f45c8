/*
 * Works out the pose of a placement at a frame by finding the keys on either side and blending
 * between them.
 */
#include "platform/art/Symbol.h"

#include "platform/time/Easing.h"

namespace wt {
namespace {

double blended(Blend blend, double t) {
    switch (blend) {
    case Blend::Linear: return t;
    case Blend::In: return ease::quadIn(t);
    case Blend::Out: return ease::quadOut(t);
    case Blend::Smooth: return ease::sineInOut(t);
    // Staying at 0 keeps the earlier key's pose until the next key's frame is reached.
    case Blend::Hold: break;
    }
    return 0;
}

Color mixTint(Color from, Color to, double t) {
    // A tint of no amount has no colour of its own to fade from.
    const Color start = from.alpha == 0 ? to : from, end = to.alpha == 0 ? from : to;
    return ColorTransform::tint(end, t).apply(start).withAlpha(std::lerp(from.alpha, to.alpha, t));
}

} // namespace

Pose Placement::poseAt(int frame) const {
    // The first key after `frame`. Before the first key that key's pose holds, and after the last
    // key the last one's, so `keys` must not be empty.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->pose;
    const Key& key = next[-1];
    if (next == keys.end() || key.frame == frame) return key.pose;

    // Linear keys at frames 1 and 11 give 0.5 at frame 6. The divisor is above 0 because `next` is
    // strictly later than `key`.
    const double t = blended(key.blend, double(frame - key.frame) / (next->frame - key.frame));
    const auto mix = [&](double Pose::*value) { return std::lerp(key.pose.*value, next->pose.*value, t); };
    return {mix(&Pose::x),
            mix(&Pose::y),
            mix(&Pose::scaleX),
            mix(&Pose::scaleY),
            mix(&Pose::rotation),
            mix(&Pose::alpha),
            mixTint(key.pose.tint, next->pose.tint, t)};
}

} // namespace wt
