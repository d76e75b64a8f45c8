#pragma once

#include "content/recipes/christmas/ChristmasSongs.h"

namespace wt::content::carols {

/// Eight scenes and an end picture, one a root frame.
Movie jingleBellsArt();

} // namespace wt::content::carols
