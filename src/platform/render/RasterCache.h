#pragma once

#include "platform/art/Drawing.h"
#include "platform/render/Runs.h"

#include <list>
#include <unordered_map>

namespace wt {

/// A rectangle of a drawing as pixels, in one of two forms.
struct Raster {
    enum class Form { Runs, Bitmap };
    Runs runs;     ///< for drawing as it is
    Bitmap bitmap; ///< for warping
};

/// Rasterised drawings, within a budget of bytes; what has not been used for longest goes first.
class RasterCache {
public:
    explicit RasterCache(std::size_t budget) : budget_(budget) {}

    /// The `area` of the drawing mapped by `linear`. The reference lasts until the next `trim`.
    const Raster& get(const DrawingRef& drawing, const Matrix& linear, const ColorTransform& color,
                      const PixelRect& area, Raster::Form form);
    /// Also drops the rasters of art that has been unloaded.
    void trim();

private:
    struct Entry {
        std::size_t key = 0;
        std::weak_ptr<const Drawing> drawing;
        Raster raster;

        std::size_t bytes() const {
            return sizeof(Entry) + raster.runs.bytes() + raster.bitmap.pixels.size() * sizeof(std::uint32_t);
        }
    };
    std::list<Entry>::iterator drop(std::list<Entry>::iterator entry);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_; ///< most recently used first
    std::unordered_map<std::size_t, std::list<Entry>::iterator> byKey_;
};

} // namespace wt
