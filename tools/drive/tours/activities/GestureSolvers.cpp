/*
 * Plays the activities that need a stroke, a held pointer, a drag, or a colour picked and then
 * applied. The entry points take a running activity, find its clips by name beneath its root, and
 * turn their stage positions into pointer input. Tracing and rubbing press once, keep the pointer
 * down through their loops and release at the last point, so that order has to stay. Colouring has
 * two forms and picks one by the clips that are showing.
 */
#include "drive/tours/activities/Solvers.h"

namespace wt::drive {
namespace {

Point middle(const Clip& clip) { return clip.stageBounds().centre(); }

std::vector<Clip> shownBeginning(const Playing& activity, std::string_view start) {
    return activity.driver.findAll([start](const Clip& clip) { return clip.name().starts_with(start); }, activity.root);
}

void useCrayons(const Playing& activity, const std::vector<Clip>& targets) {
    // The prefix search also brings longer names that merely begin with "_end". The exact test
    // below drops those, and the parent of a tip is the crayon to drag.
    const auto tips = shownBeginning(activity, "_end");
    std::vector<Clip> crayons;
    for (const Clip& tip : tips)
        if (tip.name() == "_end") crayons.push_back(tip.parent());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Clip& crayon = crayons.at(i % crayons.size());
        // Aims so that the tip, not the crayon's middle, lands on the target. With the crayon's
        // middle at (100, 100), its tip at (100, 70) and a target at (300, 200), the drag goes to
        // (300, 230).
        activity.driver.drag(crayon, middle(targets[i]) + middle(crayon) - middle(crayon.child("_end")));
        if (i == 0) activity.visit.picture("middle");
    }
}

} // namespace

void solveDots(const Playing& activity) {
    // In two strokes, the second from where the first has ended.
    std::vector<Point> dots;
    for (int n = 1; n <= activity.number; ++n) dots.push_back(activity.find(numbered("btn", n)).toStage({}));
    // The dot at `pause` belongs to both strokes, so the line has no gap. With 5 dots the first
    // stroke runs over 1 to 3 and the second over 3 to 5.
    const auto pause = dots.begin() + activity.number / 2;
    activity.driver.stroke({dots.begin(), pause + 1});
    activity.visit.picture("middle");
    activity.driver.stroke({pause, dots.end()});
}

void solveTracing(const Playing& activity) {
    Driver& driver = activity.driver;
    const Clip area = activity.find("path").parent();
    const auto checkpoint = [&](int n) { return area.child(numbered("_chk", n)).toStage({}); };
    // Starts halfway between the last checkpoint and the first, so the closed path passes each
    // checkpoint in mid-stroke. The extra round of the loop, `number + 1`, leads back to this
    // start.
    const Point start = (checkpoint(activity.number) + checkpoint(1)) * 0.5;
    Point at = start;
    driver.press(start);
    for (int n = 1; n <= activity.number + 1; ++n) {
        constexpr int steps = 8;
        const Point step = ((n > activity.number ? start : checkpoint(n)) - at) * (1.0 / steps);
        for (int i = 0; i < steps; ++i) {
            driver.move(at = at + step);
            driver.tick();
        }
        if (n == activity.number / 2 + 1) activity.visit.picture("middle");
    }
    driver.release(at);
    driver.wait(1s);
}

void solveRubbing(const Playing& activity) {
    Driver& driver = activity.driver;
    const Clip tool = activity.find("_source");
    const auto grip = driver.touchPoint(tool);
    if (!grip) throw Stuck("cannot pick up the tool");
    driver.press(*grip);
    Point at = *grip;
    for (int n = 1; n <= activity.number; ++n) {
        const Clip target = activity.find(numbered("_target", n));
        // A target with several frames is done on its last one; a target with a single frame is
        // done once it has faded out.
        const auto done = [&] { return target.frameCount() > 1 ? target.onLastFrame() : target.alpha() <= 0; };
        for (int moves = 0; !done(); ++moves) {
            if (moves > 100) throw Stuck("rubbing does nothing to " + target.name());
            // Swings 12 to either side of the middle, because the pointer has to keep moving over
            // the target to rub it.
            driver.move(at = middle(target) + Point{moves % 2 ? 12.0 : -12.0, 0});
            driver.tick();
        }
        if (n == 1) activity.visit.picture("middle");
    }
    driver.release(at);
}

void solveColouring(const Playing& activity) {
    if (const auto targets = shownBeginning(activity, "target"); !targets.empty()) return useCrayons(activity, targets);
    auto swatches = shownBeginning(activity, "x");
    const Clip area = activity.find("color_1").parent();
    std::erase_if(swatches, [&](const Clip& swatch) { return swatch.parent() != area; });
    for (int n = 1; n <= activity.number; ++n) {
        const Clip region = area.child(numbered("color_", n));
        // A region names its colour by a child called like the swatch. Where no swatch matches,
        // the region number picks one in rotation.
        const auto wanted = std::ranges::find_if(swatches, [&](const Clip& s) { return bool(region.child(s.name())); });
        activity.driver.tap(wanted != swatches.end() ? *wanted : swatches.at(n % swatches.size()));
        activity.driver.tap(region);
        activity.driver.wait(600ms);
        if (n == activity.number / 2) activity.visit.picture("middle");
    }
}

} // namespace wt::drive
