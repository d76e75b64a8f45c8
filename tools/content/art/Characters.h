#pragma once

#include "content/art/Shape.h"

namespace wt::content {

/// Two eyes, cheeks and a smile, centred and `width` across, to bring a thing to life.
Shape smilingFace(double width);
Shape smilingStar(double size, Color color = 0xFFD23F);
/// Wobble, the singing jelly who fronts the app. Centred.
Shape mascot(double size, Color color = 0x9668E0);

} // namespace wt::content
