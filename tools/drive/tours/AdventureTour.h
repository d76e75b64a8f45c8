#pragma once

#include "drive/Tour.h"

/// Playing the adventure games, a panel at a time.
namespace wt::drive::adventure {

/// How many panels with a game the strip of that game's art holds.
std::size_t gamePanels(const Driver& driver, const std::string& game);
/// Taps the title screen.
void setOff(Driver& driver);
/// Waits until the strip stands, and gives the panel that it stands at.
Clip awaitPanel(Driver& driver);
/// Plays whichever mini-game the panel's children make up, until the game reports the level complete.
void solve(Driver& driver, const Clip& panel);

} // namespace wt::drive::adventure
