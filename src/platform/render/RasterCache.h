#pragma once

#include "platform/render/Painter.h"

#include <list>
#include <unordered_map>

namespace wt {

/// A rectangle of a drawing as pixels. Flat art has many that are one colour throughout, and those keep no bitmap.
struct Raster {
    Bitmap bitmap;
    Surface surface; ///< on `bitmap`; null when the raster is plain
    std::uint32_t plainPixel = 0;
};

/// Rasterised drawings, within a budget of bytes; what has not been used for longest goes first.
class RasterCache {
public:
    explicit RasterCache(std::size_t budget) : budget_(budget) {}

    /// The `area` of the drawing mapped by `linear`. The reference lasts until the next `trim`.
    const Raster& get(const DrawingRef& drawing, const Matrix& linear, const ColorTransform& color,
                      const PixelRect& area);
    /// Also drops the rasters of art that has been unloaded.
    void trim();

private:
    struct Entry {
        std::size_t key = 0;
        std::weak_ptr<const Drawing> drawing;
        Raster raster;

        std::size_t bytes() const { return sizeof(Entry) + raster.bitmap.pixels.size() * sizeof(std::uint32_t); }
    };
    std::list<Entry>::iterator drop(std::list<Entry>::iterator entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_; ///< most recently used first
    std::unordered_map<std::size_t, std::list<Entry>::iterator> byKey_;
};

} // namespace wt
