#pragma once

#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {

/// From the loading screen until the riders have landed.
void boardSledge(Visit& visit);
/// Front seat first.
std::vector<Clip> sledgeRiders(const Driver& driver);
/// Drives in short hops until the egg of an object whose name begins so is in reach, and gives the object.
Clip driveToEgg(Driver& driver, std::string_view prefix);
/// Taps the object's egg until it has hatched.
void hatchEgg(Driver& driver, const Clip& object);
/// The action that a character shows: "idle", "eating", ...
std::string actionOf(const Clip& character);

} // namespace wt::drive::christmas
