#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// Waits until the ride stands at an unsolved panel, and gives that.
Clip awaitRideStop(Driver& driver);
/// Makes every move that the panel's mini-game takes, whichever that is.
void solveRidePanel(Visit& visit, const Clip& panel);

} // namespace wt::drive
