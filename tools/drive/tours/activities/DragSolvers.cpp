/*
 * Solves the activities in which pieces are dragged to where they belong, with one function for
 * each kind. The names of the clips, and in some kinds their order or frame, say which piece goes
 * where. Most of the functions drag through putAway, which stops the tour if a piece is not taken
 * and pictures the middle of the work; the jigsaw and the arranging drag by number and leave
 * pieces in view.
 */
#include "drive/tours/activities/Solvers.h"

namespace wt::drive {
namespace {

/// Those still on show that are no distractors, bottom first.
std::vector<Clip> rightObjects(const Playing& activity) {
    // "obj2" is right, while "obj2Copy" and "wrongobj2" are not.
    const auto isRight = [](const Clip& clip) {
        const std::string name = clip.name();
        return contains(name, "obj") && !contains(name, "wrong") && !contains(name, "Copy");
    };
    return activity.driver.findAll(isRight, activity.root);
}

// The list is made anew on each call. Pieces already put away are no longer in it, so the first
// match is the next one to drag.
Clip nextObject(const Playing& activity, std::string_view part = "obj") {
    for (const Clip& object : rightObjects(activity))
        if (contains(object.name(), part)) return object;
    throw Stuck(fmt::format("no {} is left to drag", part));
}

/// Step `n` of `count` must make the piece disappear.
void putAway(const Playing& activity, const Clip& piece, const Clip& target, int n, int count) {
    activity.driver.drag(piece, target);
    // The piece has to be gone as soon as it is dropped, before any further tick.
    if (piece.visible()) throw Stuck(fmt::format("{} did not take {}", target.name(), piece.name()));
    activity.driver.tick(8);
    // Rounds up: the picture comes after the third of five pieces, and after the only one of one.
    if (n == (count + 1) / 2) activity.visit.picture("middle");
}

} // namespace

void solveJigsaw(const Playing& activity) {
    for (int n = 1; n <= activity.number; ++n) {
        activity.driver.drag(activity.find(numbered("o", n)), activity.find(numbered("o", n, "Target")));
        if (n == activity.number / 2) activity.visit.picture("middle");
    }
}

void solveArrange(const Playing& activity) {
    // The end comes early once slide_1 is gone, even if slides are left to count.
    for (int k = 1; k <= activity.number && activity.find("slide_1"); ++k) {
        activity.driver.drag(activity.find(numbered("slide_", k)), activity.find(numbered("target_", k)));
        if (k == 1) activity.visit.picture("middle");
    }
}

void solveCollectMoving(const Playing& activity) {
    const Clip container = activity.find("container1");
    // Each item taken moves the container on by a frame, so a container of six frames takes five
    // items.
    for (int j = 1; !container.onLastFrame(); ++j) {
        const Clip item = activity.find(numbered("container1t", j));
        activity.driver.await("the item to stop", [&] { return item && !item.playing(); });
        putAway(activity, item, container, j, container.frameCount() - 1);
    }
}

void solveFeeding(const Playing& activity) {
    const Clip character = activity.find("_target"), box = character.parent().child("box");
    for (int n = 1; n <= activity.number; ++n) {
        // Where there is a box, its being visible is the sign of appetite and its frame names the
        // food: frame 3 asks for "obj3". Without one, the character at rest is the sign and any
        // right object will do.
        activity.driver.await("an appetite", [&] { return box ? box.visible() : !character.playing(); });
        putAway(activity, nextObject(activity, box ? numbered("obj", box.frame()) : "obj"), character, n,
                activity.number);
    }
    activity.driver.await("the last bite", [&] { return !character.playing(); });
}

void solveOneContainer(const Playing& activity) {
    for (int n = 1; n <= activity.number; ++n)
        putAway(activity, nextObject(activity), activity.find("container"), n, activity.number);
}

void solveOneToOne(const Playing& activity) {
    // The first object left goes into container n, so the objects must lie on the stage in the
    // order of the containers' numbers.
    for (int n = 1; n <= activity.number; ++n)
        putAway(activity, nextObject(activity), activity.find(numbered("container_", n)), n, activity.number);
}

void solveSorting(const Playing& activity) {
    // A longer name marks an item, and its first ten characters name its container: "container2t1"
    // goes into "container2". This holds for container numbers of one digit.
    constexpr std::size_t containerName = std::string_view("container1").size();
    const auto items = activity.driver.findAll(
        [](const Clip& clip) { return clip.name().starts_with("container") && clip.name().size() > containerName; },
        activity.root);
    for (int n = 0; const Clip& item : items)
        putAway(activity, item, activity.find(item.name().substr(0, containerName)), ++n, int(items.size()));
}

} // namespace wt::drive
