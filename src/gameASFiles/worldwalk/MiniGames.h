#pragma once

#include "gameASFiles/worldwalk/DoorVisit.h"

/// The start operations of the mini-games. Each gives false when its art lacks a clip.
namespace wt::worldwalk {

// TapGames.cpp
struct Cards {
    int pairs;
    double height;
};
bool startMatchFish(DoorVisit& visit, const Cards& cards);
bool startWhackAMole(DoorVisit& visit);
bool startRemoveFish(DoorVisit& visit);
bool startTapRock(DoorVisit& visit);
bool setBeeBand(DoorVisit& visit);
bool setBeeFactory(DoorVisit& visit);

// Runners.cpp
bool startSharkCoin(DoorVisit& visit);
bool startCollectStars(DoorVisit& visit);
bool setPogoStick(DoorVisit& visit);

// DotToDot.cpp
struct Dots {
    int count;
    double height;
    bool closingLine = false;
    Millis praiseDelay;
};
bool startJoinDots(DoorVisit& visit, const Dots& dots);

// PlacingGames.cpp
struct Parts {
    int count;
    double height;
    bool blastsOff = false; ///< with a sound of its own before the praise word, and its animation left running
};
struct Sorting {
    std::string_view instruction;
    int itemsEach;
    double height;
    bool burstInMiddle = false; ///< of the container; otherwise on its origin
};
bool startJoinParts(DoorVisit& visit, const Parts& parts);
bool startSortColor(DoorVisit& visit, const Sorting& sorting);
bool startCollectPearl(DoorVisit& visit);
bool setShapes(DoorVisit& visit);
bool setDressUp(DoorVisit& visit);

// Feeding.cpp
bool startIceCreamEat(DoorVisit& visit);
bool setBeeBurger(DoorVisit& visit);

// Colouring.cpp
bool startFindPlanet(DoorVisit& visit);
bool setBeeColor(DoorVisit& visit);

// Chores.cpp
bool setCleaning(DoorVisit& visit);
bool setBeeWatering(DoorVisit& visit);

} // namespace wt::worldwalk
