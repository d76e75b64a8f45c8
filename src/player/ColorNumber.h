#pragma once

#include "platform/core/Color.h"
#include "platform/core/Strings.h"

#include <charconv>

namespace wt {

/// A colour as content spells it: "0xF8485E", or in decimal. Anything else is black.
inline Color colorNumber(std::string_view text) {
    text = trimmed(text);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    std::uint32_t rgb = 0;
    std::from_chars(text.data() + (hex ? 2 : 0), text.data() + text.size(), rgb, hex ? 16 : 10);
    return rgb & 0xFFFFFF;
}

} // namespace wt
