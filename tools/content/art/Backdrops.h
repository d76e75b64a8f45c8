#pragma once

#include "content/art/Shape.h"

namespace wt::content {

enum class Scenery { Meadow, Farm, Forest, Town, River, Beach, Sea, Underwater, Sky, Night, Space, Snow, Room, Stage };

/// The usual box of a scene, centred on the origin...
constexpr Rect sceneBox{-700, -400, 1400, 800};
/// ...and the part of it that every screen shows, from 4:3 to 20:9, when the scene is fitted to 1.1 times the screen.
constexpr Rect safeBox{-480, -280, 960, 560};

/// A quiet backdrop that measures exactly `box`. Where there is ground, it begins about 0.6 of the way down.
Shape backdrop(Scenery scenery, const Rect& box = sceneBox);

// Pieces of scenery, for scenes of their own.

/// Centred on the origin.
Shape cloud(double width, Color color = 0xFFFFFF);
Shape sun(double radius);
/// These stand on the origin.
Shape tree(double height, Color leaves);
Shape fir(double height, Color color);
Shape house(double height, Color walls, Color roof);
Shape flower(double height, Color petals);
/// Fills the box below a wavy line at `y`. Its two ends match, so that copies join up side by side.
Path rolling(const Rect& box, double y, double swell, int waves);

} // namespace wt::content
