/*
 * Looks up a frame's entry script and runs it, falling back to the main panel for an unknown
 * target.
 */
#include "kit/SceneMachine.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace wt {

void SceneMachine::goTo(SceneFrame target) {
    const auto found = std::ranges::find_if(frames_, [&](const auto& frame) { return frame.first == target; });
    if (found == frames_.end()) {
        log_.line("there is no frame {} of scene \"{}\"", target.frame, target.scene);
        // Without this test an undefined main panel would recurse without end.
        if (target != scenes::mainPanel) goTo(scenes::mainPanel);
    } else if (target != current_) {
        // Set before the script runs, so that a goTo inside the script starts from the new frame
        // and its result stands.
        current_ = found->first;
        found->second();
    }
}

void SceneMachine::goTo(const std::string& target) {
    const auto parts = split(target, "-");
    goTo(SceneFrame{parts.back(), parts.size() == 2 ? toInt(parts.front()).value_or(0) : 0});
}

} // namespace wt
