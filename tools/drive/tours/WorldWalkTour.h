#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// From the main panel to the world of that game, zoomed in.
void openWorld(Driver& driver, const std::string& game);
/// Until the world is on show and has zoomed in.
void awaitWorld(Driver& driver);
/// Steers to the door of tile 1 to 9, and waits for its mini-game.
void enterDoor(Driver& driver, int tile);
/// Plays the mini-game that is on show until it is won.
void winMiniGame(Visit& visit, const std::string& game, int tile);

} // namespace wt::drive
