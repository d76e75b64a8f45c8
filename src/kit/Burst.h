#pragma once

#include "platform/Scope.h"

namespace wt {

/// A one-shot animation, such as a star burst, that rests on its first frame between its plays, out of sight unless
/// asked otherwise.
class Burst {
public:
    enum class Rest { Hidden, InSight };

    /// `shown` is what is shown and hidden, if that is not `animation` itself.
    Burst(Scope& scope, const Clip& animation, const Clip& shown = {}, Rest rest = Rest::Hidden)
        : animation_(animation), shown_(shown ? shown : animation), rest_(rest) {
        retire();
        scope.everyFrame(animation, [this] {
            if (animation_.onLastFrame()) retire();
        });
    }
    Burst(const Burst&) = delete;
    Burst& operator=(const Burst&) = delete;

    const Clip& clip() const { return animation_; }
    bool playing() const { return rest_ == Rest::Hidden ? shown_.visible() : animation_.playing(); }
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
        if (rest_ == Rest::Hidden) shown_.hide();
    }

    Clip animation_, shown_;
    Rest rest_;
};

} // namespace wt
