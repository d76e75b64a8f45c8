/*
 * Each armed piece keeps its press job in `armed_`. A press fills `held_` and hangs the sound, the
 * drag and the listeners on `hold_`, so clearing that one scope ends the whole hold.
 */
#include "kit/DragAndDrop.h"

#include "kit/Sounds.h"

namespace wt {

void Held::putBack() const {
    returnHome();
    restoreDepth();
    if (frame > 0) piece.gotoAndStop(frame);
}

void DragAndDrop::arm(const Clip& piece) {
    disarm(piece);
    armed_.emplace_back(piece, scope_.onPress(piece, [this, piece] { pickUp(piece); }));
}

void DragAndDrop::disarm(const Clip& piece) {
    for (const auto& [armed, press] : armed_)
        if (armed == piece) press.cancel();
    std::erase_if(armed_, [](const auto& entry) { return !entry.second; });
}

void DragAndDrop::pickUp(const Clip& piece) {
    // Ends an earlier hold while `held_` still describes its piece, so that piece is put back
    // first.
    hold_.clear();
    // Frame 0 marks a frame that was not changed, which `putBack` leaves alone.
    held_ = Held{piece, piece.position(), piece.index(), options_.heldFrame > 0 ? piece.frame() : 0};
    hold_.onEnd([this] {
        if (held_) std::exchange(held_, std::nullopt)->putBack();
    });
    if (options_.heldFrame > 0) piece.gotoAndStop(options_.heldFrame);
    if (options_.raise) piece.raise();
    if (options_.heldSound) playLooping(hold_, *options_.heldSound);
    if (options_.heldSoundOf) playLooping(hold_, options_.heldSoundOf(piece));

    const auto following =
        std::make_shared<Job>(options_.followFromFirstMove ? Job() : hold_.drag(piece, options_.drag));
    hold_.onMove(hold_.stage(), [this, following] {
        const Held held = *held_;
        // The job is empty until the drag begins, so the first move starts it.
        if (!*following) *following = hold_.drag(held.piece, options_.drag);
        if (options_.onMove) options_.onMove(held);
    });
    hold_.onRelease(hold_.stage(), [this] {
        // Emptied before the clear, so the cleanup above puts nothing back and `onDrop` decides.
        const Held held = *std::exchange(held_, std::nullopt);
        hold_.clear();
        options_.onDrop(held);
    });
    if (options_.onPickUp) options_.onPickUp(piece);
}

} // namespace wt
