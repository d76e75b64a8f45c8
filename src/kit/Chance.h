#pragma once

#include "platform/core/Random.h"

#include <cmath>
#include <iterator>
#include <vector>

namespace wt {

/// A whole number from `a` to `b`, both included, each as likely.
inline int getRandom(Random& random, int a = 0, int b = 1) { return int(std::floor(random.next() * (1 + b - a))) + a; }

/// An index below `size`, by rounding: the first and the last are half as likely as the others.
inline int roundedIndex(Random& random, int size) { return int(std::floor(random.next() * (size - 1) + 0.5)); }

/// Any element, each as likely.
template <class Range> auto anyOf(Random& random, const Range& range) {
    return std::begin(range)[getRandom(random, 0, int(std::size(range)) - 1)];
}

/// Every order as likely.
template <class T> std::vector<T> shuffled(Random& random, std::vector<T> items) {
    for (int i = int(items.size()) - 1; i > 0; --i) std::swap(items[i], items[getRandom(random, 0, i)]);
    return items;
}

/// Deals the whole numbers of a range in shuffled order, deck after deck.
class RandomPlus {
public:
    RandomPlus(Random& random, int end, int start = 0);

    int getNum();
    int len() const { return end_ - start_ + 1; }

private:
    void deal();

    Random& random_;
    int start_, end_;
    std::vector<int> deck_;
    int position_ = 0;
};

} // namespace wt
