/*
 * Draws a transformed bitmap by walking the target and finding where each pixel came from in the
 * source. The inverse matrix gives each row a start and a constant step in 16.16 fixed point, and
 * keepInside cuts the row to the columns whose four source pixels exist. The inner loop can then
 * read without bounds checks, mix the four and blend the premultiplied result over the target.
 */
#include "platform/render/Warp.h"

namespace wt {
namespace {

constexpr std::uint64_t lowBytes = 0x00FF00FF00FF00FF;
constexpr double fixedOne = 1 << 16;

/// The four channels in 16-bit lanes, so that one multiplication scales them all.
std::uint64_t spread(std::uint32_t pixel) { return (pixel | std::uint64_t(pixel) << 24) & lowBytes; }
std::uint32_t gather(std::uint64_t lanes) { return std::uint32_t(lanes | lanes >> 24); }

/// Weights are out of 256.
std::uint64_t scale(std::uint64_t lanes, unsigned weight) { return (lanes * weight >> 8) & lowBytes; }
// The two weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and cannot spill into
// its neighbour.
std::uint64_t mix(std::uint64_t from, std::uint64_t to, unsigned weight) {
    return ((from * (256 - weight) + to * weight) >> 8) & lowBytes;
}

/// Narrows [first, end) to the steps n for which start + n * step lies in [0, limit).
void keepInside(std::int64_t start, std::int64_t step, std::int64_t limit, int& first, int& end) {
    const auto inside = [&](int n) { return start + n * step >= 0 && start + n * step < limit; };
    if (step != 0) {
        // Estimates the two crossings; the loops below correct the rounding. With start -3, step
        // 1, limit 10 and a range of [0, 20), the crossings are 3 and 13, and `end` is first set
        // to 14, then trimmed to 13.
        const double atZero = double(-start) / double(step), atLimit = double(limit - start) / double(step);
        first = int(std::clamp(std::min(atZero, atLimit), double(first), double(end)));
        end = int(std::clamp(std::max(atZero, atLimit) + 1, double(first), double(end)));
    } else if (!inside(0)) {
        end = first;
    }
    while (first < end && !inside(first)) ++first;
    while (first < end && !inside(end - 1)) --end;
}

} // namespace

void warp(const Bitmap& source, const Matrix& matrix, double alpha, Bitmap& target, const PixelRect& area) {
    const Matrix back = matrix.inverse();
    // The clamp keeps a far-off position from overflowing the integer.
    const auto fixed = [](double value) { return std::int64_t(std::clamp(value, -1e8, 1e8) * fixedOne); };
    const std::int64_t du = fixed(back.a), dv = fixed(back.b), stride = source.width;
    const auto opacity = unsigned(alpha * 256);
    const std::uint32_t* texels = source.pixels.data();
    // A turned walk through the source defeats the processor's own prefetching.
    const PixelRect needed =
        PixelRect::enclosing(back.apply(area.toRect())).intersected({0, 0, source.width, source.height});
    for (int y = needed.top; y < needed.bottom; ++y)
        for (int x = needed.left; x < needed.right; x += 16) __builtin_prefetch(source.row(y) + x, 0, 2);

    for (int y = area.top; y < area.bottom; ++y) {
        // Measured from the left edge of the target, so that the result does not depend on the area.
        const Point start = back.apply(Point{0.5, y + 0.5}) - Point{0.5, 0.5};
        int first = area.left, end = area.right;
        // The limit is one less than the width because the filter also reads the pixel to the
        // right; the next line does the same for the row below.
        keepInside(fixed(start.x), du, fixed(source.width - 1), first, end);
        keepInside(fixed(start.y), dv, fixed(source.height - 1), first, end);

        std::int64_t u = fixed(start.x) + first * du, v = fixed(start.y) + first * dv;
        std::uint32_t* out = target.row(y);
        for (int x = first; x < end; ++x, u += du, v += dv) {
            const std::uint32_t* at = texels + (v >> 16) * stride + (u >> 16);
            const std::uint32_t a = at[0], b = at[1], c = at[stride], d = at[stride + 1];
            std::uint64_t lanes;
            // Equal neighbours need no filtering, which covers the inside of flat shapes.
            if (((a ^ b) | (a ^ c) | (a ^ d)) == 0) {
                if (a == 0) continue;
                if (a >= 0xFF000000 && opacity == 256) {
                    out[x] = a;
                    continue;
                }
                lanes = spread(a);
            } else {
                // The top eight bits of the fraction: u at 2.5 gives 128, an equal mix of both
                // columns.
                const unsigned across = (u >> 8) & 0xFF, down = (v >> 8) & 0xFF;
                lanes = mix(mix(spread(a), spread(b), across), mix(spread(c), spread(d), across), down);
            }
            lanes = scale(lanes, opacity);
            // The top lane is the scaled alpha; the target keeps 256 less that.
            out[x] = gather(lanes + scale(spread(out[x]), 256 - unsigned(lanes >> 48)));
        }
    }
}

} // namespace wt
