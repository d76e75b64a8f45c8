#pragma once

#include "content/art/Shape.h"

namespace wt::content {

/// The figures that the set lacks, drawn in its style, at any size and place. `figure` finds them by name too.
using DrawFigure = Shape (*)();
/// Null when there is none of that name.
DrawFigure findOwnFigure(std::string_view name);

} // namespace wt::content
