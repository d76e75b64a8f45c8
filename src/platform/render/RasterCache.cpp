/*
 * Paints vector drawings into pixels once and hands back the kept copy for later requests with the
 * same inputs. A lookup either moves the entry it finds to the front of the list or paints a new
 * one there, so the list stays in order of use. Size is checked in trim alone, which cuts from the
 * back.
 */
#include "platform/render/RasterCache.h"

#include "platform/render/Hash.h"
#include "platform/render/Painter.h"

namespace wt {
namespace {

Raster rasterise(const Drawing& drawing, const Matrix& linear, const ColorTransform& color, const PixelRect& area,
                 Raster::Form form) {
    Bitmap bitmap({area.width(), area.height()});
    // Moves the area's corner to the bitmap's origin: an area starting at (-10, 5) is shifted by
    // (10, -5).
    paintDrawing(contextOn(bitmap).get(), drawing, Matrix::translation(area.toRect().topLeft() * -1) * linear, color);
    return form == Raster::Form::Runs ? Raster{.runs = Runs(bitmap)} : Raster{.bitmap = std::move(bitmap)};
}

} // namespace

const Raster& RasterCache::get(const DrawingRef& drawing, const Matrix& linear, const ColorTransform& color,
                               const PixelRect& area, Raster::Form form) {
    const std::size_t key = hashOf(drawing.get(), linear, color, area, form);
    // A new drawing may have the address of one that has gone.
    if (const auto found = byKey_.find(key); found != byKey_.end() && found->second->drawing.expired())
        drop(found->second);
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        // Splicing relinks the node without copying it, so the iterators in byKey_ stay valid.
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        entries_.push_front({key, drawing, rasterise(*drawing, linear, color, area, form)});
        byKey_[key] = entries_.begin();
        bytes_ += entries_.front().bytes();
    }
    return entries_.front().raster;
}

void RasterCache::trim() {
    // Expired entries go first, so that live rasters are not evicted to make room for dead ones.
    for (auto entry = entries_.begin(); entry != entries_.end();)
        entry = entry->drawing.expired() ? drop(entry) : std::next(entry);
    while (bytes_ > budget_) drop(std::prev(entries_.end()));
}

std::list<RasterCache::Entry>::iterator RasterCache::drop(std::list<Entry>::iterator entry) {
    bytes_ -= entry->bytes();
    byKey_.erase(entry->key);
    return entries_.erase(entry);
}

} // namespace wt
