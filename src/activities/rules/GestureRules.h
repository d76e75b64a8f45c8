#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"

/// The classes of the drawing, rubbing and colouring activities. Each is defined beside its rule of play.
namespace wt {

Rule DotToDot_Act(NewActivity& activity);
Rule TraceTheLine_Act(NewActivity& activity);
Rule BrushThrough_Act(NewActivity& activity);
Rule Colouring_Act(NewActivity& activity);

Rule BrushThrough(PhonicsActivity& activity);
Rule DragToPlay(PhonicsActivity& activity);
Rule Colouring(PhonicsActivity& activity);

} // namespace wt
