#pragma once

#include "platform/display/Clip.h"

namespace wt::christmas {

/// Scenery that passes to the left at a speed that changes. Each tile has its origin on its left edge, and always comes
/// round again behind the same other tile.
struct TileRing {
    std::vector<Clip> tiles;
    double pitch = 1; ///< the share of a tile's width after which the next begins
    double seam = 0;  ///< a further overlap, in pixels

    void layOutFrom(double x) const;
    /// Moves and wraps one tile after the other.
    void scrollInTurn(double step) const;
    /// Moves all, and then wraps one at most.
    void scrollTogether(double step) const;

private:
    void follow(std::size_t index) const;
    bool wrap(std::size_t index) const;
};

} // namespace wt::christmas
