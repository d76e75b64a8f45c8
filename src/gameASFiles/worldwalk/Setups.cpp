/*
 * Fills in the settings for three games that share one engine: sounds, sizes, the look of the tile
 * world and the nine doors with the mini-game behind each. Mini-games that come in variants are
 * bound to constant settings at compile time, so each door holds nothing but a plain function
 * pointer. A field that is not named keeps the default from the struct, so each function shows
 * only where its game differs.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/worldwalk/MiniGames.h"

namespace wt::worldwalk {
namespace {

// Turns a start function that takes a variant into the bool(DoorVisit&) that Door::start can point
// to; a lambda with captures would not convert. The variant is a reference template argument, so
// it has to be an object with static storage, such as the constants below, and not a temporary.
template <auto start, const auto& variant> bool with(DoorVisit& visit) { return start(visit, variant); }

constexpr Cards seaCards{.pairs = 4, .height = 1.1}, spaceCards{.pairs = 3, .height = 1.16};
constexpr Dots sharkDots{.count = 10, .height = 1.35, .closingLine = true, .praiseDelay = 800ms};
constexpr Dots rocketDots{.count = 5, .height = 1.22, .praiseDelay = 1000ms};
// Two doors of the first game use this same variant.
constexpr Parts seaParts{.count = 4, .height = 1.35};
constexpr Parts rocketParts{.count = 4, .height = 1.09, .blastsOff = true},
    bearParts{.count = 5, .height = 1.09, .blastsOff = true};
constexpr Sorting balls{.instruction = "Sort_by_color", .itemsEach = 3, .height = 1.35, .burstInMiddle = true};
constexpr Sorting spaceships{.instruction = "Sort_them_correctly", .itemsEach = 1, .height = 1.09};

} // namespace

Setup VivodIvo() {
    // Designated initialisers have to follow the order in which Setup declares its fields, so a
    // new field goes in at its declared place.
    return {.eventPrefix = "Vivod Ivo- ",
            .homeHeight = 1.2,
            .homeButtonHeight = 0.145,
            .worldMusic = gameMusic("Games014_Purchase", "RudoRodBG"),
            .doorMusic = gameMusic("Games014_Purchase", "VivodIvoActivity"),
            .world = {.playerStandsAside = true, .spacing = 1, .fingerArea = Point{0.85, 0.75}},
            .loadingWidth = 1.25,
            .doors = {{{"Shark_Collect_Coin", startSharkCoin},
                       {"Collect_Pearls", startCollectPearl},
                       {"Join_Dots_Shark", with<startJoinDots, sharkDots>},
                       {"Join_Parts_Sea_Horse", with<startJoinParts, seaParts>},
                       {"Dolphin_Ice_Cream", startIceCreamEat},
                       {"Join_Parts_Sea_Animals", with<startJoinParts, seaParts>},
                       {"Sort_Color_Balls", with<startSortColor, balls>},
                       {"Tap_Bubbles", startRemoveFish},
                       {"VivodIvo_Flash_Cards_Match", with<startMatchFish, seaCards>}}}};
}

Setup DodedOdOruve() {
    return {.eventPrefix = "Doded Od Oruve- ",
            .homeHeight = 1.01,
            .homeButtonHeight = 0.15,
            .worldMusic = gameMusic("Games012_Purchase", "DodedOdOruveBG"),
            .doorMusic = gameMusic("Games012_Purchase", "DodedOdOruveActivity"),
            .world = {.fingerArea = Point{0.89, 0.79}},
            .facesDoor = false,
            .loadingWidth = 1.59,
            .smallBadge = true,
            .praiseWords = 22,
            .doors = {{{"Sort_Color_Spaceship", with<startSortColor, spaceships>},
                       {"Join_Parts_Red_Rocket", with<startJoinParts, rocketParts>},
                       {"Join_Dots_Blue_Rocket", with<startJoinDots, rocketDots>},
                       {"Bear_Spaceship", with<startJoinParts, bearParts>},
                       {"Color_Space_Objects", startFindPlanet},
                       {"Alien_WhackMole", startWhackAMole},
                       {"Space_Match_Cards", with<startMatchFish, spaceCards>},
                       {"Tap_Space_Rocks", startTapRock},
                       {"SpaceMan_Collect_Star", startCollectStars}}}};
}

Setup DaduRez() {
    // With `homeHeight`, `fingerArea` and `loadingWidth` left unset, this game gets the other
    // branch of each: a home screen as wide as the display, steering from a press anywhere, and
    // final animations in place of the loading overlay.
    return {.eventPrefix = "Dadu Rez-",
            .doorEvent = "Bee Door Opened",
            .worldMusic = gameWord("BGcarnival"),
            .doorMusic = gameWord("BGcarnivalin"),
            .world = {.startZoom = 0.37, .zoomStep = 0.015, .zoomDelay = 500ms, .playerHeight = 0.4, .parallax = false},
            .doors = {{{"Colouring", setBeeColor},
                       {"PogoStick", setPogoStick},
                       {"DressUp", setDressUp},
                       {"Cleaning", setCleaning},
                       {"Band", setBeeBand},
                       {"Eating", setBeeBurger},
                       {"Watering", setBeeWatering},
                       {"Shapes", setShapes},
                       {"JarFilling", setBeeFactory}}}};
}

} // namespace wt::worldwalk
