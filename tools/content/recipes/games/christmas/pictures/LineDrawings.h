#pragma once

#include "content/recipes/activities/TapBoards.h"

namespace wt::content::christmas {

/// A Christmas picture made of a few large regions, within 280 units of the origin. The names are in LineDrawings.cpp.
ColouringPage lineDrawing(std::string_view name);

} // namespace wt::content::christmas
