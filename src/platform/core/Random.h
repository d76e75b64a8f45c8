#pragma once

#include <cstdint>

namespace wt {

/// A seeded source that gives the same numbers with every compiler and library (SplitMix64).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform, at least 0 and below 1.
    double next() {
        std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return double((z ^ (z >> 31)) >> 11) * 0x1p-53;
    }
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t state_;
};

} // namespace wt
