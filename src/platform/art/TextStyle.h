#pragma once

#include "platform/core/Color.h"

namespace wt {

enum class Align { Left, Centre, Right };

/// How a text field looks. Its origin is the top-left corner of its box.
struct TextStyle {
    double size = 24;
    Color color = 0x000000;
    bool bold = false;
    Align align = Align::Left;
    double width = 0;   ///< lines wrap at this width; 0 makes the box as wide as the text
    double height = 0;  ///< 0 makes the box as high as the text
    double leading = 0; ///< added to the distance between lines

    double lineHeight() const { return size * 1.25; }
};

} // namespace wt
