#pragma once

#include "platform/Scope.h"

namespace wt {

/// How a scene clip is fitted to the screen, step by step in this order. What is left out stays as the art has it.
struct SceneLayout {
    std::optional<double> width;  ///< times W
    std::optional<double> height; ///< times H
    /// Shares of the room that is left over: 0.5 centres a clip whose origin is its top-left corner.
    std::optional<double> x, y;
    std::optional<double> lift;      ///< the share of its height that lies above the screen
    std::optional<Point> fromCentre; ///< where its origin goes, in pixels
    std::optional<double> cover;     ///< its height, times H, if it has come out lower than the screen

    void apply(const Scope& scope, const Clip& scene) const;
};

} // namespace wt
