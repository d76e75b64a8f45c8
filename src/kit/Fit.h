#pragma once

#include "platform/Scope.h"

namespace wt {

// All of these keep the clip's aspect ratio.

/// In the parent's units.
void fitHeight(const Clip& clip, double height);
void fitWidth(const Clip& clip, double width);

/// To `factor` times H.
inline void scalingheight(const Scope& scope, const Clip& clip, double factor) { fitHeight(clip, factor * scope.H()); }
/// To `factor` times W.
inline void scalingwidth(const Scope& scope, const Clip& clip, double factor) { fitWidth(clip, factor * scope.W()); }
/// To `widthFactor` times W; if it is then less than H high, to `heightFactor` times H instead.
void coverScreen(const Scope& scope, const Clip& clip, double widthFactor = 1, double heightFactor = 1);
/// To `factor` times W, at the left edge and halfway down: a band across the screen, for art with a top-left origin.
void fitAcrossScreen(const Scope& scope, const Clip& clip, double factor = 1);

/// Layouts have one variant for screens wider than 3:2 and one for the others.
inline bool isWide(const Scope& scope) { return scope.W() / scope.H() > 1.5; }
/// To `factor` times W on a wide screen, to `factor` times H on any other.
inline void fitByAspect(const Scope& scope, const Clip& clip, double factor) {
    isWide(scope) ? scalingwidth(scope, clip, factor) : scalingheight(scope, clip, factor);
}

inline Point screenCentre(const Scope& scope) { return {scope.W() / 2, scope.H() / 2}; }
inline Rect screenBox(const Scope& scope) { return {0, 0, scope.W(), scope.H()}; }
/// Exactly W by H, whatever its aspect, with its origin on the centre of the screen.
void stretchOverScreen(const Scope& scope, const Clip& clip);

} // namespace wt
