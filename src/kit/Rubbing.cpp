/*
 * Runs a held tool as strokes: a press starts one, whose handlers and drag live in stroke_, while
 * the press handler itself lives in scope_ and outlasts the strokes until retire.
 */
#include "kit/Rubbing.h"

namespace wt {

RubbingTool::RubbingTool(Scope& parent, const Clip& tool, const Clip& foam, Options options)
    : scope_(parent), tool_(tool), foam_(foam), home_(tool.position()), options_(std::move(options)) {
    tool.gotoAndStop(1);
    foam.hide();
    foam.setPassesInput(true);
    scope_.onPress(tool, [this] { pickUp(); });
}

void RubbingTool::pickUp() {
    stroke_.clear();
    if (options_.onPickUp) options_.onPickUp();
    foam_.show();
    stroke_.onRelease(stroke_.stage(), [this] { putDown(); });
    stroke_.onMove(options_.area ? options_.area : stroke_.stage(), options_.onRub);
    if (options_.area) stroke_.on(options_.area, Pointer::RollOut, [this] { putDown(); });
    stroke_.drag(tool_);
}

void RubbingTool::putDown() {
    // Release and roll-out both lead here; clearing first drops the other handler, so a stroke is
    // put down once.
    stroke_.clear();
    tool_.moveTo(home_);
    foam_.hide();
    if (options_.onPutDown) options_.onPutDown();
}

void RubbingTool::fade(const std::vector<Clip>& dirt, double step) const {
    for (const Clip& patch : dirt)
        if (touches(patch)) patch.setAlpha(patch.alpha() - step);
}

void RubbingTool::retire() {
    scope_.clear();
    tool_.hide();
}

bool allFaded(const std::vector<Clip>& dirt) {
    // all_of is true for an empty list, hence the separate test.
    return !dirt.empty() && std::ranges::all_of(dirt, [](const Clip& patch) { return patch.alpha() <= 0; });
}

} // namespace wt
