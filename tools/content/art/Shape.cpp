/*
 * Builds still pictures out of vector paths and derives changed copies of them. The drawing verbs
 * all end in mark(), which appends to the drawing, so a picture is a list of marks in the order
 * they were added. Transforming, cropping, recolouring and rimming go through changed(), which
 * edits a copy of each mark and collects it in a new Shape, so the source keeps its look.
 */
#include "content/art/Shape.h"

#include <map>
#include <stdexcept>

namespace wt::content {

Path outline(std::string_view svg) {
    auto path = Path::parse(svg);
    if (!path) throw std::runtime_error("bad outline: " + std::string(svg));
    return std::move(*path);
}

Path circlePath(Point centre, double radius) { return Path::ellipse(Rect::around(centre, 2 * radius, 2 * radius)); }

Path starPath(double radius) {
    std::vector<Point> corners;
    // A corner every 36 degrees from the top, even ones at the full radius and odd ones at half of
    // it.
    for (int i = 0; i < 10; ++i)
        corners.push_back(Matrix::placing({}, 1, 1, i * 36).apply(Point{0, i % 2 ? -radius / 2 : -radius}));
    return Path::polyline(corners).close();
}

template <class Change> Shape Shape::changed(Change change) const {
    Shape result;
    for (Mark mark : drawing_.marks()) {
        change(mark);
        result.mark(std::move(mark));
    }
    return result;
}

Shape& Shape::mark(Mark mark) {
    drawing_.add(std::move(mark));
    return *this;
}

Shape& Shape::stroke(const Path& path, Color color, double width) {
    return mark({.path = path, .stroke = color, .strokeWidth = width});
}

// The stroke straddles the path, so a radius of 3 needs a width of 6 to reach 3 beyond the edge.
Shape& Shape::blob(const Path& path, Color color, double radius) {
    return mark({.path = path, .fill = color, .stroke = color, .strokeWidth = 2 * radius});
}

Shape& Shape::gradient(const Path& path, Color top, Color bottom) {
    const Rect box = path.bounds();
    return mark({.path = path, .gradient = Gradient{{0, box.y}, {0, box.bottom()}, false, {{0, top}, {1, bottom}}}});
}

// The placed copy is complete before the first mark is added, so `other` may be this very shape.
Shape& Shape::add(const Shape& other, Point at, double scale, double rotation) {
    const Shape placed = other.transformed(Matrix::placing(at, scale, scale, rotation));
    for (const Mark& added : placed.drawing_.marks()) mark(added);
    return *this;
}

Shape Shape::transformed(const Matrix& matrix) const {
    // Marks may share a crop. Keyed by the old crop's address, each is transformed once and stays
    // shared; the source drawing keeps the old ones alive meanwhile.
    std::map<const Path*, std::shared_ptr<const Path>> crops;
    return changed([&](Mark& mark) {
        mark.path = mark.path.transformed(matrix);
        // A stroke has one width, so it takes the mean scale: scaling by 2 and 8 gives a
        // determinant of 16 and a factor of 4. Mirroring has a negative determinant, hence the
        // abs.
        mark.strokeWidth *= std::sqrt(std::abs(matrix.determinant()));
        if (mark.gradient) {
            mark.gradient->from = matrix.apply(mark.gradient->from);
            mark.gradient->to = matrix.apply(mark.gradient->to);
        }
        for (auto& crop : mark.crops) {
            auto& moved = crops[crop.get()];
            if (!moved) moved = std::make_shared<Path>(crop->transformed(matrix));
            crop = moved;
        }
    });
}

Shape Shape::fitted(const Rect& box) const {
    // The tighter side decides: 200 by 100 into 100 by 100 gives min(0.5, 1) = 0.5.
    const double scale = std::min(box.width / bounds().width, box.height / bounds().height);
    return transformed(Matrix::placing(box.centre() - bounds().centre() * scale, scale, scale));
}

Shape Shape::cropped(const Path& crop) const {
    const auto shared = std::make_shared<const Path>(crop);
    const Rect window = crop.bounds().grown(1e-6);
    return changed([&](Mark& mark) {
        const Rect box = mark.path.bounds().grown(mark.stroke ? mark.strokeWidth / 2 : 0);
        const bool inside = window.contains(box.topLeft()) && window.contains({box.right(), box.bottom()});
        // A mark wholly inside an upright rectangle, its stroke included, is not changed by the
        // crop and goes without. For any other outline the bounds prove nothing, so the crop is
        // attached.
        if (!inside || !crop.isUprightRectangle()) mark.crops.insert(mark.crops.begin(), shared);
    });
}

Shape Shape::recolored(const ColorTransform& transform) const {
    return changed([&](Mark& mark) {
        if (mark.fill) mark.fill = transform.apply(*mark.fill);
        if (mark.stroke) mark.stroke = transform.apply(*mark.stroke);
        if (mark.gradient)
            for (Gradient::Stop& stop : mark.gradient->stops) stop.color = transform.apply(stop.color);
    });
}

Shape Shape::rimmed(Color color, double width) const {
    return changed([&](Mark& mark) {
               // An old stroke of 4 with a rim of 3 becomes 10: it reaches 5 from the path, 3
               // beyond the old edge. The original goes on top of all the rims, so they don't show
               // between its parts.
               mark.strokeWidth = 2 * width + (mark.stroke ? mark.strokeWidth : 0);
               mark.stroke = color;
               mark.fill.reset();
               mark.gradient.reset();
           })
        .add(*this);
}

} // namespace wt::content
