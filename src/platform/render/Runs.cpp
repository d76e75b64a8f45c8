/*
 * Packs a bitmap into horizontal runs of equal pixels and blends them back onto a target. The
 * constructor leaves out transparent stretches; draw clips the runs to an area and hands them to
 * fill, which works on four pixels at a time. Colours are premultiplied by alpha, so blending adds
 * the run to what remains of the target.
 */
#include "platform/render/Runs.h"

#include <cstring>

namespace wt {
namespace {

using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

/// By a weight out of 256.
std::uint32_t scaled(std::uint32_t pixel, unsigned weight) {
    // Works on two channels per multiplication, with a spare byte above each; a weight of 256
    // returns the pixel unchanged.
    return ((pixel & 0xFF00FF) * weight >> 8 & 0xFF00FF) | ((pixel >> 8 & 0xFF00FF) * weight & 0xFF00FF00);
}

void fill(std::uint32_t* out, const std::uint32_t* end, std::uint32_t pixel) {
    const auto keep = std::uint16_t(256 - (pixel >> 24));
    for (; end - out >= 4; out += 4) {
        Pixels four = {pixel, pixel, pixel, pixel};
        // An opaque run has `keep` at 1, which scales every channel to 0, so reading the target
        // can be skipped.
        if (keep > 1) {
            Lanes beneath;
            std::memcpy(&beneath, out, sizeof beneath);
            four += Pixels(((beneath & 0xFF) * keep >> 8) | ((beneath >> 8) * keep & 0xFF00));
        }
        std::memcpy(out, &four, sizeof four);
    }
    for (; out < end; ++out) *out = pixel + scaled(*out, keep);
}

} // namespace

Runs::Runs(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        rowStarts_.push_back(std::uint32_t(runs_.size()));
        const std::uint32_t *row = bitmap.row(y), *rowEnd = row + bitmap.width;
        for (const std::uint32_t *begin = row, *end; begin < rowEnd; begin = end) {
            end = std::find_if(begin, rowEnd, [first = *begin](std::uint32_t pixel) { return pixel != first; });
            if (*begin != 0) runs_.push_back({std::uint16_t(begin - row), std::uint16_t(end - row), *begin});
        }
    }
    // Closes the last row: the runs of row y lie between entries y and y + 1, and a blank row has
    // two equal ones.
    rowStarts_.push_back(std::uint32_t(runs_.size()));
    runs_.shrink_to_fit();
}

void Runs::draw(Bitmap& target, int left, int top, const PixelRect& area, double alpha) const {
    const auto opacity = unsigned(alpha * 256);
    for (int y = area.top; y < area.bottom; ++y) {
        std::uint32_t* out = target.row(y);
        const Run *run = runs_.data() + rowStarts_[y - top], *last = runs_.data() + rowStarts_[y - top + 1];
        for (; run < last; ++run) {
            const int begin = std::max(left + run->begin, area.left), end = std::min(left + run->end, area.right);
            if (begin < end) fill(out + begin, out + end, opacity == 256 ? run->pixel : scaled(run->pixel, opacity));
        }
    }
}

} // namespace wt
