#pragma once

#include "kit/Scenes.h"
#include "platform/core/Task.h"

namespace wt {

class Log;

/// Navigation. Entering a frame runs its entry script inside the call; entering the current frame does nothing.
/// A script that opens a screen first tears down the one that is showing, so a screen leaves by going somewhere else.
class SceneMachine {
public:
    explicit SceneMachine(Log& log) : log_(log) {}

    void define(SceneFrame where, Action entry) { frames_.emplace_back(where, std::move(entry)); }
    SceneFrame current() const { return current_; }

    /// A frame that is not defined is logged, and leads to the main panel.
    void goTo(SceneFrame target);
    /// A target as the catalogue writes it: "1-LoadNRRhymes".
    void goTo(const std::string& target);
    /// Runs the target's script even when it is the current frame.
    template <class Target> void hopTo(const Target& target, SceneFrame via = scenes::panelHop) {
        goTo(via);
        goTo(target);
    }

private:
    Log& log_;
    std::vector<std::pair<SceneFrame, Action>> frames_;
    SceneFrame current_;
};

} // namespace wt
