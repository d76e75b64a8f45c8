#pragma once

#include "drive/tours/christmas/ChristmasTour.h"

/// The steps of the two decorating games, for their rounds and for tests.
namespace wt::drive::christmas {

/// The figure that is being decorated.
Clip decoratedFigure(const Driver& driver);
/// Waits until the figure has grown and the drawer has slid in.
Clip awaitDecoration(Driver& driver);
/// Taps a category's button and waits until its column has slid in; gives the items shown in it, row by row.
std::vector<Clip> openCategory(Driver& driver, int category);
/// A point of one of the figure's `leaves` areas, which are counted round and round; `share` runs across and down it.
Point onFigure(const Clip& figure, int leaves, Point share = {0.5, 0.5});
/// Drags an item there, and makes sure that it stays.
void hang(Driver& driver, const Clip& item, Point at);
/// The photos saved so far, oldest first.
std::vector<std::string> photos(const Driver& driver);
/// Presses and releases the camera button, and gives the photo that it saved.
std::string takePhoto(Driver& driver);

} // namespace wt::drive::christmas
