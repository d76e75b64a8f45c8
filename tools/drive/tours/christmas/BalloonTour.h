#pragma once

#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {

/// Lets balloons drift by until one with a wanted name is wholly on the screen.
Clip awaitBalloon(Driver& driver, const std::function<bool(const std::string&)>& wanted);
/// Bursts that many of the balloons that a power sends up: "awsm", "big" or "many".
void burstRisen(Visit& visit, const std::string& prefix, int count);

} // namespace wt::drive::christmas
