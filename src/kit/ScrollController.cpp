/*
 * Scrolls by moving a view rectangle over the content. A press on the container starts a frame
 * job; each frame takes a step per axis, from the finger while it is down or has an unread move,
 * otherwise from the glide and spring formula, and passes it through Axis::move before showing the
 * view. The job cancels itself once the finger is up, both axes are within their limits and their
 * speeds have decayed to 0.
 */
#include "kit/ScrollController.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "platform/display/Input.h"

namespace wt {
namespace {

constexpr double SCROLLING_MIN_AMPLITUDE = 1;
constexpr double SCROLLING_MIN_SPEED = 0.01;
constexpr double SCROLLING_MAX_SPEED = 4;
constexpr double FREE_SCROLLING_FRICTION_COEF = 0.0005;
constexpr double BOUNCING_FRICTION_COEF = 3;
constexpr double BOUNCING_SPRING_RATE = 0.03;
constexpr double BOUNCING_FINGER_SLOW_DOWN_COEF = 0.5;
// The spring aims this far inside the limit, so the content crosses the edge, where freeStep stops
// it, instead of creeping towards it.
constexpr double springOvershoot = 10;

/// Of H. The content follows the finger, so a drag that comes to rest ends on the button it began on; past this
/// distance it is no tap, while a small hand's wobble still is.
constexpr double longestTap = 0.05;

/// Toward zero, forgiving what a round trip through a scale has shaved off.
double whole(double value) { return std::trunc(value + 1e-6); }

} // namespace

// Speed is implied by the last two positions. In a glide the spring is 0 and each step is the last
// one divided by 1 + friction * dt: at 16 ms, 16 units become 16 / 1.008 = 15.87. Past a limit, a
// resting content at -20 moves to about -15.9 in one such frame.
double ScrollController::Axis::freeStep(double dt, bool& caught) const {
    const bool beyond = beyondStart() || beyondEnd();
    const double friction = beyond ? BOUNCING_FRICTION_COEF : FREE_SCROLLING_FRICTION_COEF;
    const double spring = beyond ? BOUNCING_SPRING_RATE : 0;
    const double target = beyondStart() ? springOvershoot : end() - springOvershoot;
    // A damped spring, solved backward in time.
    double next = (previous * (friction / dt + 2 / (dt * dt)) - beforePrevious / (dt * dt) + spring * target) /
                  (1 / (dt * dt) + friction / dt + spring);
    // Coming back over the edge ends exactly on it; caught then makes the caller halt both axes.
    if (previous < 0 && next > 0) {
        next = 0;
        caught = true;
    }
    if (previous > end() && next < end()) {
        next = end();
        caught = true;
    }
    return next - position;
}

// Steps under 1 unit are dropped unless they land on a limit, and the rest are capped at 4 units a
// millisecond, 64 in a 16 ms frame. The speed is averaged with the former one, so after the last
// step it halves each frame: from 1 it takes seven frames to fall below 0.01 and become 0.
void ScrollController::Axis::move(double step, double dt) {
    const auto landsOn = [&](double limit) { return std::abs(position + step - limit) < 1e-9; };
    if (std::abs(step) < SCROLLING_MIN_AMPLITUDE && !landsOn(0) && !landsOn(end())) step = 0;
    step = std::clamp(step, -SCROLLING_MAX_SPEED * dt, SCROLLING_MAX_SPEED * dt);
    // landsOn sees the clamped step, as it captures by reference. Snapping keeps rounding residue
    // from counting as beyond a limit.
    position = landsOn(0) ? 0 : landsOn(end()) ? end() : position + step;
    speed = (step / dt + speed) / 2;
    if (std::abs(speed) < SCROLLING_MIN_SPEED) speed = 0;
    beforePrevious = std::exchange(previous, position);
}

void ScrollController::addScrollControll(const Clip& content, const Clip& container, const Rect& viewport) {
    if (content_ || container_) return scope_.log().line("ScrollController Error - This controller is already in use.");
    if (!content || !container)
        return scope_.log().line("ScrollController Error - content and container can't be null.");
    content_ = content;
    container_ = container;

    // Sizes are taken through the stage into the content's own units, in which the axes and the
    // view are kept.
    const auto inContent = [&](Point from, Point to) {
        return Rect::between(content.fromStage(from), content.fromStage(to));
    };
    const Rect drawn = content.stageBounds(), size = inContent({}, {drawn.width, drawn.height});
    const Rect view = inContent(container.toStage({}), container.toStage({viewport.width, viewport.height}));
    x_ = {.view = whole(view.width), .content = whole(size.width)};
    y_ = {.view = whole(view.height), .content = whole(size.height)};
    showView();

    attached_.onPress(container, [this](const PointerEvent& event) { onMouseDown(event.at); });
    // Emptying both handles lets addScrollControll accept this controller again, and the buttons
    // get their input back even if the scrolling ends in mid-glide.
    attached_.onEnd([this] {
        std::exchange(content_, {}).setView(std::nullopt);
        std::exchange(container_, {}).setChildrenInput(true);
        touchingScreen_ = pendingTouch_ = false;
    });
}

void ScrollController::scrollTo(Point position) {
    if (!content_) return;
    // Equal positions leave freeStep no motion to carry on.
    x_.position = x_.previous = x_.beforePrevious = position.x;
    y_.position = y_.previous = y_.beforePrevious = position.y;
    showView();
}

void ScrollController::onMouseDown(Point at) {
    touchingScreen_ = true;
    timeOfLastMouseDown_ = scope_.now();
    pressedAt_ = previousFinger_ = finger_ = at;
    touch_.clear();
    touch_.onMove(container_, [this](const PointerEvent& event) {
        finger_ = event.at;
        pendingTouch_ = true;
        const Point way = finger_ - pressedAt_;
        const double along = std::hypot(horizontalScrollingEnabled ? way.x : 0, verticalScrollingEnabled ? way.y : 0);
        if (along > longestTap * scope_.H()) scope_.input().cancelTap();
    });
    touch_.onRelease(container_, [this](const PointerEvent& event) { onMouseUp(event.at); });
    touch_.on(container_, Pointer::Out, [this](const PointerEvent& event) {
        // An Out while the finger is still within the container's bounds does not end the drag.
        if (!container_.stageBounds().contains(event.at)) onMouseUp(event.at);
    });
    if (!updating_) updating_ = attached_.everyFrame([this] { onEnterFrame(); });
}

void ScrollController::onMouseUp(Point at) {
    touchingScreen_ = false;
    touch_.clear();
    // Past this line no frame has run since the press: a release at the last known finger position
    // halts a glide, any other is worked off at once.
    if (timeOfLastMouseDown_ < timeOfLastFrame_) return;
    finger_ == at ? stopMovement() : onEnterFrame();
}

void ScrollController::onEnterFrame() {
    const double dt = (scope_.now() - timeOfLastFrame_).count();
    // freeStep and move divide by dt.
    if (!content_.view() || dt <= 0) return;
    timeOfLastFrame_ = scope_.now();

    bool caught = false;
    // pendingTouch_ lets a move made just before the release still count.
    const Point step = touchingScreen_ || pendingTouch_ ? manageFingerScrolling()
                                                        : Point{x_.freeStep(dt, caught), y_.freeStep(dt, caught)};
    x_.move(step.x, dt);
    y_.move(step.y, dt);
    if (caught) stopMovement();
    showView();

    const bool still = x_.speed == 0 && y_.speed == 0;
    const bool within = !x_.beyondStart() && !x_.beyondEnd() && !y_.beyondStart() && !y_.beyondEnd();
    if (!touchingScreen_ && within && still) updating_.cancel();
    container_.setChildrenInput(still);
}

Point ScrollController::manageFingerScrolling() {
    // Old minus new, so a finger going left raises the position. Past a limit the content follows
    // at half the distance: 20 units become 10.
    const Point way = content_.fromStage(previousFinger_) - content_.fromStage(finger_);
    previousFinger_ = finger_;
    pendingTouch_ = false;
    const auto along = [](const Axis& axis, bool enabled, double step) {
        return !enabled ? 0 : axis.beyondStart() || axis.beyondEnd() ? step * BOUNCING_FINGER_SLOW_DOWN_COEF : step;
    };
    return {along(x_, horizontalScrollingEnabled, way.x), along(y_, verticalScrollingEnabled, way.y)};
}

void ScrollController::stopMovement() {
    x_.halt();
    y_.halt();
}

Clip scrollInWindow(Scope& scope, ScrollController& scroller, const Clip& content, Scrolling axis, const Rect& window) {
    Clip container = RectangleSprite(scope, 0, window, 0);
    scope.stage().add(container);
    // The content has to be inside before addScrollControll, which measures it there.
    container.add(content);
    scroller.horizontalScrollingEnabled = axis == Scrolling::Horizontal;
    scroller.verticalScrollingEnabled = axis == Scrolling::Vertical;
    scroller.addScrollControll(content, container, window);
    return container;
}

Clip scrollOverScreen(Scope& scope, ScrollController& scroller, const Clip& content, Scrolling axis, Point position) {
    Clip container = scrollInWindow(scope, scroller, content, axis, screenBox(scope));
    // Works only once the content is attached; before that scrollTo returns at once.
    scroller.scrollTo(position);
    return container;
}

} // namespace wt
