#pragma once

#include "drive/tours/christmas/ChristmasTour.h"

/// The steps of the feed, dot and colouring games, for their rounds and for tests.
namespace wt::drive::christmas {

/// The pieces of the next puzzle, once all have popped in.
std::vector<Clip> awaitPieces(Driver& driver);
Clip outlineOf(const Clip& piece);
/// Waits for the hungry monster, and gives the finished food.
Clip awaitFood(Driver& driver);
/// Drops the food on the monster, which begins to eat.
void feed(Driver& driver, const Clip& food);

/// The next picture whose dots are up.
Clip awaitDotPicture(Driver& driver);
/// On the stage, in order.
std::vector<Point> dotsOf(const Clip& picture);

/// The picture to colour, once it and the palette have slid in.
Clip awaitPictureToColour(Driver& driver);
std::vector<Clip> regionsOf(const Clip& picture);

} // namespace wt::drive::christmas
