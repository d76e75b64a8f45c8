/*
 * Turns finger, mouse and key reports into events that climb from the object hit to the stage. One
 * finger at a time leads and drives position, hover, drag, focus, press and tap; in TouchPoint
 * mode each finger also sends touch events of its own. The pointer's moves are thinned to one per
 * gap, and a held one is settled before the leading finger's press or release, which keeps events
 * in order. Handlers may change the tree, so targets are looked up again between steps.
 */
#include "platform/display/Input.h"

#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/display/TextBlock.h"
#include "platform/time/Timers.h"

#include <utility>

namespace wt {
namespace {

// Some games count moves, so a mouse that reports a thousand a second must not win them faster than a finger.
constexpr Millis shortestMoveGap = 16ms;

std::vector<Clip> withAncestors(Clip clip) {
    std::vector<Clip> line;
    for (; clip; clip = clip.parent()) line.push_back(clip);
    return line;
}

} // namespace

Clip Input::targetAt(Point onStage) const {
    const Rect window{0, 0, double(stage_.size().width), double(stage_.size().height)};
    return window.contains(onStage) ? pointerTarget(*stage_.root().node(), onStage).handle() : stage_.root();
}

// The line of ancestors is copied before the first call, so a handler that moves a clip does not
// change who hears the event. A listener unloaded meanwhile is skipped.
void Input::bubble(Pointer type, const Clip& target, Point at, int finger) {
    for (const Clip& listener : withAncestors(target))
        if (listener) listener.node()->dispatch({type, at, target, listener, finger});
}

void Input::press(Point at, int finger) {
    // A second press without a release first ends the one before.
    if (fingers_.contains(finger)) release(at, finger);
    const bool leads = !leadFinger_;
    if (leads) {
        flushMove();
        leadFinger_ = finger;
        position_ = at;
        // Hover settles first, so Out and Over come before Press. The target is looked up only
        // after their handlers have run.
        updateHover();
    }
    const Clip target = targetAt(at);
    fingers_[finger] = {.beganOn = target};
    slideFinger(finger, at);
    if (mode_ == InputMode::TouchPoint) bubble(Pointer::TouchBegin, target, at, finger);
    if (!leads) return;
    setFocus(TextField(target));
    bubble(Pointer::Press, pressedOn_ = target, at, finger);
}

void Input::move(Point at, int finger) {
    if (fingers_.contains(finger)) slideFinger(finger, at);
    // With no finger leading, only the mouse, finger 0, moves the pointer.
    if (finger != leadFinger_.value_or(0)) return;
    heldMove_ = at;
    if (!mergingMoves_) flushMove();
}

void Input::flushMove() {
    const auto at = std::exchange(heldMove_, std::nullopt);
    if (!at || *at == position_) return;
    // The gap starts anew with each delivered move. Of moves at 0, 5 and 10 ms the first goes out
    // at once, the second is overwritten and the third follows at 16 ms.
    mergingMoves_.cancel();
    mergingMoves_ = Job(timers_.after(shortestMoveGap, [this] { flushMove(); }));
    movePointer(*at);
}

void Input::movePointer(Point at) {
    position_ = at;
    // The drag goes first, so that hover and target are found with the clip in its new place.
    applyDrag();
    updateHover();
    bubble(Pointer::Move, targetAt(at), at);
}

void Input::release(Point at, int finger) {
    if (!fingers_.contains(finger)) return;
    const bool leads = finger == leadFinger_;
    if (leads) {
        // Brings pointer and drag to the point of release while the finger still counts as
        // pressed.
        heldMove_ = at;
        flushMove();
        leadFinger_.reset();
    }
    slideFinger(finger, at);
    const Clip beganOn = fingers_.extract(finger).mapped().beganOn;
    const Clip target = targetAt(at);
    if (mode_ == InputMode::TouchPoint) {
        bubble(Pointer::TouchEnd, target, at, finger);
        if (target == beganOn) bubble(Pointer::TouchTap, target, at, finger);
        bubble(Pointer::TouchOut, target, at, finger);
    }
    if (!leads) return;
    bubble(Pointer::Release, target ? target : stage_.root(), at, finger);
    // A tap needs press and release on the same object; `cancelTap` empties the handle so that it
    // matches no live target.
    if (std::exchange(pressedOn_, {}) == target) bubble(Pointer::Tap, target, at, finger);
}

void Input::slideFinger(int finger, Point at) {
    if (mode_ != InputMode::TouchPoint) return;
    const Clip target = targetAt(at);
    const Clip left = std::exchange(fingers_[finger].over, target);
    if (left == target) return;
    bubble(Pointer::TouchOut, left, at, finger);
    bubble(Pointer::TouchOver, target, at, finger);
}

void Input::updateHover() {
    const Clip target = targetAt(position_);
    const Clip left = hovered_.empty() ? Clip() : hovered_.front();
    if (left == target) return;
    // Clips in both lines hear no roll: from a/b to a/c, b rolls out and c over, while a hears
    // neither.
    const auto now = withAncestors(target), before = std::exchange(hovered_, now);
    const auto roll = [this](Pointer type, const std::vector<Clip>& these, const std::vector<Clip>& except) {
        for (const Clip& clip : these)
            if (clip && std::ranges::find(except, clip) == except.end())
                clip.node()->dispatch({type, position_, clip, clip});
    };
    bubble(Pointer::Out, left, position_);
    roll(Pointer::RollOut, before, now);
    roll(Pointer::RollOver, now, before);
    bubble(Pointer::Over, target, position_);
}

void Input::setFocus(const TextField& field) {
    if (field == focus_) return;
    if (focus_) focus_.node()->textBlock()->setFocused(false);
    focus_ = field;
    if (focus_) focus_.node()->textBlock()->setFocused(true);
}

void Input::type(std::string_view keys) {
    if (const TextField field = focus_; field.onStage()) field.node()->textBlock()->type(keys);
}

std::shared_ptr<Task> Input::startDrag(const Clip& clip, const DragOptions& options) {
    if (drag_) drag_->end();
    const auto pointerInParent = [this, clip] {
        return clip.parent() ? clip.parent().fromStage(position_) : position_;
    };
    // The distance from pointer to clip at the start: with the clip at x 100 and the pointer at 90
    // it is 10, so a pointer at 150 puts the clip at 160.
    const Point grab = options.lockCentre ? Point{} : clip.position() - pointerInParent();
    drag_ = std::make_shared<Callback<>>(Task::Kind::Other, [=] {
        const Point wanted = pointerInParent() + grab;
        clip.moveTo(options.bounds ? options.bounds->clamp(wanted) : wanted);
    });
    if (options.lockCentre) applyDrag();
    return drag_;
}

void Input::applyDrag() {
    if (drag_) drag_->call();
}

} // namespace wt
