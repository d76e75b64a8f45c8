#pragma once

#include "platform/Scope.h"

namespace wt {

/// A one-shot animation, such as a star burst, that is out of sight between its plays.
class Burst {
public:
    /// `shown` is what is shown and hidden, if that is not `animation` itself.
    Burst(Scope& scope, const Clip& animation, const Clip& shown = {})
        : animation_(animation), shown_(shown ? shown : animation) {
        retire();
        scope.everyFrame(animation, [this] {
            if (animation_.onLastFrame()) retire();
        });
    }
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;

    const Clip& clip() const { return animation_; }
    bool playing() const { return shown_.visible(); }
    /// From the start, also if it is still playing.
    void play() const {
        shown_.show();
        animation_.gotoAndPlay(1);
    }
    void playAt(Point onStage) const {
        animation_.moveTo(animation_.parent().fromStage(onStage));
        play();
    }
    /// Over its siblings; at `inParent`, in its parent's units, or where it stands.
    void playOnTop(std::optional<Point> inParent = {}) const {
        animation_.raise();
        if (inParent) animation_.moveTo(*inParent);
        play();
    }

private:
    void retire() const {
        animation_.gotoAndStop(1);
        shown_.hide();
    }

    Clip animation_, shown_;
};

} // namespace wt
