/*
 * Plays the activities that are won by tapping alone. Most solvers hand `eachStep` a lambda that
 * finds and taps the clips for one step, and it supplies the count, the pauses and the picture
 * "middle". Clips are mostly looked up inside the step, because what is showing can change from
 * one tap to the next. `solveProgress` has a loop of its own, as the taps that an object needs are
 * not known beforehand.
 */
#include "drive/tours/activities/Solvers.h"

namespace wt::drive {
namespace {

/// The shown clips whose names contain `part`.
std::vector<Clip> shownNamed(const Playing& activity, std::string_view part) {
    return activity.driver.findAll([part](const Clip& clip) { return contains(clip.name(), part); }, activity.root);
}

// Throws on none as well as on several, so that a caller does not act on an ambiguous clip.
Clip shownOne(const Playing& activity, std::string_view part) {
    const auto clips = shownNamed(activity, part);
    if (clips.size() != 1) throw Stuck(fmt::format("{} clips named \"{}\" are showing", clips.size(), part));
    return clips.front();
}

/// Takes the steps 1 to N, with a pause after each.
void eachStep(const Playing& activity, Millis pause, const std::function<void(int)>& step) {
    for (int n = 1; n <= activity.number; ++n) {
        step(n);
        // The last step has no pause after it, since waiting for the ending is left to the caller.
        if (n < activity.number) activity.driver.wait(pause);
        // Rounds up, so that even a single step gets its picture: 1 step gives it after step 1,
        // and 5 steps after step 3.
        if (n == (activity.number + 1) / 2) activity.visit.picture("middle");
    }
}

} // namespace

void solveWhack(const Playing& activity) {
    eachStep(activity, 600ms, [&](int) {
        const auto moles = shownNamed(activity, "mole");
        // Several moles may be showing; the one whose animation is playing counts as up.
        const auto up = std::ranges::find_if(moles, &Clip::playing);
        if (up == moles.end()) throw Stuck("no mole is up");
        activity.driver.tap(*up);
    });
}

void solveOddOne(const Playing& activity) {
    eachStep(activity, 300ms, [&](int) {
        // Takes the wrong answer first, so that the reaction to a mistake is played too before the
        // right one moves the activity on.
        activity.driver.tap(activity.find("wrong"));
        activity.driver.tap(activity.find("right"));
    });
}

void solveCounting(const Playing& activity) {
    eachStep(activity, 800ms, [&](int) {
        // The display's name carries the answer: "display_4" splits at the underscore into
        // "display" and "4", which leads to "obj_4".
        activity.driver.tap(activity.find("obj_" + split(shownOne(activity, "display_").name(), "_")[1]));
    });
}

void solvePairs(const Playing& activity) {
    eachStep(activity, 300ms, [&](int n) {
        for (const char* card : {"_1", "_2"}) activity.driver.tap(activity.find(numbered("obj", n, card)));
    });
}

void solveTiles(const Playing& activity) {
    eachStep(activity, 100ms, [&](int n) {
        const Clip tile = activity.find(numbered("p", n));
        // Full opacity marks a finished tile. One that is already there gets no tap, and the
        // others get at most three.
        for (int taps = 0; taps < 3 && tile.alpha() < 1; ++taps) activity.driver.tap(tile);
    });
}

void solveInOrder(const Playing& activity) {
    eachStep(activity, 1200ms, [&](int n) { activity.driver.tap(activity.find(numbered("obj", n))); });
}

void solvePlayOnTap(const Playing& activity) {
    // This search also finds the "objwrong" clips, as their names contain "obj". They are tapped
    // once and taken out below, so that step n finds the nth proper object.
    auto objects = shownNamed(activity, "obj");
    for (const Clip& wrong : shownNamed(activity, "objwrong")) {
        activity.driver.tap(wrong);
        std::erase(objects, wrong);
    }
    eachStep(activity, 1500ms, [&](int n) { activity.driver.tap(objects.at(n - 1)); });
}

void solveProgress(const Playing& activity) {
    Driver& driver = activity.driver;
    // `taps` runs on across the objects, so the limit of 50 and the picture after the second tap
    // hold for the whole activity.
    for (int n = 1, taps = 0; n <= activity.number; ++n) {
        const Clip object = activity.find(numbered("obj", n));
        while (!object.onLastFrame()) {
            if (++taps > 50) throw Stuck("taps do not move " + object.name() + " on");
            driver.tap(object);
            // Waits for the object to stop before its frame is tested again, or the loop would tap
            // in the middle of a movement.
            driver.await("the next stop", [&] { return !object.playing(); });
            if (taps == 2) activity.visit.picture("middle");
        }
    }
}

void solveMovingTargets(const Playing& activity) {
    const char* suffix = activity.find("src") ? "" : "_INNER";
    if (const Clip wrong = activity.find("objwrong")) activity.driver.tap(wrong);
    eachStep(activity, 1200ms, [&](int n) { activity.driver.tap(activity.find(numbered("obj", n, suffix))); });
}

} // namespace wt::drive
