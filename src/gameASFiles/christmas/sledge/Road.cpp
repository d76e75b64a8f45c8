/*
 * Holds the rules shared by all that lies along the way. An egg is a labelled frame with an inner
 * animation: layEgg shows it and listens, a touch plays it, and hatches, asked once a frame by the
 * owner, reports its end. Places and depths are worked out from the ground tiles, so useGround
 * must be filled first.
 */
#include "gameASFiles/christmas/sledge/Road.h"

#include "gameASFiles/christmas/ChristmasGame.h"

#include <ranges>

namespace wt::christmas::sledge {

Clip takeFrom(Pool& pool) {
    // The pool must not be empty, as front() does not check; callers test for that first.
    const Clip first = pool.front();
    pool.pop_front();
    return first;
}

std::vector<Clip> findNumbered(const Clip& root, std::string_view prefix) {
    std::vector<Clip> found;
    // Tries the numbers from 0 to one below the child count, so gaps are skipped, but a number
    // beyond that is not found.
    for (int n = 0; n < root.childCount(); ++n)
        if (const Clip child = root.child(numbered(prefix, n))) found.push_back(child);
    return found;
}

bool isEgg(const Clip& object) { return object.label() == "egg"; }

void backToEgg(const Clip& object) {
    object.gotoAndStop("egg");
    // The inner egg is rewound too, or a used one would reappear already cracked.
    object.need("egg").gotoAndStop(1);
}

void Road::layEgg(const Clip& object, Pointer gesture) const {
    backToEgg(object);
    object.show();
    const auto clickegg = [this](const PointerEvent& event) {
        event.listener.play();
        scope.play(sharedSound("Sfx/SfxCrumple"));
    };
    scope.on(object.child("egg"), gesture, clickegg, "clickegg");
}

bool Road::hatches(const Clip& object) const {
    if (!isEgg(object)) return false;
    const Clip egg = object.child("egg");
    if (egg.label() == "stop") egg.stop();
    if (egg.label() == "sound") scope.play(sharedSound("other sounds/Poof1"));
    // Holds for as long as the egg is on that frame, so the caller must switch the object to
    // another frame at once.
    return egg.onLastFrame();
}

double Road::anyGroundY() const {
    return randomRange(scope.random(), scope.H() - useGround.front().height(), 0.9 * scope.H());
}

bool Road::onGround(const Clip& object) const {
    return std::ranges::any_of(useGround, [&](const Clip& tile) { return object.overlaps(tile); });
}

std::pair<int, int> Road::groundDepths() const {
    const auto [lowest, highest] = std::ranges::minmax(useGround | std::views::transform(&Clip::index));
    return {lowest, highest};
}

void Road::makeRoom(const Clip& egg, const std::vector<Clip>& first, const std::vector<Clip>& second) const {
    std::vector<Clip> others = first;
    others.insert(others.end(), second.begin(), second.end());
    others.push_back(gag);
    // One without width could never push the egg clear.
    std::erase_if(others, [&](const Clip& other) { return other == egg || other.width() < 1; });
    // A push may land the egg on something already checked, so passes repeat until one moves
    // nothing. Each push goes right by at least 1 pixel, so the egg ends up clear.
    for (bool moved = true; std::exchange(moved, false);) {
        for (const Clip& other : others) {
            if (!egg.overlaps(other)) continue;
            egg.moveBy({other.width(), 0});
            moved = true;
        }
    }
}

std::vector<Clip> Road::scroll(std::vector<Clip>& objects, double step) const {
    std::vector<Clip> gone;
    for (const Clip& object : objects) {
        object.moveBy({-step, 0});
        // What is held must not come back as an egg in the middle of its drag.
        if (object.x() < -object.width() && object != held) gone.push_back(object);
    }
    // Taken out in a second loop, because erasing during the first would invalidate its iterators.
    for (const Clip& object : gone) {
        std::erase(objects, object);
        object.hide();
    }
    return gone;
}

} // namespace wt::christmas::sledge
