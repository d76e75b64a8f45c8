#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"

/// The classes of the drag activities. Each is defined beside its rule of play.
namespace wt {

Rule Arrange_Act(NewActivity& activity);
Rule CollectAllObjectsInOne_Act(NewActivity& activity);
Rule CollectAllObjectsInOne(PhonicsActivity& activity);
Rule CollectMovingObjects(PhonicsActivity& activity);
Rule CollectObjects_Act(NewActivity& activity);
Rule CollectObjects(PhonicsActivity& activity);
Rule DragDrop_Act(NewActivity& activity);
Rule DragDrop(PhonicsActivity& activity);
Rule Dressup_Act(NewActivity& activity);
Rule FeedAnim_Act(NewActivity& activity);
Rule FeedAnim(PhonicsActivity& activity);
Rule OneToOne_Act(NewActivity& activity);
Rule OneToOne(PhonicsActivity& activity);

} // namespace wt
