/*
 * Connects dragged pieces to the rule of each drag activity. The constructor wraps the handling's
 * options so that pick-ups hide the hint, and moves and drops arrive at the virtual move and drop,
 * where derived classes decide between playRight and refuse.
 */
#include "activities/rules/DragRule.h"

#include "kit/Watchers.h"

namespace wt {

Handling usualHandling(const NewActivity& activity, std::optional<std::string_view> labelExtension) {
    return {{.raise = true, .heldFrame = 2}, activity.rightSound, activity.wrongSound, labelExtension};
}

Handling speakingHandling(const PhonicsActivity& activity, int heldFrame) {
    // The activity is captured by reference and must outlive the handling.
    const auto word = [&activity](const Clip& piece) { return activity.musicSound(stemOf(piece)); };
    return {{.raise = true, .heldFrame = heldFrame, .heldSoundOf = word}};
}

DragRule::DragRule(Family& family, Handling handling)
    : family_(family), handling_(std::move(handling)), drag_(family.scope(), dragOptions()) {}

// Runs while drag_ is being initialised, so handling_ must be declared before it. The handling's
// own onPickUp is still called, but its onMove and onDrop are replaced.
DragAndDrop::Options DragRule::dragOptions() {
    DragAndDrop::Options options = handling_.drag;
    options.onPickUp = [this](const Clip& piece) {
        family_.hideHint();
        if (handling_.drag.onPickUp) handling_.drag.onPickUp(piece);
        if (const auto own = soundLabelOf(piece); own && handling_.labelExtension)
            handling_.rightSound = storageFile("CommonSounds") / *own + std::string(*handling_.labelExtension);
    };
    options.onMove = [this](const Held& held) { move(held); };
    options.onDrop = [this](const Held& held) { drop(held); };
    return options;
}

void DragRule::armAll(const std::vector<Clip>& pieces) {
    for (const Clip& piece : pieces) {
        piece.gotoAndStop(1);
        drag_.arm(piece);
    }
}

void DragRule::refuse(const Held& held) const {
    family_.play(handling_.wrongSound);
    held.returnHome();
}

std::vector<Clip> examinedChildren(const Clip& parent, std::string_view part) {
    auto children = childrenNamed(parent, part);
    std::erase(children, parent.childAt(0));
    return children;
}

} // namespace wt
