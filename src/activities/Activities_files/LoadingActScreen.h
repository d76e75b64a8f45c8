#pragma once

#include "platform/Scope.h"

namespace wt {

/// Covers the wall while an activity downloads: things float up without end, and pop when tapped.
/// Without its art there is only the home button.
void showLoadingActScreen(Scope& scope, Action onHome);

} // namespace wt
