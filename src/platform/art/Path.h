#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

/// An outline of straight lines and cubic curves.
class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Curve, Close };

    /// Reads SVG path syntax, all of it.
    static std::optional<Path> parse(std::string_view text);
    static Path rectangle(const Rect& box, double radius = 0);
    static Path ellipse(const Rect& box);
    static Path polyline(const std::vector<Point>& points);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& curveTo(Point control1, Point control2, Point to);
    Path& close();
    Path& append(const Path& other);

    bool empty() const { return verbs_.empty(); }
    /// A move and a line take one point, a curve three, a close none.
    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }

    Path transformed(const Matrix& matrix) const;
    Rect bounds() const;
    bool isUprightRectangle() const;

private:
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

} // namespace wt
