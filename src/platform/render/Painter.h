#pragma once

#include "platform/art/Drawing.h"
#include "platform/core/CHandle.h"
#include "platform/render/Bitmap.h"

#include <cairo.h>

namespace wt {

using Cairo = CHandle<cairo_t, cairo_destroy>;
using Surface = CHandle<cairo_surface_t, cairo_surface_destroy>;

/// These share the bitmap's pixels and must not outlive it.
Surface surfaceOn(const Bitmap& bitmap);
Cairo contextOn(Bitmap& bitmap);
/// For measuring and testing outlines; it draws nowhere.
Cairo scratchContext();

void setSource(cairo_t* cairo, Color color);

/// Draws the vectors within the context's clip. `alpha` applies to each mark by itself.
void paintDrawing(cairo_t* cairo, const Drawing& drawing, const Matrix& matrix, const ColorTransform& color = {},
                  double alpha = 1);

/// Whether a point lies on any outline, however transparent.
bool drawingCovers(const Drawing& drawing, Point point);

} // namespace wt
