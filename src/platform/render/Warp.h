#pragma once

#include "platform/render/Bitmap.h"

namespace wt {

/// Blends `source`, mapped by `matrix` and filtered bilinearly, into an area of `target`. The outermost pixels of the
/// source must be transparent. On flat art this is several times faster than Cairo, which matters for turning figures.
void warp(const Bitmap& source, const Matrix& matrix, double alpha, Bitmap& target, const PixelRect& area);

} // namespace wt
