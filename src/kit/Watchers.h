#pragma once

#include "platform/Scope.h"

namespace wt {

// Waits that look once a frame, run once, and end with their scope or their clip.

Job when(Scope& scope, const Clip& clip, std::function<bool()> condition, Action then);

inline Job whenFrame(Scope& scope, const Clip& clip, int frame, Action then) {
    return when(
        scope, clip, [clip, frame] { return clip.frame() == frame; }, std::move(then));
}
inline Job whenLastFrame(Scope& scope, const Clip& clip, Action then) {
    return when(
        scope, clip, [clip] { return clip.onLastFrame(); }, std::move(then));
}
inline Job whenLabel(Scope& scope, const Clip& clip, std::string label, Action then) {
    return when(
        scope, clip, [clip, label = std::move(label)] { return clip.label() == label; }, std::move(then));
}

/// Shows the clip and plays it from frame 1. On its last frame it stops there, and `then` runs, if there is one.
Job playThrough(Scope& scope, const Clip& clip, Action then = {});

/// The children whose names contain `part`, bottom first.
std::vector<Clip> childrenNamed(const Clip& parent, std::string_view part);

/// The first clip under `root` that `Clip::child` finds by this name or path at some depth, the shallowest first,
/// hidden ones too. Nothing when there is none.
Clip shallowestChild(const Clip& root, std::string_view path);

} // namespace wt
