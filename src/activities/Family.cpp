/*
 * Runs the end of an activity. A rule hands its timed steps to runEnding, which performs them at
 * once or schedules them on the scope; perform then carries out the common ones, using the
 * subclass's endSound and finish.
 */
#include "activities/Family.h"

namespace wt {
namespace {

// Rules build lists of this many names; no art has more things than this to finish.
constexpr int largestNumber = 1000;

} // namespace

Family::Family(Scope& scope, Clip root, int number)
    : scope_(scope), root_(std::move(root)), number_(std::clamp(number, 0, largestNumber)) {}

void Family::runEnding(const Ending& ending) {
    // The flag is set before any step runs, so a step that reaches the goal again cannot start a
    // second ending.
    if (std::exchange(ending_, true)) return;
    for (const EndStep& step : ending) {
        const End* common = std::get_if<End>(&step.what);
        // The step is copied into the action, because the list may be gone when the timer fires.
        const Action action = common ? Action([this, what = *common] { perform(what); }) : std::get<Action>(step.what);
        step.at > 0ms ? void(scope_.after(step.at, action)) : action();
    }
}

void Family::perform(End step) {
    if (step == End::StopAllSound) scope_.sound().stopAll();
    if (step == End::HideHome || step == End::HideButtons) scope_.stage().child("actHome").hide();
    if (step == End::ClearHome) scope_.stage().child("actHome").setAlpha(0);
    if (step == End::HideSkip || step == End::HideButtons) scope_.stage().child("ActSkip").hide();
    if (step == End::EndSound) scope_.play(endSound());
    if (step == End::Finish) finish();
}

} // namespace wt
