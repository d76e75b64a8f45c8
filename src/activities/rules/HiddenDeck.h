#pragma once

#include "kit/Chance.h"
#include "platform/display/Clip.h"

namespace wt {

/// Clips that are shown one at a time, in random order and without repeats.
class HiddenDeck {
public:
    HiddenDeck(Random& random, std::vector<Clip> clips) : random_(random), left_(std::move(clips)) {
        for (const Clip& clip : left_) clip.hide();
    }

    /// Nothing is left to draw.
    bool empty() const { return left_.empty(); }
    const Clip& shown() const { return shown_; }

    void draw() {
        shown_ = anyOf(random_, left_);
        std::erase(left_, shown_);
        shown_.show();
    }

private:
    Random& random_;
    std::vector<Clip> left_;
    Clip shown_;
};

} // namespace wt
