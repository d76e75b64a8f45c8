#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace wt {

struct Color {
    std::uint32_t rgb = 0; ///< 0xRRGGBB
    double alpha = 1;

    constexpr Color() = default;
    constexpr Color(std::uint32_t value, double opacity = 1) : rgb(value), alpha(opacity) {}

    /// 0 to 255; channel 0 is red.
    constexpr double channel(int index) const { return (rgb >> (16 - 8 * index)) & 0xFF; }
    constexpr Color withAlpha(double opacity) const { return {rgb, opacity}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// Per channel: out = in * multiply + add, on a scale of 0 to 255. Alpha is left alone.
struct ColorTransform {
    std::array<double, 3> multiply{1, 1, 1};
    std::array<double, 3> add{0, 0, 0};

    /// Moves every colour toward `color`; an amount of 1 is a solid fill.
    static constexpr ColorTransform tint(Color color, double amount) {
        return {{1 - amount, 1 - amount, 1 - amount},
                {color.channel(0) * amount, color.channel(1) * amount, color.channel(2) * amount}};
    }
    static constexpr ColorTransform solid(Color color) { return tint(color, 1); }
    static constexpr ColorTransform multiplied(double factor) { return {{factor, factor, factor}}; }
    static constexpr ColorTransform brightened(double offset) { return {{1, 1, 1}, {offset, offset, offset}}; }

    static constexpr ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double t) {
        ColorTransform out;
        for (int i = 0; i < 3; ++i) {
            out.multiply[i] = from.multiply[i] + (to.multiply[i] - from.multiply[i]) * t;
            out.add[i] = from.add[i] + (to.add[i] - from.add[i]) * t;
        }
        return out;
    }

    constexpr Color apply(Color color) const {
        std::uint32_t rgb = 0;
        for (int i = 0; i < 3; ++i)
            rgb = rgb << 8 | std::uint32_t(std::clamp(color.channel(i) * multiply[i] + add[i], 0.0, 255.0) + 0.5);
        return {rgb, color.alpha};
    }
    /// The colour of a solid fill; 0 when nothing is added.
    constexpr std::uint32_t fillColor() const { return apply(Color{0}).rgb; }

    /// `inner` first, then `outer`.
    friend constexpr ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner) {
        ColorTransform out;
        for (int i = 0; i < 3; ++i) {
            out.multiply[i] = outer.multiply[i] * inner.multiply[i];
            out.add[i] = outer.multiply[i] * inner.add[i] + outer.add[i];
        }
        return out;
    }
    friend constexpr bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace wt
