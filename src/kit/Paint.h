#pragma once

#include "platform/display/Clip.h"

#include <charconv>

namespace wt {

/// The colour of a region that has yet to be coloured in.
constexpr Color unpainted = 0xFFFFFF;

/// All of the clip shows the colour, its outline too, and keeps its transparency.
inline void paint(const Clip& region, Color color) { region.setColor(ColorTransform::solid(color)); }
/// A region that is missing is not.
inline bool isPainted(const Clip& region) { return region && region.color().fillColor() != unpainted.rgb; }

/// A swatch carries its colour in its name: "xFF0000" is red. Any other name gives black.
inline Color swatchColor(std::string_view name) {
    if (!name.starts_with('x')) return 0;
    std::uint32_t rgb = 0;
    const char* end = name.data() + name.size();
    return std::from_chars(name.data() + 1, end, rgb, 16).ptr == end ? rgb & 0xFFFFFF : 0;
}

} // namespace wt
