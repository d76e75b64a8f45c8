/*
 * Declares a factory for each Christmas game, which hands the caller ownership of a `Game` and
 * keeps its class hidden. `ChristmasGame` holds the scope by reference, so the scope must outlive
 * the game.
 */
#pragma once

#include "activities/Game.h"

namespace wt::christmas {

std::unique_ptr<Game> makeChompingChristmasTrip(Scope& scope);
std::unique_ptr<Game> makeSantasBalloonAdventure(Scope& scope);
std::unique_ptr<Game> makeSantasSurpriseGifts(Scope& scope);
std::unique_ptr<Game> makeChristmasPeekaboo(Scope& scope);
std::unique_ptr<Game> makeChompingMonsters(Scope& scope);
std::unique_ptr<Game> makeChristmasTreats(Scope& scope);
std::unique_ptr<Game> makeJoinTheDotsChristmas(Scope& scope);
std::unique_ptr<Game> makeChristmasColoring(Scope& scope);
std::unique_ptr<Game> makeChristmasPiano(Scope& scope);
std::unique_ptr<Game> makeChristmasTreeDecoration(Scope& scope);
std::unique_ptr<Game> makeSnowmanDecoration(Scope& scope);

} // namespace wt::christmas
