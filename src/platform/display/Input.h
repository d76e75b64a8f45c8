#pragma once

#include "platform/core/Task.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextField.h"

#include <map>

namespace wt {

class Stage;
class Timers;

enum class InputMode { Gesture, TouchPoint };

/// Turns what the back end reports of fingers, mouse and keyboard into events on clips.
class Input {
public:
    Input(Stage& stage, Timers& timers) : stage_(stage), timers_(timers) {}

    // For back ends. The mouse is finger 0, and the only one that moves while it is not pressed.
    void press(Point at, int finger = 0);
    void move(Point at, int finger = 0);
    void release(Point at, int finger = 0);
    void type(std::string_view keys);

    InputMode mode() const { return mode_; }
    void setMode(InputMode mode) { mode_ = mode; }
    /// The pointer's last position on the stage.
    Point position() const { return position_; }
    bool pressed() const { return leadFinger_.has_value(); }
    Clip targetAt(Point onStage) const;
    /// The press under way has turned into something else, such as a scroll: its release will be no tap.
    void cancelTap() { pressedOn_ = {}; }

    TextField focus() const { return focus_; }
    void setFocus(const TextField& field);

    /// Ends any other drag.
    std::shared_ptr<Task> startDrag(const Clip& clip, const DragOptions& options);
    void applyDrag();

private:
    struct Finger {
        Clip beganOn;
        Clip over;
    };

    void movePointer(Point at);
    void flushMove();
    void updateHover();
    void slideFinger(int finger, Point at);
    void bubble(Pointer type, const Clip& target, Point at, int finger = 0);

    Stage& stage_;
    Timers& timers_;
    InputMode mode_ = InputMode::Gesture;

    Point position_;
    std::optional<int> leadFinger_;
    Clip pressedOn_;
    std::vector<Clip> hovered_; ///< the target first, the stage last
    std::map<int, Finger> fingers_;

    Job mergingMoves_;
    std::optional<Point> heldMove_;

    std::shared_ptr<Callback<>> drag_;
    TextField focus_;
};

} // namespace wt
