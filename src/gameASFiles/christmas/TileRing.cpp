/*
 * Scrolls a ring of tiles leftwards by placing a tile that has left the screen behind the tile
 * before it in the list, the first behind the last.
 */
#include "gameASFiles/christmas/TileRing.h"

namespace wt::christmas {

void TileRing::layOutFrom(double x) const {
    for (std::size_t i = 0; i < tiles.size(); ++i) i == 0 ? tiles[i].setX(x) : follow(i);
}

void TileRing::scrollInTurn(double step) const {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].moveBy({-step, 0});
        wrap(i);
    }
}

void TileRing::scrollTogether(double step) const {
    for (const Clip& tile : tiles) tile.moveBy({-step, 0});
    for (std::size_t i = 0; i < tiles.size(); ++i)
        if (wrap(i)) return;
}

void TileRing::follow(std::size_t index) const {
    // With three tiles 1000 wide, pitch 1 and no seam, tile 0 at -1000 follows tile 2 at 1000 and
    // lands at 2000.
    const Clip& ahead = tiles[(index + tiles.size() - 1) % tiles.size()];
    tiles[index].setX(ahead.x() + pitch * ahead.width() - seam);
}

bool TileRing::wrap(std::size_t index) const {
    if (tiles[index].x() + tiles[index].width() > 0) return false;
    follow(index);
    return true;
}

} // namespace wt::christmas
