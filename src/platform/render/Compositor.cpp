#include "platform/render/Compositor.h"

#include "platform/render/Painter.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Warp.h"

#include <cstring>

namespace wt {
namespace {

constexpr int tileSize = 256;
/// In pixels. Anything larger that is being scaled or turned is cheaper to draw as vectors.
constexpr double largestWarped = 800 * 800;
/// In pixels. The screen is drawn in bands that stay in the processor's cache from the first item to the last.
constexpr int bandArea = 96 << 10;
constexpr std::size_t cacheBudget = 32 << 20;

/// Rounds a scale up to a few fixed steps, so that something that grows and shrinks reuses its bitmaps.
double steppedScale(double scale) { return std::exp2(std::ceil(std::log2(scale) * 4 - 1e-6) / 4); }

/// The scale of the bitmap that a changing item is warped from; nothing when it is to be drawn as vectors.
std::optional<Matrix> warpScale(const DrawItem& item) {
    const Matrix& m = item.matrix;
    const Matrix upright = Matrix::scaling(steppedScale(std::hypot(m.a, m.b)), steppedScale(std::hypot(m.c, m.d)));
    const Rect size = upright.apply(*item.drawing->bounds()).grown(2);
    const bool fits = size.width * size.height <= largestWarped && std::abs(size.x) + std::abs(size.y) < 1e6;
    return fits ? std::optional(upright) : std::nullopt;
}

} // namespace

/// Draws items into one bitmap, each in the cheapest way that suits it.
class Compositor::Canvas {
public:
    /// `place` is the part of the screen that the bitmap stands for.
    Canvas(Bitmap& bitmap, const PixelRect& place, RasterCache& cache)
        : bitmap_(bitmap), place_(place), cache_(cache), cairo_(contextOn(bitmap)) {
        cairo_translate(cairo_.get(), -place.left, -place.top);
    }

    void draw(const DrawItem& item, const PixelRect& area) {
        item.mask ? drawMasked(item, area) : drawPlain(item, area);
    }

    /// To white.
    void clear(const PixelRect& area) {
        for (int y = area.top; y < area.bottom; ++y)
            std::memset(bitmap_.row(y) + area.left, 0xFF, area.width() * sizeof(std::uint32_t));
    }

private:
    void drawPlain(const DrawItem& item, const PixelRect& area) {
        if (item.steady) return drawTiles(item, area);
        const auto upright = warpScale(item);
        if (!upright) return drawVectors(item, area);
        const PixelRect box = PixelRect::enclosing(upright->apply(*item.drawing->bounds()).grown(2));
        const Raster& raster = cache_.get(item.drawing, *upright, item.color, box, Raster::Form::Bitmap);
        const Matrix toBitmap = Matrix::translation(place_.toRect().topLeft() * -1) * item.matrix * upright->inverse() *
                                Matrix::translation(box.toRect().topLeft());
        warp(raster.bitmap, toBitmap, item.alpha, bitmap_, area.moved(-place_.left, -place_.top));
    }

    /// Exact bitmaps, moved by whole pixels. A large drawing is rasterised tile by tile, as it comes into view.
    void drawTiles(const DrawItem& item, const PixelRect& area) {
        const Matrix linear = item.matrix.linear();
        const PixelRect whole = PixelRect::enclosing(linear.apply(*item.drawing->bounds()));
        const PixelRect origin = PixelRect::nearest({item.matrix.tx, item.matrix.ty});
        const PixelRect wanted = area.moved(-origin.left, -origin.top).intersected(whole);
        if (wanted.empty()) return;
        const int step = std::max(whole.width(), whole.height()) <= 2 * tileSize ? 2 * tileSize : tileSize;
        for (int y = wanted.top - (wanted.top - whole.top) % step; y < wanted.bottom; y += step) {
            for (int x = wanted.left - (wanted.left - whole.left) % step; x < wanted.right; x += step) {
                const PixelRect tile = PixelRect{x, y, x + step, y + step}.intersected(whole);
                const PixelRect inBitmap = tile.moved(origin.left - place_.left, origin.top - place_.top);
                cache_.get(item.drawing, linear, item.color, tile, Raster::Form::Runs)
                    .runs.draw(bitmap_, inBitmap.left, inBitmap.top,
                               inBitmap.intersected(area.moved(-place_.left, -place_.top)), item.alpha);
            }
        }
    }

