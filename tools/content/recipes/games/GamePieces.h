#pragma once

#include "content/art/Characters.h"
#include "content/recipes/games/GameTemplate.h"

/// Pictures and clips that games of several families use. All are centred.
namespace wt::content::pieces {

/// A title picture that fills `box`, with a play button between two figures. All that matters is within 630 units of
/// height.
Movie titlePicture(const Rect& box, Scenery scenery, std::string_view title, const Shape& hero, const Shape& other);

/// Plays through one gesture after another, to show off something that is finished.
Movie rejoicing(const Shape& picture, int frames = 60);
/// 210 by 260. Face down, face up, a mismatch, and from frame 4 on the match.
Movie memoryCard(const std::string& face);
/// It blinks while it plays.
Movie numberedDot(int number);
/// The outline through the dots, with `details` on top.
Shape dotPicture(const std::vector<Point>& dots, Color body, const Shape& details);

Shape bubble(double radius);
/// 270 by 206.
Shape bucket(Color color, const Shape& badge = smilingFace(120));
Shape mudSplash();
/// It shakes while it plays, and has its foam in `lather`.
Movie sponge();

} // namespace wt::content::pieces
