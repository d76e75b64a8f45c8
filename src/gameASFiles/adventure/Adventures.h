#pragma once

#include "activities/Game.h"

/// The strip games in which a character travels through the jungle, through space and under the sea.
namespace wt::adventure {

std::unique_ptr<Game> makeDadevEvozezured(Scope& scope);
std::unique_ptr<Game> makeSpace(Scope& scope);
std::unique_ptr<Game> makeZorirUzev(Scope& scope);

} // namespace wt::adventure
