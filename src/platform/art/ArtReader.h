#pragma once

#include "platform/art/Symbol.h"

namespace wt {

struct ArtResult {
    SymbolRef root;    ///< null when the file is refused
    std::string error; ///< why
};

/// Reads an art file, which may come from anywhere: whatever it accepts is safe to play.
ArtResult readArt(std::string_view text);

} // namespace wt