    void drawVectors(const DrawItem& item, const PixelRect& area) {
        within(area, [&] { paintDrawing(cairo_.get(), *item.drawing, item.matrix, item.color, item.alpha); });
    }

    void drawMasked(const DrawItem& item, const PixelRect& area) {
        Bitmap pixels({area.width(), area.height()});
        Canvas layer(pixels, area, cache_);
        layer.drawPlain(item, area);
        cairo_t* cairo = layer.cairo_.get();
        for (const MaskShape* mask = item.mask.get(); mask; mask = mask->outer.get()) {
            cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
            cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
            // A mask counts by its outlines, however transparent they are.
            for (const auto& [drawing, matrix] : mask->parts) paintOutlines(cairo, *drawing, matrix);
            cairo_pop_group_to_source(cairo);
            cairo_set_operator(cairo, CAIRO_OPERATOR_DEST_IN);
            cairo_paint(cairo);
        }
        within(area, [&] {
            cairo_set_source_surface(cairo_.get(), cairo_get_target(cairo), area.left, area.top);
            cairo_paint(cairo_.get());
        });
    }

    static void paintOutlines(cairo_t* cairo, const Drawing& drawing, const Matrix& matrix) {
        Drawing opaque;
        for (Mark mark : drawing.marks()) {
            if (mark.filled()) mark.fill = 0;
            if (mark.stroke) mark.stroke = 0;
            mark.gradient.reset();
            opaque.add(std::move(mark));
        }
        paintDrawing(cairo, opaque, matrix);
    }

    template <class Paint> void within(const PixelRect& area, Paint paint) {
        cairo_save(cairo_.get());
        cairo_rectangle(cairo_.get(), area.left, area.top, area.width(), area.height());
        cairo_clip(cairo_.get());
        paint();
        cairo_restore(cairo_.get());
    }

    Bitmap& bitmap_;
    PixelRect place_;
    RasterCache& cache_;
    Cairo cairo_;
};

Compositor::Compositor(PixelSize size) : size_(size), cache_(std::make_unique<RasterCache>(cacheBudget)) {}

Compositor::~Compositor() = default;

std::vector<PixelRect> Compositor::draw(const Node& root, long tick) {
    const PixelRect screen{0, 0, size_.width, size_.height};
    DrawList list = flatten(root, screen, tick);
    const bool first = picture_.pixels.empty();
    if (first) picture_ = Bitmap(size_);
    const auto changed = first ? std::vector{screen} : damage(shown_, list);
    shown_ = std::move(list);
    if (changed.empty()) return changed;

    Canvas canvas(picture_, screen, *cache_);
    for (const PixelRect& area : changed) {
        // Outlines would have to be traced again for every band.
        const bool vectors = std::ranges::any_of(shown_, [&](const DrawItem& item) {
            return (item.mask || (!item.steady && !warpScale(item))) && !item.box.intersected(area).empty();
        });
        const int rows = vectors ? area.height() : std::max(1, bandArea / area.width());
        for (int top = area.top; top < area.bottom; top += rows) {
            const PixelRect band{area.left, top, area.right, std::min(top + rows, area.bottom)};
            canvas.clear(band);
            for (const DrawItem& item : shown_)
                if (const PixelRect part = item.box.intersected(band); !part.empty()) canvas.draw(item, part);
        }
    }
    cache_->trim();
    return changed;
}

} // namespace wt
