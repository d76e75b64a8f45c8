#pragma once

#include "content/recipes/christmas/ChristmasSongs.h"

/// The cumulative song of the twelve days: a scene a day, whose figures code drives by name and frame.
namespace wt::content::twelvedays {

/// The art: a scene clip on each of the root's twelve frames, with its origin at the top-left corner.
Movie twelveDaysArt();
/// The names of the scenes' tap sounds, with the sound of each.
std::vector<std::pair<std::string, Audio>> twelveDaysSounds();

} // namespace wt::content::twelvedays
