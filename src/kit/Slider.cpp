/*
 * Slides a row of equally wide pages behind a mask. While the pointer is over the clip, a press
 * starts a drag that moves the row, and a per-frame decay keeps the measured speed recent. Letting
 * go or rolling out passes the row's position and speed to the choice of page, and setPage slides
 * there. setPage clamps by the row's width, so the pages have to be in before it is called.
 */
#include "kit/Slider.h"

namespace wt {
namespace {

constexpr double MOUSE_DOWN_DECAY = 0.5;
constexpr double DECAY = 0.93;
constexpr double SPEED_SPRINGNESS = 0.4;
constexpr double speedLimit = 20;

} // namespace

Slider::Slider(Scope& parent, double width, double height, double padding, int startPage)
    : scope_(parent), width_(width), padding_(padding), startPage_(startPage), clip_(scope_.newClip()),
      container_(scope_.newClip()) {
    const Clip mask = scope_.newClip();
    mask.drawRect({0, 0, width, height}, 0);
    clip_.add(container_);
    clip_.add(mask);
    clip_.setMask(mask);
}

void Slider::addPage(const Clip& page) {
    // A page of another width is logged but still added, at the next multiple of the window width.
    if (std::abs(page.width() - width_) > 1e-6)
        scope_.log().line("Slider error: the page you want to add have differenr width: {} and {}", page.width(),
                          width_);
    container_.add(page);
    page.setX(width_ * pages_++);
    events.emit({"pageAdded"});
}

void Slider::initSlider() {
    container_.setX(-startPage_ * width_);
    listen();
    scope_.on(clip_, Pointer::RollOver, [this] { listen(); });
    scope_.on(clip_, Pointer::RollOut, [this] {
        listening_.clear();
        release();
    });
}

void Slider::listen() {
    // Cleared first because initSlider and a later roll-over both come here, and a second set of
    // handlers would decay the speed twice a frame.
    listening_.clear();
    listening_.onPress(clip_, [this] { press(); });
    listening_.everyFrame([this] { velocity_ *= pressed_ ? MOUSE_DOWN_DECAY : DECAY; });
}

void Slider::press() {
    if (std::exchange(pressed_, true)) return;
    // A slide still under way would pull the row away from the pointer.
    sliding_.cancel();
    lastPointerX_ = pointerX();
    dragging_.onMove(clip_, [this, grab = container_.x() - pointerX()] {
        container_.setX(grab + pointerX());
        velocity_ += (pointerX() - lastPointerX_) * SPEED_SPRINGNESS;
        lastPointerX_ = pointerX();
    });
    dragging_.onRelease(clip_, [this] { release(); });
}

void Slider::release() {
    if (!std::exchange(pressed_, false)) return;
    dragging_.clear();
    const double x = container_.x();
    // Speed sets how far a drag must go. With width 240, padding 10, page 0 dragged to x = -60 and
    // the pointer at 100, a slow drag has to pass 110 and falls back to page 0, while a speed of
    // 20 or more has to pass just 10 and goes on to page 1.
    const double slidePadding = std::abs(velocity_) < speedLimit ? width_ / 2 - padding_ : padding_;
    const int base = int(std::floor(-x / width_)) + (x > -getPage() * width_);
    setPage(x < -base * width_ - slidePadding ? base + 1 : x < -base * width_ + slidePadding ? base : base - 1);
}

void Slider::setPage(int page) {
    // The outer max comes last, so an empty row gives page 0 and not -1.
    page = std::max(0, std::min(page, int(std::lround(container_.width() / width_)) - 1));
    sliding_.cancel();
    sliding_ = scope_.tween(container_,
                            {.x = -page * width_, .duration = 1s, .easing = ease::strongOut, .onEnd = [this, page] {
                                 events.emit({"sliderEventChange", page});
                             }});
}

} // namespace wt
