#pragma once

#include "content/recipes/games/christmas/ChristmasTemplate.h"

/// The people and the scenery that the sledge trip and the balloon adventure share.
namespace wt::content::christmas::outdoors {

/// Someone in a winter coat.
struct Traveller {
    const char* head; ///< a figure
    Color coat;
    bool needsHat = true;
};
constexpr Traveller santa{"santa-claus-light", palette::red, false};
/// A traveller's origin is at the hips.
constexpr Rect travellerBox{-125, -298, 250, 350};
constexpr Point travellersMouth{0, -145};

/// How a traveller moves. The limbs go from one angle to the other and back, `beats` times.
struct Movement {
    int frames;
    int beats;
    double armsFrom, armsTo; ///< degrees outward from hanging down
    double legs = 0;
    bool alternating = false; ///< one side goes out while the other comes in
    Gesture head = Gesture::Sway;
    double hop = 0;
};
constexpr Movement resting{56, 1, 22, 34};

Movie moving(const Traveller& who, const Movement& movement);
Shape standing(const Traveller& who);

/// Sleigh and reindeer, heading right.
constexpr Rect teamBox = Rect::around({}, 900, 350);
/// Riders go behind it.
Shape sleighSide();
/// The reindeer and the spray of the runners. All is at rest on frame 1.
Movie reindeerTeam();

// These stand on the origin.
Shape snowyFir(double height);
Shape snowyHouse(double height, Color walls);
/// Flakes all over the box.
Shape snowfall(const Rect& box, int seed);

} // namespace wt::content::christmas::outdoors
