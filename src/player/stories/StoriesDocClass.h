#pragma once

#include "player/SceneDriver.h"

namespace wt {

/// Keeps the art of a story alive, a page a frame. It never turns a page by itself.
class StoriesDocClass {
public:
    explicit StoriesDocClass(Scope& scope) : scope_(scope), scenes_(scope, storyRules) {}

    void loadRhyme(const Clip& root) {
        root_ = root;
        turnTo(1);
        manageEnterFrame_ = scope_.everyFrame(root, [this] { scenes_._tapClass().manageAndStop(); });
    }
    void turnTo(int page) {
        root_.gotoAndStop(page);
        scenes_.manageScene(root_);
    }
    /// The per-frame rules stop, for good.
    void halt() const { manageEnterFrame_.cancel(); }

    const Clip& root() const { return root_; }

private:
    Scope& scope_;
    SceneDriver scenes_;
    Clip root_;
    Job manageEnterFrame_;
};

} // namespace wt
