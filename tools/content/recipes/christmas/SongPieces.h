#pragma once

#include "content/recipes/christmas/ChristmasSongs.h"

/// The makings of the Christmas songs' scenes, whose clips code drives by name and frame. A figure's drawing lies in
/// its own clip, never in an inner one, so that the clip's own input is the figure's.
namespace wt::content::carols {

/// A scene whose origin is its top-left corner, fitted to the width of the screen: a 20:9 screen shows its top 630,
/// a 4:3 one all of it. Whatever can be touched stays within `stageBand`.
constexpr Rect cornerScene{0, 0, 1400, 1050};
constexpr Rect stageBand{40, 90, 1320, 480};
/// A scene whose origin is its middle, fitted to the width and then, if need be, the height of the screen.
constexpr Rect centredScene{-800, -600, 1600, 1200};

/// Rests on frame 1; played, it makes its gesture and comes to rest on its last frame.
Movie actor(const Shape& picture, int frames = 30, Gesture kind = Gesture::Bounce);
/// Takes taps and shows nothing.
Movie tapArea(const Rect& box);
/// Plays by itself once and ends out of sight.
Movie pointingHint(int frames = 60);
/// Frame 1 dark. With `lightFrames` 1 it is lit on frame 2; otherwise it lights up over that many frames.
Movie litHouse(double height, Color walls, Color roof, int lightFrames = 1, bool smokes = false);
/// A fir that shakes its snow when played.
Movie shakingFir(double height, Color color, int frames = 24);
/// A sleigh facing right, its back on the origin; what rides in it is added by the caller.
Shape sleighBody(double length, Color color);
/// Flakes that fall over the box from frame 2 on, and come round again seamlessly every `frames`.
Movie snowfall(const Rect& box, int frames);

} // namespace wt::content::carols
