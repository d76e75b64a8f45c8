/*
 * Builds outlines and measures them. A path is a list of verbs and a flat list of points, and the
 * building methods add to both in step, so whoever reads a path walks the points by each verb's
 * count. `bounds` does so, and calls `includeTurns` where a curve may bulge past its ends.
 */
#include "platform/art/Path.h"

namespace wt {
namespace {

constexpr double circleHandle = 0.5522847498; // of the radius, for a quarter circle as one cubic curve

/// Widens [low, high] by the turning points of one coordinate of a cubic curve.
void includeTurns(double p0, double p1, double p2, double p3, double& low, double& high) {
    const auto include = [&](double t) {
        // The ends of the curve are in the range already, and turning points beyond them are not
        // part of it.
        if (!(t > 0 && t < 1)) return;
        const double s = 1 - t;
        const double value = s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
        low = std::min(low, value);
        high = std::max(high, value);
    };
    // Needs both ends of the curve inside [low, high]. A cubic curve stays within the span of its
    // four points, so if the control points are inside too, nothing can stick out.
    if (std::min(p1, p2) >= low && std::max(p1, p2) <= high) return;
    // A third of the curve's derivative is a*t*t + b*t + c, and the turns are its roots. For 0, 1,
    // 1, 0 this gives a = 0, b = -2, c = 1, so the turn is at t = 0.5, where the value is 0.75.
    const double a = p3 - 3 * p2 + 3 * p1 - p0, b = 2 * (p2 - 2 * p1 + p0), c = p1 - p0;
    if (std::abs(a) < 1e-9) {
        if (b != 0) include(-c / b);
    } else if (const double discriminant = b * b - 4 * a * c; discriminant >= 0) {
        include((-b + std::sqrt(discriminant)) / (2 * a));
        include((-b - std::sqrt(discriminant)) / (2 * a));
    }
}

} // namespace

Path Path::rectangle(const Rect& box, double radius) {
    const double l = box.x, t = box.y, r = box.right(), b = box.bottom();
    // Keeps opposite corners from overlapping: a box of 100 by 20 with a radius of 30 gets 10.
    radius = std::min({radius, box.width / 2, box.height / 2});
    if (radius <= 0) return polyline({{l, t}, {r, t}, {r, b}, {l, b}}).close();
    // The distance of a curve's control points from the box's corner: about 4.48 for a radius of
    // 10.
    const double k = radius * (1 - circleHandle);
    Path path;
    path.moveTo({l + radius, t}).lineTo({r - radius, t}).curveTo({r - k, t}, {r, t + k}, {r, t + radius});
    path.lineTo({r, b - radius}).curveTo({r, b - k}, {r - k, b}, {r - radius, b});
    path.lineTo({l + radius, b}).curveTo({l + k, b}, {l, b - k}, {l, b - radius});
    path.lineTo({l, t + radius}).curveTo({l, t + k}, {l + k, t}, {l + radius, t});
    return path.close();
}

// Draws a circle of radius 1 around the origin in four quarter curves, then fits it to the box.
Path Path::ellipse(const Rect& box) {
    constexpr double k = circleHandle;
    Path unit;
    unit.moveTo({0, -1}).curveTo({k, -1}, {1, -k}, {1, 0}).curveTo({1, k}, {k, 1}, {0, 1});
    unit.curveTo({-k, 1}, {-1, k}, {-1, 0}).curveTo({-1, -k}, {-k, -1}, {0, -1}).close();
    return unit.transformed(Matrix::placing(box.centre(), box.width / 2, box.height / 2));
}

// The result is left open, and no points give an empty path.
Path Path::polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point& point : points) path.empty() ? path.moveTo(point) : path.lineTo(point);
    return path;
}

Path& Path::moveTo(Point to) {
    verbs_.push_back(Verb::Move);
    points_.push_back(to);
    return *this;
}

Path& Path::lineTo(Point to) {
    verbs_.push_back(Verb::Line);
    points_.push_back(to);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    verbs_.push_back(Verb::Curve);
    // The end point goes last, where `bounds` looks for it.
    points_.insert(points_.end(), {control1, control2, to});
    return *this;
}

Path& Path::close() {
    verbs_.push_back(Verb::Close);
    return *this;
}

Path& Path::append(const Path& other) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    return *this;
}

Path Path::transformed(const Matrix& matrix) const {
    Path path = *this;
    // Moving the control points moves the whole curve with them, so the verbs stay as they are.
    for (Point& point : path.points_) point = matrix.apply(point);
    return path;
}

Rect Path::bounds() const {
    if (points_.empty()) return {};
    // `at` is where the current verb starts, which a curve needs as its first point.
    Point low = points_.front(), high = low, at = low;
    const Point* next = points_.data();
    for (const Verb verb : verbs_) {
        if (verb == Verb::Close) continue;
        const Point* first = next;
        // Steps past the verb's points: `next[-1]` is then its end, and for a curve `first[0]` and
        // `first[1]` are its control points.
        next += verb == Verb::Curve ? 3 : 1;
        const Point to = next[-1];
        // The end must be included before `includeTurns` is called, which relies on it.
        low = {std::min(low.x, to.x), std::min(low.y, to.y)};
        high = {std::max(high.x, to.x), std::max(high.y, to.y)};
        if (verb == Verb::Curve) {
            includeTurns(at.x, first[0].x, first[1].x, to.x, low.x, high.x);
            includeTurns(at.y, first[0].y, first[1].y, to.y, low.y, high.y);
        }
        at = to;
    }
    return Rect::between(low, high);
}

bool Path::isUprightRectangle() const {
    // These verbs also guarantee the four points read below. An outline that draws a fourth line
    // back to its start does not count.
    if (verbs_ != std::vector{Verb::Move, Verb::Line, Verb::Line, Verb::Line, Verb::Close}) return false;
    const auto& p = points_;
    // The first side may run across or down. The coordinates must match exactly, so a slightly
    // tilted box fails.
    return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
           (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}

} // namespace wt
