#pragma once

#include "content/recipes/activities/TapBoards.h"

namespace wt::content::christmas {

/// A Christmas picture made of a few large regions, within 280 units of the origin. The names are in LineDrawings.cpp.
ColouringPage lineDrawing(std::string_view name);
/// The same without its lines, to match the figures.
Shape flatDrawing(std::string_view drawing);

} // namespace wt::content::christmas
