/*
 * Gathers the marks of a picture, keeping for each the box in which it can show, at the same
 * index, and one box around them all.
 */
#include "platform/art/Drawing.h"

namespace wt {

void Drawing::add(Mark mark) {
    if (mark.path.empty()) return;
    // A stroke reaches half its width beyond the outline.
    Rect box = mark.path.bounds().grown(mark.stroke ? mark.strokeWidth / 2 : 0);
    for (const auto& crop : mark.crops) box = box.intersected(crop->bounds());
    // A mark that its crops hide entirely is dropped; one without crops stays, even if its box is
    // empty.
    if (!mark.crops.empty() && box.empty()) return;
    bounds_ = bounds_ ? bounds_->united(box) : box;
    markBounds_.push_back(box);
    marks_.push_back(std::move(mark));
}

bool Drawing::isUprightRectangle() const {
    if (marks_.size() != 1) return false;
    const Mark& mark = marks_.front();
    return mark.filled() && !mark.stroke && mark.crops.empty() && mark.path.isUprightRectangle();
}

} // namespace wt
