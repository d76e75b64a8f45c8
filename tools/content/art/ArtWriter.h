#pragma once

#include "content/art/Movie.h"

namespace wt::content {

/// The text of an art file whose root clip is called `name`. Symbols that are alike are written once.
std::string writeArt(const Art& root, std::string_view name);

} // namespace wt::content
