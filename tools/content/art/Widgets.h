#pragma once

#include "content/art/Backdrops.h"
#include "content/art/Movie.h"

namespace wt::content {

enum class Sign { Home, Back, Next, Previous, Skip, Play, Pause, Replay, Close, Tick, Download, Gear };

/// Centred, about 56 units across.
Shape sign(Sign kind, Color color = 0xFFFFFF);

/// A round button 100 units across, centred, with a picture on it.
Shape roundButton(const Shape& picture, Color color);
inline Shape roundButton(Sign kind, Color color) { return roundButton(sign(kind), color); }
/// A wide button with a word on it, centred.
Shape pillButton(std::string_view text, Color color, double width = 240, double height = 84);
/// Frame 1 up, frame 2 pressed.
Movie twoFrameButton(const Shape& up);

/// A rounded panel with a coloured rim and a soft shadow, which measures exactly `box`.
Shape panel(const Rect& box, Color rim, Color fill = 0xFFF8E8);

/// A picture card that fills `box`: figures in front of a scenery, over a caption if there is one.
Shape pictureCard(const Rect& box, Scenery scenery, const Shape& subject, std::string_view caption = {});
/// One to three figures side by side, the first the largest: a subject for a card.
Shape figureGroup(const std::vector<std::string>& names);

/// Shows that something has yet to be downloaded. Centred, `size` across.
Movie downloadBadge(double size);
/// A pointing hand whose fingertip is the origin.
Shape pointingHand(double size);

} // namespace wt::content
