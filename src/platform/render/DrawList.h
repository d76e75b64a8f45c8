#pragma once

#include "platform/art/Drawing.h"
#include "platform/render/Bitmap.h"

namespace wt {

class Node;

/// The outlines of a mask that is not a plain rectangle, in stage pixels.
struct MaskShape {
    std::vector<std::pair<DrawingRef, Matrix>> parts;
    std::shared_ptr<const MaskShape> outer; ///< the mask of an ancestor, which applies as well
    std::size_t signature = 0;
};

/// One drawing as it appears on the screen.
struct DrawItem {
    DrawingRef drawing;
    Matrix matrix;
    ColorTransform color;
    double alpha = 1;
    PixelRect box; ///< all that it may touch
    std::shared_ptr<const MaskShape> mask;
    /// Its scale and rotation are not changing, so a bitmap of exactly this look is worth making.
    bool steady = true;
    /// Equal for two items that put the same pixels in the same place.
    std::size_t signature = 0;
};

/// Bottom first.
using DrawList = std::vector<DrawItem>;

/// What can be seen of a tree within `screen`.
DrawList flatten(const Node& root, const PixelRect& screen, long tick);

/// Rectangles, none overlapping another, that hold every pixel in which the two lists can differ.
std::vector<PixelRect> damage(const DrawList& before, const DrawList& after);

} // namespace wt
