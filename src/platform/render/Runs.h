#pragma once

#include "platform/render/Bitmap.h"

namespace wt {

/// A bitmap as runs of one colour. Flat art shrinks to a small part of its size, so that drawing it is filling, with
/// hardly anything to read: it is memory, not arithmetic, that limits a full-screen redraw.
class Runs {
public:
    Runs() = default;
    explicit Runs(const Bitmap& bitmap);

    /// With its top-left corner at (`left`, `top`) of the target, and only within `area`, which it must cover.
    void draw(Bitmap& target, int left, int top, const PixelRect& area, double alpha) const;
    std::size_t bytes() const { return runs_.size() * sizeof(Run) + rowStarts_.size() * sizeof(std::uint32_t); }

private:
    struct Run {
        std::uint16_t begin, end;
        std::uint32_t pixel;
    };
    std::vector<Run> runs_; ///< none for transparent pixels
    std::vector<std::uint32_t> rowStarts_;
};

} // namespace wt
