#pragma once

#include <string_view>
#include <type_traits>

namespace wt {

/// A hash of the bytes of plain values, which must have no padding.
template <class... Values> std::size_t hashOf(const Values&... values) {
    static_assert((std::is_trivially_copyable_v<Values> && ...));
    std::size_t hash = 0;
    const auto mix = [&hash](const void* bytes, std::size_t size) {
        hash = hash * 0x9E3779B97F4A7C15 + std::hash<std::string_view>()({static_cast<const char*>(bytes), size});
    };
    (mix(&values, sizeof(Values)), ...);
    return hash;
}

} // namespace wt
