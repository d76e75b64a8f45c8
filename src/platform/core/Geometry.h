/*
 * Small value types for plane geometry, with no shared state. A Matrix is built from a position,
 * scale and rotation, combined by multiplication, and applied to points or rectangles. Its inverse
 * maps back, and degenerate input gives a defined result instead of a division by zero. Rectangles
 * are kept as a corner and a size, and operations on them return new values.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degrees(double radians) { return radians * 180 / std::numbers::pi; }

/// x grows to the right and y downward.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // The corners may come in either order, so the size is not negative: (5, 1) and (2, 3) give x
    // 2, y 1, width 3, height 2.
    static constexpr Rect between(Point a, Point b) {
        const Point low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low.x, low.y, std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y};
    }
    static constexpr Rect around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // Written as a negated test so that a NaN size also counts as empty.
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    /// Edges that touch count.
    constexpr bool overlaps(const Rect& o) const {
        return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
    }
    // An empty rectangle still takes part with its corner: a default one united with {10, 10, 5,
    // 5} gives {0, 0, 15, 15}.
    constexpr Rect united(const Rect& o) const {
        return between({std::min(x, o.x), std::min(y, o.y)},
                       {std::max(right(), o.right()), std::max(bottom(), o.bottom())});
    }
    // Rectangles that lie apart give a size of 0 on that axis, not a negative one: spans 0 to 10
    // and 20 to 30 give x 20 and width 0.
    constexpr Rect intersected(const Rect& o) const {
        const Point low{std::max(x, o.x), std::max(y, o.y)};
        return {low.x, low.y, std::max(0.0, std::min(right(), o.right()) - low.x),
                std::max(0.0, std::min(bottom(), o.bottom()) - low.y)};
    }
    // A negative margin shrinks, and past the middle it leaves a negative size, which empty()
    // reports.
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    // With a negative size the left and top edges win, a case that std::clamp does not allow.
    constexpr Point clamp(Point p) const {
        return {std::max(x, std::min(p.x, right())), std::max(y, std::min(p.y, bottom()))};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Scales, then turns clockwise by `rotation` degrees, then moves.
    static Matrix placing(Point at, double scaleX, double scaleY, double rotation = 0) {
        // With no rotation, b and c are exactly zero, as upright() requires. A turn of 360 degrees
        // leaves a tiny sine, so it does not count as upright.
        const double cos = rotation == 0 ? 1 : std::cos(radians(rotation));
        const double sin = rotation == 0 ? 0 : std::sin(radians(rotation));
        return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, at.x, at.y};
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    constexpr Rect apply(const Rect& r) const {
        // All four corners are needed once the map turns, so each inner box covers one diagonal.
        // The unit square turned by 90 degrees spans x from -1 to 0 and y from 0 to 1.
        return Rect::between(apply(r.topLeft()), apply(Point{r.right(), r.bottom()}))
            .united(Rect::between(apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()})));
    }

    constexpr double determinant() const { return a * d - b * c; }
    // The limit is on the area factor: scales of 1e-6 on both axes give 1e-12 and pass, 1e-8 on
    // both give 1e-16 and fail. Infinite and NaN entries fail too.
    bool invertible() const { return std::isfinite(determinant()) && std::abs(determinant()) > 1e-14; }
    constexpr bool upright() const { return b == 0 && c == 0; }
    constexpr Matrix linear() const { return {a, b, c, d, 0, 0}; }
    /// A map that cannot be inverted gives one that sends every point to the origin.
    Matrix inverse() const {
        // Callers can therefore map through the result without a test, but must accept the origin
        // as the answer for a flattened map.
        if (!invertible()) return {0, 0, 0, 0, 0, 0};
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// `inner` first, then `outer`.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The outer map also acts on the inner offset, so order matters: scaling by 2 after a move
        // of 5 moves by 10, while scaling first leaves the move at 5.
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace wt
