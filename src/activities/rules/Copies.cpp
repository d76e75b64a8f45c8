/*
 * Shows the copy of each object put into a container and moves a progress clip along with it.
 * showThoseOf reveals the copies, notes that a step is owed and starts one frame watcher, which
 * pays the step from followProgress.
 */
#include "activities/rules/Copies.h"

#include "activities/rules/DragRule.h"

namespace wt {

Copies::Copies(Scope& scope, Clip container)
    : scope_(scope), container_(std::move(container)), progress_(container_.child("CollectPlay")) {
    std::ranges::for_each(examinedChildren(container_, "Copy"), &Clip::hide);
}

void Copies::rewind() const {
    if (!progress_) return;
    progress_.gotoAndStop(1);
    for (const Clip& copy : examinedChildren(container_, "Copy")) copy.gotoAndStop(1);
}

void Copies::showThoseOf(const std::string& object) {
    for (const Clip& copy : examinedChildren(container_, object)) {
        copy.show();
        if (progress_) copy.play();
    }
    stepOwed_ = true;
    if (progress_ && !following_) following_ = scope_.everyFrame([this] { followProgress(); });
}

void Copies::followProgress() {
    for (const Clip& copy : examinedChildren(container_, "Copy")) {
        // The topmost child is left out: it is neither stopped here nor counted towards the
        // halfway mark.
        if (copy.index() == container_.childCount() - 1) continue;
        if (copy.onLastFrame()) copy.stop();
        // A copy of ten frames counts from frame 6, since 2 * 5 is not more than 10.
        pastHalf_ |= 2 * copy.frame() > copy.frameCount();
    }
    if (!stepOwed_ || !pastHalf_) return;
    progress_.nextFrame();
    stepOwed_ = pastHalf_ = false;
}

bool showFinishedPicture(const Clip& board) {
    board.child("other").hide();
    const Clip real = board.child("real");
    if (!real) return false;
    board.child("container").hide();
    showAndPlay(real);
    return true;
}

} // namespace wt
