#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"

/// The classes of the drag activities. Each is defined beside its rule of play.
namespace wt {

Rule DragDrop_Act(NewActivity& activity);
Rule DragDrop(PhonicsActivity& activity);

} // namespace wt
