#pragma once

#include "Ungeneralise/christmas/ChristmasLyricsClass.h"

namespace wt {

/// The lines of We Wish You a Merry Christmas, each on the tick at which the vocal sings it. Four pauses show an
/// empty line for a while.
LineTable merryLines();

} // namespace wt
