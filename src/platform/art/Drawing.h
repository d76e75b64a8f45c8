#pragma once

#include "platform/art/Path.h"
#include "platform/core/Color.h"

#include <memory>

namespace wt {

struct Gradient {
    struct Stop {
        double at = 0;
        Color color;
    };
    Point from; ///< the centre of a radial gradient
    Point to;   ///< a point on the rim of a radial gradient
    bool radial = false;
    std::vector<Stop> stops;
};

/// One outline, filled, stroked or both. Strokes have round caps and joins.
struct Mark {
    Path path;
    std::optional<Color> fill;
    std::optional<Gradient> gradient; ///< fills in place of `fill`
    bool evenOdd = false;
    std::optional<Color> stroke;
    double strokeWidth = 1;
    /// The mark shows only inside all of these. Neighbours that share a crop share the pointer.
    std::vector<std::shared_ptr<const Path>> crops;

    bool filled() const { return fill || gradient; }
};

/// A still picture: marks, bottom first. Once shared it never changes, so its address identifies its look.
class Drawing {
public:
    void add(Mark mark);

    const std::vector<Mark>& marks() const { return marks_; }
    const Rect& boundsOf(std::size_t mark) const { return markBounds_[mark]; }
    /// With strokes and crops; nothing for a drawing without marks.
    const std::optional<Rect>& bounds() const { return bounds_; }
    bool isUprightRectangle() const;

private:
    std::vector<Mark> marks_;
    std::vector<Rect> markBounds_;
    std::optional<Rect> bounds_;
};

using DrawingRef = std::shared_ptr<const Drawing>;

} // namespace wt
