#pragma once

#include "activities/Game.h"

namespace wt::christmas {

std::unique_ptr<Game> makeChristmasPeekaboo(Scope& scope);

} // namespace wt::christmas
