#pragma once

#include "platform/art/Drawing.h"
#include "platform/art/TextStyle.h"

namespace wt {

/// Bytes `begin` up to `end` of a text.
struct ColorRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    Color color;
};

/// Sets text in the bundled font. The result is outlines, so it is drawn and cached like any shape, sharp at any scale.
class Fonts {
public:
    struct Layout {
        Drawing glyphs;
        double width = 0; ///< of the longest line
        double height = 0;
        int lines = 1;
        Point end; ///< the top of a caret after the last character
    };

    /// The fonts of `folder` are opened at the first use. No font of the system is ever used.
    explicit Fonts(std::string folder);
    ~Fonts();

    Layout layOut(const std::string& text, const TextStyle& style, const std::vector<ColorRange>& colors = {});

private:
    struct Engine;
    std::string folder_;
    std::unique_ptr<Engine> engine_;
};

} // namespace wt
