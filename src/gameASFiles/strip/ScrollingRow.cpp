/*
 * Shifts a row of clips by one step a frame and moves the one that has passed the exit to the
 * back.
 */
#include "gameASFiles/strip/ScrollingRow.h"

#include <utility>

namespace wt::strip {

ScrollingRow::ScrollingRow(const std::vector<Clip>& clips, const Options& options) : options_(options) {
    for (const Clip& clip : clips) items_.push_back({clip, clip.width()});
}

void ScrollingRow::layOutFrom(double x) {
    leading().setX(x);
    for (std::size_t i = 1; i < items_.size(); ++i) placeBehindNeighbour(i);
}

void ScrollingRow::placeBehindNeighbour(std::size_t position) {
    const Item& ahead = items_[position - 1];
    // Moving left, with the clip ahead at x 300 and 100 wide, overlap 1 and seam 2 give 300 + 98 =
    // 398.
    items_[position].clip.setX(ahead.clip.x() - heading() * (options_.overlap * ahead.width - options_.seam));
}

Clip ScrollingRow::advance() {
    Clip left;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item item = items_[i];
        item.clip.setX(item.clip.x() + options_.speed);
        // At most one clip leaves in a call. Moving left with exit 0, a clip 100 wide goes once x
        // is below -100.
        if (left || heading() * (item.clip.x() - options_.exit) <= item.width) continue;
        left = item.clip;
        items_.erase(items_.begin() + std::ptrdiff_t(i));
        if (!std::exchange(options_.dropsFirst, false)) items_.push_back(item);
        if (items_.size() > 1) placeBehindNeighbour(items_.size() - 1);
    }
    return left;
}

} // namespace wt::strip
