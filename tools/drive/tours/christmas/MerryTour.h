#pragma once

#include "drive/tours/BespokeRhymes.h"

namespace wt::drive {

/// The figures of the Merry Christmas song, scene by scene. Figures that share a sound are kept apart, since the one
/// tapped later sounds only once the earlier has ended.
const std::vector<SceneFigures>& merryChristmasFigures();

} // namespace wt::drive
