#pragma once

#include "platform/art/Drawing.h"

namespace wt::content {

/// A path from SVG syntax.
Path outline(std::string_view svg);
Path circlePath(Point centre, double radius);
Path starPath(double radius);

/// A still picture under construction. The verbs add to it; the adjectives give a changed copy.
class Shape {
public:
    Shape() = default;
    explicit Shape(Drawing drawing) : drawing_(std::move(drawing)) {}

    Shape& mark(Mark mark);
    Shape& fill(const Path& path, Color color) { return mark({.path = path, .fill = color}); }
    Shape& fill(std::string_view svg, Color color) { return fill(outline(svg), color); }
    Shape& stroke(const Path& path, Color color, double width);
    Shape& stroke(std::string_view svg, Color color, double width) { return stroke(outline(svg), color, width); }
    /// A fill whose corners are rounded outward by `radius`.
    Shape& blob(const Path& path, Color color, double radius);
    Shape& box(const Rect& box, Color color, double radius = 0) { return fill(Path::rectangle(box, radius), color); }
    Shape& circle(Point centre, double radius, Color color) { return fill(circlePath(centre, radius), color); }
    Shape& oval(const Rect& box, Color color) { return fill(Path::ellipse(box), color); }
    /// From the top of the path to its bottom.
    Shape& gradient(const Path& path, Color top, Color bottom);
    Shape& add(const Shape& other, Point at = {}, double scale = 1, double rotation = 0);

    Shape transformed(const Matrix& matrix) const;
    Shape moved(Point by) const { return transformed(Matrix::translation(by)); }
    Shape scaled(double factor) const { return transformed(Matrix::scaling(factor, factor)); }
    Shape turned(double degrees) const { return transformed(Matrix::placing({}, 1, 1, degrees)); }
    Shape mirrored() const { return transformed(Matrix::scaling(-1, 1)); }
    Shape centred() const { return moved(bounds().centre() * -1); }
    /// With its origin at the top-left corner.
    Shape cornered() const { return moved(bounds().topLeft() * -1); }
    /// As large as fits, in the middle of the box.
    Shape fitted(const Rect& box) const;
    Shape cropped(const Path& crop) const;
    Shape recolored(const ColorTransform& transform) const;
    Shape silhouette(Color color) const { return recolored(ColorTransform::solid(color)); }
    /// With a rim around the whole, like a sticker.
    Shape rimmed(Color color, double width) const;

    Rect bounds() const { return drawing_.bounds().value_or(Rect{}); }
    const Drawing& drawing() const { return drawing_; }

private:
    template <class Change> Shape changed(Change change) const;

    Drawing drawing_;
};

} // namespace wt::content
