/*
 * Holds the shared colours and derives others from them. Shades are tints towards white or towards
 * the palette's ink, and a running index picks from the bright colours in turn.
 */
#pragma once

#include "platform/core/Color.h"

namespace wt::content {

/// The app's one palette, chosen to sit well beside the figures.
namespace palette {

constexpr Color ink = 0x43365F;
constexpr Color white = 0xFFFFFF;
constexpr Color cream = 0xFFF8E8;
constexpr Color grey = 0xC9C4D6;
constexpr Color red = 0xF8485E;
constexpr Color orange = 0xFF9436;
constexpr Color yellow = 0xFFD23F;
constexpr Color green = 0x3DC474;
constexpr Color teal = 0x22BFC0;
constexpr Color blue = 0x2FA3F0;
constexpr Color purple = 0x9668E0;
constexpr Color pink = 0xFF7FB6;
constexpr Color brown = 0xA5694A;
constexpr Color sky = 0x8ED8FB;
constexpr Color grass = 0x8FD96B;
constexpr Color sand = 0xFCE3A1;
constexpr Color water = 0x4DBDF0;
constexpr Color night = 0x35408F;

// Position matters, as `brightColor` wraps around this list: index 9 gives 9 % 7 = 2, yellow.
// Adding or moving a colour recolours whatever is numbered through it.
constexpr std::array rainbow = {red, orange, yellow, green, blue, purple, pink};

} // namespace palette

constexpr Color lighter(Color color, double amount) {
    return ColorTransform::tint(palette::white, amount).apply(color);
}
constexpr Color darker(Color color, double amount) { return ColorTransform::tint(palette::ink, amount).apply(color); }
/// The bright colours, round and round.
constexpr Color brightColor(std::size_t index) { return palette::rainbow[index % palette::rainbow.size()]; }

} // namespace wt::content
