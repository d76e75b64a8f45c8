#pragma once

#include "platform/Scope.h"

namespace wt {

/// A clip, so that it can be tapped, around a text field that is as wide as its text. A text wider than `wrapWidth`
/// wraps, and is then exactly that wide; 0 never wraps.
inline Clip drawText(Scope& scope, std::string_view text, TextStyle style, double wrapWidth = 0) {
    const TextField field = scope.newText(style, text);
    if (wrapWidth > 0 && field.width() > wrapWidth) {
        style.width = wrapWidth;
        field.setStyle(style);
    }
    Clip clip = scope.newClip();
    clip.add(field);
    return clip;
}

} // namespace wt
