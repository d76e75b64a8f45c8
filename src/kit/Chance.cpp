/*
 * Each deck holds every number of the range once, and `getNum` deals a new one when it is used up.
 */
#include "kit/Chance.h"

#include <numeric>

namespace wt {

RandomPlus::RandomPlus(Random& random, int end, int start)
    : random_(random), start_(std::min(start, end)), end_(std::max(start, end)) {
    deal();
}

int RandomPlus::getNum() {
    if (position_ == len()) deal();
    return deck_[position_++];
}

void RandomPlus::deal() {
    std::vector<int> pool(len());
    std::iota(pool.begin(), pool.end(), start_);
    deck_.clear();
    position_ = 0;
    while (!pool.empty()) {
        // Middle numbers tend to come first: of three left, the middle one is drawn half the time.
        const auto drawn = pool.begin() + roundedIndex(random_, int(pool.size()));
        deck_.push_back(*drawn);
        pool.erase(drawn);
    }
}

} // namespace wt
