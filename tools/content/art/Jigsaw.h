#pragma once

#include "content/art/Shape.h"

namespace wt::content {

/// Cuts a picture into interlocking pieces, in reading order. They keep the picture's coordinates, so that placed on
/// one origin they make it up again. A picture that fills its box, such as one on a plate or card, cuts best.
std::vector<Shape> jigsawPieces(const Shape& picture, int count, Color seam = 0xFFFFFF);

} // namespace wt::content
