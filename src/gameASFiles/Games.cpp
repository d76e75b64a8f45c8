/*
 * Turns the class name of a game into a new game object by way of one constant table. makeGame
 * walks the rows, and the function beside the matching name builds the game, either through a
 * factory from the game's own folder or through the template make, which constructs the class
 * right here. A game becomes reachable by getting a row.
 */
#include "gameASFiles/Games.h"

#include "gameASFiles/adventure/Adventures.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/flowerpiano/VazozozOrudir.h"
#include "gameASFiles/learning/LearningStrip.h"
#include "gameASFiles/rides/Ride.h"
#include "gameASFiles/worldwalk/WorldWalk.h"

namespace wt {
namespace {

/// A game, made from its scope and from what each of the functions gives.
template <class Kind, auto... setup> std::unique_ptr<Game> make(Scope& scope) {
    // The functions in setup are called anew for each game, and their results follow the scope
    // into the constructor. VazozozOrudir has no such function, so it is given the scope alone.
    return std::make_unique<Kind>(scope, setup()...);
}

constexpr std::pair<std::string_view, std::unique_ptr<Game> (*)(Scope&)> classes[] = {
    {"DadevEvozezured", adventure::makeDadevEvozezured},
    {"Space", adventure::makeSpace},
    {"ZorirUzev", adventure::makeZorirUzev},
    {"DuvoruVuvir", learning::makeDuvoruVuvir},
    {"ZuzorirOzerevu", learning::makeZuzorirOzerevu},
    {"ChompingChristmasTrip", christmas::makeChompingChristmasTrip},
    {"SantasBalloonAdventure", christmas::makeSantasBalloonAdventure},
    {"SantasSurpriseGifts", christmas::makeSantasSurpriseGifts},
    {"ChristmasPeekaboo", christmas::makeChristmasPeekaboo},
    {"ChompingMonsters", christmas::makeChompingMonsters},
    {"ChristmasTreats", christmas::makeChristmasTreats},
    {"JoinTheDotsChristmas", christmas::makeJoinTheDotsChristmas},
    {"ChristmasColoring", christmas::makeChristmasColoring},
    {"ChristmasPiano", christmas::makeChristmasPiano},
    {"ChristmasTreeDecoration", christmas::makeChristmasTreeDecoration},
    {"SnowmanDecoration", christmas::makeSnowmanDecoration},
    {"VivodIvo", make<worldwalk::WorldWalk, worldwalk::VivodIvo>},
    {"DodedOdOruve", make<worldwalk::WorldWalk, worldwalk::DodedOdOruve>},
    {"DaduRez", make<worldwalk::WorldWalk, worldwalk::DaduRez>},
    {"RerodazuRodi", make<rides::Ride, rides::RerodazuRodi>},
    {"DudizUzad", make<rides::Ride, rides::DudizUzad>},
    {"VazozozOrudir", make<flowerpiano::VazozozOrudir>},
};

} // namespace

std::unique_ptr<Game> makeGame(std::string_view className, Scope& scope) {
    // The comparison is exact, case included, and the first match wins, so a second row with the
    // same name would not be reached.
    for (const auto& [name, makeOne] : classes)
        if (name == className) return makeOne(scope);
    return nullptr;
}

} // namespace wt
