#pragma once

#include "platform/Scope.h"

namespace wt {

/// Kinetic scrolling of a content clip inside a container: it follows the finger, glides on after a flick and
/// springs back at the ends. While it moves, the buttons inside take no taps.
class ScrollController {
public:
    explicit ScrollController(Scope& parent) : scope_(parent), attached_(scope_), touch_(attached_) {}
    ~ScrollController() { scope_.close(); }

    bool horizontalScrollingEnabled = true;
    bool verticalScrollingEnabled = true;

    /// The content lies in the container with its final scale, laid out rightward and downward from its origin.
    /// It is measured now, once.
    void addScrollControll(const Clip& content, const Clip& container, const Rect& viewport);
    void removeScrollControll() { attached_.clear(); }

    /// At once, and without clamping.
    void scrollTo(Point position);
    Point givescrollPosition() const { return content_.view().value_or(Rect{}).topLeft(); }

private:
    struct Axis {
        double position = 0;
        double view = 0;
        double content = 0;
        double speed = 0; ///< content units a millisecond
        double previous = 0, beforePrevious = 0;

        double end() const { return content - view; }
        bool beyondStart() const { return position < 0; }
        bool beyondEnd() const { return position > std::max(0.0, end()); }
        double freeStep(double dt, bool& caught) const;
        void move(double step, double dt);
        void halt() { *this = {position, view, content, 0, position, position}; }
    };

    void onMouseDown(Point at);
    void onMouseUp(Point at);
    void onEnterFrame();
    Point manageFingerScrolling();
    void stopMovement();
    void showView() const { content_.setView(Rect{x_.position, y_.position, x_.view, y_.view}); }

    Scope scope_;
    Scope attached_;
    Scope touch_;
    Job updating_;
    Clip content_, container_;
    Axis x_, y_;
    bool touchingScreen_ = false;
    bool pendingTouch_ = false;
    Point pressedAt_, previousFinger_, finger_;
    Millis timeOfLastFrame_{0};
    Millis timeOfLastMouseDown_{0};
};

enum class Scrolling { Horizontal, Vertical };

/// The usual set-up: the content in an invisible container that fills `window` on top of the stage, scrolling along
/// one axis. The container belongs to `scope`, and is returned.
Clip scrollInWindow(Scope& scope, ScrollController& scroller, const Clip& content, Scrolling axis, const Rect& window);
/// The same over the whole screen, starting at `position`.
Clip scrollOverScreen(Scope& scope, ScrollController& scroller, const Clip& content, Scrolling axis,
                      Point position = {});

} // namespace wt
