#pragma once

#include "activities/Game.h"

namespace wt {

/// The game of that class name; null when there is none.
std::unique_ptr<Game> makeGame(std::string_view className, Scope& scope);

} // namespace wt
