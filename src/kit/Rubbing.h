#pragma once

#include "platform/Scope.h"

namespace wt {

/// A brush, sponge or cloth. It follows the finger while it is held, with its foam showing, and then jumps home.
/// What the rubbing does is for the rule to say.
class RubbingTool {
public:
    struct Options {
        /// Only moves over this clip rub, and leaving it ends the stroke. Without one, any move rubs.
        Clip area;
        Action onPickUp, onRub, onPutDown;
    };

    /// Stops the tool on frame 1. `foam` is the part that rubs.
    RubbingTool(Scope& parent, const Clip& tool, const Clip& foam, Options options);

    bool touches(const Clip& clip) const { return clip && foam_.overlaps(clip); }
    /// Takes `step` off the alpha of each patch that the foam is on. Alpha goes below 0.
    void fade(const std::vector<Clip>& dirt, double step) const;
    /// Hides the tool, and ends a stroke without `onPutDown`.
    void retire();

private:
    void pickUp();
    void putDown();

    Scope scope_;
    Scope stroke_{scope_};
    Clip tool_, foam_;
    Point home_;
    Options options_;
};

/// There are patches, and none of them shows any more.
bool allFaded(const std::vector<Clip>& dirt);

} // namespace wt
