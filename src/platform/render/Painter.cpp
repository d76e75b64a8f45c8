/*
 * Paints vector drawings with cairo and tells whether a point lies on one. paintDrawing sets up
 * the matrix, skips marks outside the clip and hands the others to paintMark in order, so later
 * marks cover earlier ones. drawingCovers traces the same paths but asks cairo about a point
 * instead of painting. Surfaces made here for a Bitmap use its own memory, so its pixels must
 * neither be freed nor reallocated while one is in use.
 */
#include "platform/render/Painter.h"

namespace wt {
namespace {

// Cairo holds coordinates in 24.8 fixed point; beyond that it draws nonsense, and slowly.
constexpr Rect drawable{-4e6, -4e6, 8e6, 8e6};

// Replaces the current path and leaves it for the caller to fill, stroke, clip or test. The points
// must match the verbs: Move, Curve, Close uses up 1 + 3 + 0 of them.
void trace(cairo_t* cairo, const Path& path, bool evenOdd = false) {
    cairo_new_path(cairo);
    cairo_set_fill_rule(cairo, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    const Point* p = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
        case Path::Verb::Move: cairo_move_to(cairo, p->x, p->y); break;
        case Path::Verb::Line: cairo_line_to(cairo, p->x, p->y); break;
        case Path::Verb::Curve: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        // Goes on with the next verb past the advance below, as closing takes no point.
        case Path::Verb::Close: cairo_close_path(cairo); continue;
        }
        p += verb == Path::Verb::Curve ? 3 : 1;
    }
}

void setPen(cairo_t* cairo, double width) {
    cairo_set_line_width(cairo, width);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

// Holds the transform by reference, so it is for use within a call.
struct Ink {
    const ColorTransform& transform;
    double alpha;

    // The alpha is set last, from the mark's own colour and the drawing's alpha: 0.5 and 0.5 give
    // 0.25.
    Color operator()(Color color) const { return transform.apply(color).withAlpha(color.alpha * alpha); }
};

// A radial gradient is centred on `from` and has `to` on its rim: (0, 0) and (3, 4) give a radius
// of 5. Cairo ties the pattern to the matrix in force when it becomes the source, so that has to
// be set before.
void setGradient(cairo_t* cairo, const Gradient& gradient, const Ink& ink) {
    const Point from = gradient.from, to = gradient.to;
    const CHandle<cairo_pattern_t, cairo_pattern_destroy> pattern(
        gradient.radial ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, distance(from, to))
                        : cairo_pattern_create_linear(from.x, from.y, to.x, to.y));
    for (const Gradient::Stop& stop : gradient.stops) {
        const Color c = ink(stop.color);
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.at, c.channel(0) / 255, c.channel(1) / 255,
                                          c.channel(2) / 255, c.alpha);
    }
    cairo_set_source(cairo, pattern.get());
}

void paintMark(cairo_t* cairo, const Mark& mark, const Ink& ink) {
    trace(cairo, mark.path, mark.evenOdd);
    if (mark.filled()) {
        mark.gradient ? setGradient(cairo, *mark.gradient, ink) : setSource(cairo, ink(*mark.fill));
        cairo_fill_preserve(cairo);
    }
    // Stroked after the fill, so the inner half of the line lies over it. The width is scaled by
    // the current matrix.
    if (mark.stroke) {
        setSource(cairo, ink(*mark.stroke));
        setPen(cairo, mark.strokeWidth);
        cairo_stroke_preserve(cairo);
    }
    cairo_new_path(cairo);
}

// The point must lie in every crop, and then in the fill or on the line. The pen is set because
// cairo_in_stroke measures with the current one.
bool markCovers(cairo_t* cairo, const Mark& mark, Point point) {
    for (const auto& crop : mark.crops) {
        trace(cairo, *crop);
        if (!cairo_in_fill(cairo, point.x, point.y)) return false;
    }
    trace(cairo, mark.path, mark.evenOdd);
    setPen(cairo, mark.strokeWidth);
    return (mark.filled() && cairo_in_fill(cairo, point.x, point.y)) ||
           (mark.stroke && cairo_in_stroke(cairo, point.x, point.y));
}

} // namespace

// Nothing is copied. Cairo's ARGB32 has the same premultiplied 32-bit layout as Bitmap, and a
// const bitmap must be given only to code that reads.
Surface surfaceOn(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return Surface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

// The context takes its own reference to the surface, so the temporary may go.
Cairo contextOn(Bitmap& bitmap) { return Cairo(cairo_create(surfaceOn(bitmap).get())); }

// For questions of geometry only. Cairo's fill and stroke tests ignore the size of the surface, so
// one pixel is enough.
Cairo scratchContext() { return Cairo(cairo_create(Surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1)).get())); }

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.channel(0) / 255, color.channel(1) / 255, color.channel(2) / 255, color.alpha);
}

void paintDrawing(cairo_t* cairo, const Drawing& drawing, const Matrix& matrix, const ColorTransform& color,
                  double alpha) {
    // A matrix that cannot be inverted would put the context into an error state for good.
    if (!drawing.bounds() || !matrix.invertible()) return;
    const Rect whole = matrix.apply(*drawing.bounds());
    // A drawing that reaches beyond the range is left out whole, not cut off.
    if (!drawable.contains(whole.topLeft()) || !drawable.contains({whole.right(), whole.bottom()})) return;

    cairo_save(cairo);
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(cairo, &transform);
    Point low, high;
    // Asked after the transform, so the clip comes back in the drawing's own coordinates and can
    // be compared with the bounds of its marks.
    cairo_clip_extents(cairo, &low.x, &low.y, &high.x, &high.y);
    const Rect shown = Rect::between(low, high);

    // A cairo clip can only shrink, so this inner state without crops is what the loop returns to
    // when the crops change.
    cairo_save(cairo);
    std::vector<std::shared_ptr<const Path>> crops;
    for (std::size_t i = 0; i < drawing.marks().size(); ++i) {
        if (!drawing.boundsOf(i).overlaps(shown)) continue;
        const Mark& mark = drawing.marks()[i];
        // Neighbouring marks with the same crops share one clip, which saves tracing it for each.
        if (mark.crops != crops) {
            cairo_restore(cairo);
            cairo_save(cairo);
            // Each cairo_clip intersects with the clip so far, so a mark shows only where its
            // crops overlap.
            for (const auto& crop : crops = mark.crops) {
                trace(cairo, *crop);
                cairo_clip(cairo);
            }
        }
        paintMark(cairo, mark, {color, alpha});
    }
    cairo_restore(cairo);
    cairo_restore(cairo);
}

// The point is in the drawing's own coordinates, as no matrix is applied. The bounds are tried
// first to spare tracing most paths.
bool drawingCovers(const Drawing& drawing, Point point) {
    const Cairo cairo = scratchContext();
    for (std::size_t i = 0; i < drawing.marks().size(); ++i)
        if (drawing.boundsOf(i).contains(point) && markCovers(cairo.get(), drawing.marks()[i], point)) return true;
    return false;
}

} // namespace wt
