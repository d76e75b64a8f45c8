#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// From the main panel, past the title picture.
void openLearningStrip(Driver& driver, const std::string& game);
/// Waits until the strip stands, and gives the panel that it stands at.
Clip awaitLearningPanel(Driver& driver);
/// Makes every right move, with the picture "playing" on the way.
void solveLearningPanel(Visit& visit, const Clip& panel);

} // namespace wt::drive
