/*
 * Whole-pixel rectangles and the pixel buffer they refer to. The operations on rectangles return
 * new ones and do not normalise them, so test empty() before using the sides of an intersection.
 */
#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wt {

/// Whole pixels; `right` and `bottom` lie just outside.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelRect enclosing(const Rect& box);
    static PixelRect nearest(const Rect& box);

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    // Without the test, two negative sides would multiply to a positive area: -10 by -10 would
    // give 100.
    long area() const { return empty() ? 0 : long(width()) * height(); }
    Rect toRect() const { return {double(left), double(top), double(width()), double(height())}; }
    PixelRect moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    // Rectangles that do not meet give crossed edges: 0 to 10 with 20 to 30 gives 20 to 10, which
    // empty() recognises.
    PixelRect intersected(const PixelRect& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    // An empty rectangle is not left out: uniting with a default one stretches the result to the
    // origin.
    PixelRect united(const PixelRect& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Pixels as 0xAARRGGBB with the alpha multiplied in, row by row. A new one is transparent.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size)
        : width(size.width), height(size.height), pixels(std::size_t(size.width) * size.height) {}

    // Rows follow each other without padding, which surfaceOn() relies on for its stride. The
    // index is not checked.
    std::uint32_t* row(int y) { return pixels.data() + std::size_t(y) * width; }
    const std::uint32_t* row(int y) const { return pixels.data() + std::size_t(y) * width; }
    std::uint32_t rgbAt(int x, int y) const { return row(y)[x] & 0xFFFFFF; }

    std::string toPng() const;
    std::string toJpeg(int quality) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace wt
