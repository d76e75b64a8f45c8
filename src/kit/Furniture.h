#pragma once

#include "platform/Scope.h"

namespace wt {

// The buttons and covers that screens share. Each goes on top of the stage and stays until its scope ends or it is
// unloaded; the caller wires its taps.

/// With the two-frame press effect.
Clip addNRHomeButton(Scope& scope);
/// The same button with the press tint instead, for the screens that dim it while it is down.
Clip addFeltHomeButton(Scope& scope);
Clip addBackButton(Scope& scope);
Clip addBtnToSkip(Scope& scope);
/// With the two-frame press effect.
Clip addSettingBtn(Scope& scope);
/// Dims the screen and takes its taps; stretched to W by H.
Clip addCover(Scope& scope);
/// The same, with its aspect kept.
Clip addbgcover(Scope& scope);
/// Over a cover of its own. Its children are `btnreplay` and `btnhome`.
Clip addMenuAndReplayButton(Scope& scope);
/// A plain sky beneath everything, for a host that has nothing to show between two items: a white flash would startle.
void addBacking(Scope& scope);
/// The background of the menus: `main_bg` and `cloudAndStar`.
void addScroll(Scope& scope);

/// Library art `height` times H high, on top of the stage with its origin at `at`.
Clip showAt(Scope& scope, const std::string& libraryName, double height, Point at);

/// The press effect of two-frame art: frame 2 from a press on it to the next release anywhere.
void addEffect(Scope& scope, const Clip& button);
/// The press effect of any other control: half as bright from a press on it to the next release anywhere.
void addFeel(Scope& scope, const Clip& control);
/// That effect, and what a tap does.
inline Job onFeltTap(Scope& scope, const Clip& control, PointerHandler handler) {
    addFeel(scope, control);
    return scope.onTap(control, std::move(handler));
}

/// A clip that holds one filled rectangle. At alpha 0 it still takes presses and still has its size.
Clip RectangleSprite(Scope& scope, Color color, const Rect& box, double alpha = 1);

/// The freeze of a pause: 50 ms from now, once the pause's own art has been drawn, the frame loop stops. It runs
/// again when the job is cancelled or the scope ends, however soon that is.
Job freezeShortly(Scope& scope);

} // namespace wt
