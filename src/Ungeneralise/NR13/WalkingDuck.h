#pragma once

#include "Ungeneralise/SongScene.h"

namespace wt {

/// A duck that walks in from a marker, waits while a tap plays it, and at its goal gives way to its twin, the clip of
/// the same name with "_R".
struct WalkingDuck {
    /// It steps only while this inner clip is on these frames.
    struct Gate {
        std::string_view clip;
        int from = 0, to = 0;
    };

    std::string_view name;
    double startsBehind; ///< the marker, in its own widths
    double step;
    Gate gate;
    double stopsShort; ///< of the goal, in widths
    int swapFrame = 30;
    std::string_view widthOf = name; ///< whose widths `stopsShort` counts
    double recoil = 0;               ///< how far a tap on the twin moves the hidden duck back

    /// One that is `absent` walks unseen, and its twin never shows.
    void addTo(SongScene& scene, const Clip& marker, const Clip& goal, bool absent = false) const;
};

} // namespace wt
