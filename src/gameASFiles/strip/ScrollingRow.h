#pragma once

#include "platform/display/Clip.h"

namespace wt::strip {

/// Tiles or panels that pass by without end: the one that has left goes behind the last. Each has its origin on its
/// leading edge. All lengths are in the units of their parent.
class ScrollingRow {
public:
    struct Options {
        double speed = 0;        ///< a frame; below 0 the row moves left
        double exit = 0;         ///< the x that a clip's trailing edge must pass
        double overlap = 1;      ///< the share of a clip's width after which the next begins
        double seam = 0;         ///< a further overlap, since tiles that only abut show a hairline
        bool dropsFirst = false; ///< the first clip does not come round again, and stays where it left
    };

    /// For scenery that must cover the screen up to `edge`. A tile leaves a step late, since the next sits that step
    /// out.
    static Options tiles(double speed, double edge, double overlap = 1) {
        return {.speed = speed, .exit = edge + speed, .overlap = overlap, .seam = 2};
    }

    /// Widths are taken now, because whatever is dragged inside a clip changes its bounds.
    ScrollingRow(const std::vector<Clip>& clips, const Options& options);

    /// Puts the first at `x` and the others behind it.
    void layOutFrom(double x);
    /// One frame's step. Gives the clip that has left, if one has; the one that takes its place sits this step out.
    Clip advance();
    Clip leading() const { return items_.empty() ? Clip() : items_.front().clip; }

private:
    struct Item {
        Clip clip;
        double width;
    };

    double heading() const { return options_.speed < 0 ? -1 : 1; }
    void placeBehindNeighbour(std::size_t position);

    std::vector<Item> items_;
    Options options_;
};

} // namespace wt::strip
