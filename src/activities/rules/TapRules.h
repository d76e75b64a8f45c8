/*
 * Declares the functions that set up the tap activities, each taking the activity it plays on and
 * returning the Rule that runs it. Names ending in _Act take a NewActivity, the others a
 * PhonicsActivity. Several return a null Rule when a clip they need is absent.
 */
#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/phonicsASFiles/PhonicsActivity.h"

/// The classes of the tap activities. Each is defined beside its rule of play.
namespace wt {

Rule WhackAMole_Act(NewActivity& activity);
Rule OddOneOut_Act(NewActivity& activity);
Rule CountObjects_Act(NewActivity& activity);
Rule MatchObjects_Act(NewActivity& activity);
Rule CubicPuzzle_Act(NewActivity& activity);
Rule FindGivenObject_Act(NewActivity& activity);
Rule FindObjToPlay_Act(NewActivity& activity);
Rule TapToPlay_Act(NewActivity& activity);
Rule TapToProgress_Act(NewActivity& activity);
Rule TapMovingObjects_Act(NewActivity& activity);

Rule WhackAMole(PhonicsActivity& activity);
Rule OddOneOut(PhonicsActivity& activity);
Rule TapToPlay(PhonicsActivity& activity);
Rule TapToProgress(PhonicsActivity& activity);
Rule TapMovingObjects(PhonicsActivity& activity);
Rule SequenceTap(PhonicsActivity& activity);

} // namespace wt
