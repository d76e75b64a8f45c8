/*
 * A press on the current dot opens a stroke, whose listeners hang on `stroke_`. Each move redraws
 * the rubber line until the pointer's target is the next dot; then the line is fixed and
 * `current_` advances. One stroke can join several dots, and after a release the next one has to
 * start on the last dot reached.
 */
#include "kit/DotStroke.h"

namespace wt {

Clip addLineLayer(Scope& scope, const Clip& board) {
    Clip layer = scope.newClip();
    layer.setPassesInput(true);
    board.add(layer);
    return layer;
}

DotStroke::DotStroke(Scope& parent, const Clip& board, std::vector<Clip> dots, Options options)
    : scope_(parent), board_(board), dots_(std::move(dots)), options_(std::move(options)),
      rubberLine_(addLineLayer(scope_, board)), fixedLines_(addLineLayer(scope_, board)) {
    if (options_.closingLine) drawLine(fixedLines_, dots_.back().position(), dots_.front().position());
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        blink(i, false);
        // Raised after both line layers were added, so the dots lie over the lines.
        dots_[i].raise();
        scope_.onPress(dots_[i], [this, i] {
            // The last dot starts no stroke, because `press` and `move` use the dot after
            // `current_`.
            if (armed_ && i == current_ && i + 1 < dots_.size()) press();
        });
    }
    blink(0, true);
}

void DotStroke::press() {
    blink(current_, false);
    blink(current_ + 1, true);
    stroke_.clear();
    stroke_.onMove(stroke_.stage(), [this](const PointerEvent& event) { move(event); });
    stroke_.onRelease(stroke_.stage(), [this](const PointerEvent& event) {
        // On any other target this draws a rubber line that `release` wipes at once.
        if (options_.joinsOnRelease) move(event);
        release();
    });
    if (options_.onPress) options_.onPress();
}

void DotStroke::move(const PointerEvent& event) {
    const Clip from = dots_[current_], next = dots_[current_ + 1];
    rubberLine_.clearDrawing();
    if (event.target != next) return drawLine(rubberLine_, from.position(), board_.fromStage(event.at));

    blink(current_ + 1, false);
    drawLine(fixedLines_, from.position(), next.position());
    // With three dots, reaching the third makes `current_` 2, and 2 + 1 == 3 ends the stroke
    // before the callbacks run.
    const bool joined = ++current_ + 1 == dots_.size();
    if (joined) release();
    if (!joined && options_.blinksInStroke) blink(current_ + 1, true);
    if (options_.onReach) options_.onReach(int(current_) + 1);
    if (joined && options_.onJoined) options_.onJoined();
}

void DotStroke::release() {
    stroke_.clear();
    rubberLine_.clearDrawing();
}

void DotStroke::hide() const {
    for (const Clip& dot : dots_) dot.hide();
    fixedLines_.hide();
}

void DotStroke::blink(std::size_t dot, bool on) const {
    if (!options_.blinks) return;
    on ? dots_[dot].play() : dots_[dot].gotoAndStop(1);
}

void DotStroke::drawLine(const Clip& layer, Point from, Point to) const {
    layer.drawLine(from, to, options_.width, options_.color);
}

} // namespace wt
