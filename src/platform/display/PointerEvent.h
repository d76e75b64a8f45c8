#pragma once

#include "platform/display/Clip.h"

#include <functional>

namespace wt {

enum class Pointer {
    // The mouse, or the first finger down.
    Press,
    Release,
    Tap, ///< press and release on one target
    Move,
    Over,
    Out,
    RollOver, ///< onto a clip, its children counting as part of it; does not bubble
    RollOut,
    // Every finger, in touch-point mode only.
    TouchBegin,
    TouchEnd,
    TouchTap,
    TouchOver,
    TouchOut,
};

struct PointerEvent {
    Pointer type = Pointer::Press;
    Point at;      ///< on the stage
    Clip target;   ///< the innermost clip under the pointer
    Clip listener; ///< the clip that the handler was given to
    int finger = 0;
};

/// A handler that takes the event, or nothing if it has no use for it.
class PointerHandler : public std::function<void(const PointerEvent&)> {
public:
    template <std::invocable<const PointerEvent&> F> PointerHandler(F handler) : function(std::move(handler)) {}
    template <std::invocable<> F>
    PointerHandler(F handler) : function([handler = std::move(handler)](const PointerEvent&) mutable { handler(); }) {}
};

struct DragOptions {
    bool lockCentre = false;    ///< the clip's origin sits on the pointer; otherwise the grab offset is kept
    std::optional<Rect> bounds; ///< for the origin, in the parent's units
};

} // namespace wt
