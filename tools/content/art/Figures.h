#pragma once

#include "content/art/Palette.h"
#include "content/art/Shape.h"

namespace wt::content {

/// A picture by its name in the figure set ("cow", "red-apple") or in OwnFigures.cpp, centred on the origin, with
/// `size` as its longer side. Most animals and vehicles face left.
Shape figure(std::string_view name, double size);
bool hasFigure(std::string_view name);

/// Bold text as outlines, its ink centred on the origin; `size` is the font size. Lines break at "\n".
Shape lettering(std::string_view text, double size, Color color);
/// With the letter at `index` in a colour of its own.
Shape highlightedLettering(std::string_view text, double size, Color color, std::size_t index, Color highlight);
/// Each letter in a bright colour of its own, with a white rim.
Shape rainbowLettering(std::string_view text, double size);

} // namespace wt::content
