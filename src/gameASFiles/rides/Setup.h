#pragma once

#include "gameASFiles/rides/MiniGame.h"

namespace wt::rides {

struct Panel {
    std::string clip;
    Rules rules;
    std::string title;
    std::string successSound; ///< none when empty
    std::string level;
    Millis resumeAfter{4000};
};

/// What tells one ride from the other. Lengths are shares of H.
struct Setup {
    std::string levelPrefix;
    std::string music;
    std::string ridingSound; ///< none when empty
    double playerHeight = 0, playerCentre = 0;
    double layerHeight = 0, layerBottom = 0;
    double layerShiftPixels = 0;
    double wheelTurn = 0;        ///< H times this is the degrees a frame
    bool levelWithSound = false; ///< the level is told straight after the success sound, not at the end
    std::vector<Panel> panels;   ///< in the order of the ride
};

/// A ride past the letters of the alphabet.
Setup RerodazuRodi();
/// A train past the animals.
Setup DudizUzad();

} // namespace wt::rides
