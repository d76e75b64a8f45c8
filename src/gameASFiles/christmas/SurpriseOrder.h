#pragma once

#include "kit/Chance.h"

namespace wt::christmas {

/// The numbers 1 to 20, cycle after cycle: the odd ones shuffled, then the even ones shuffled. An even number that
/// would come straight after the number before it is left out of its cycle.
class SurpriseOrder {
public:
    static constexpr int count = 20;

    explicit SurpriseOrder(Random& random) : random_(random) {
        for (int k = 1; k <= count; ++k) (k % 2 ? odd_ : even_).push_back(k);
        odd_ = shuffled(random_, odd_);
        even_ = shuffled(random_, even_);
    }

    int next() {
        if (position_ == half) {
            if (even_.front() == odd_.back() + 1) ++position_;
            odd_ = shuffled(random_, odd_);
        } else if (position_ == count) {
            even_ = shuffled(random_, even_);
            position_ = 0;
        }
        const int position = position_++;
        return position < half ? odd_[position] : even_[position - half];
    }

private:
    static constexpr int half = count / 2;

    Random& random_;
    std::vector<int> odd_, even_;
    int position_ = 0;
};

} // namespace wt::christmas
