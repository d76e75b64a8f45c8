#pragma once

#include "platform/Scope.h"

namespace wt::worldwalk {

class DoorVisit;

struct Door {
    std::string_view label;
    /// Starts the mini-game on its frame. False when the art lacks a clip.
    bool (*start)(DoorVisit&);
};

/// How the tile world looks and is steered.
struct WorldSetup {
    double startZoom = 0.4; ///< the tiles' width, of W
    double zoomStep = 0.01;
    Millis zoomDelay = 250ms;
    double playerHeight = 0.45;     ///< of H, once zoomed in
    bool playerStandsAside = false; ///< one width left of the centre
    double spacing = 0.999;
    bool parallax = true;
    std::optional<Point> fingerArea; ///< its size, of W and H; without one, a press anywhere steers
};

/// All that tells the three games apart.
struct Setup {
    std::string_view eventPrefix;
    std::string doorEvent = "Category Opened";
    std::optional<double> homeHeight; ///< of H, centred; otherwise as wide as the screen
    double homeButtonHeight = 0.12;
    File worldMusic, doorMusic;
    WorldSetup world;

    bool facesDoor = true;
    /// Of W. The games with a loading animation end their mini-games under an overlay; the other has final animations.
    std::optional<double> loadingWidth;
    bool smallBadge = false; ///< the overlay's badge starts 0.02 W wide, not 0.2 H high
    int praiseWords = 23;
    std::array<Door, 9> doors;
};

Setup VivodIvo();
Setup DodedOdOruve();
Setup DaduRez();

} // namespace wt::worldwalk
