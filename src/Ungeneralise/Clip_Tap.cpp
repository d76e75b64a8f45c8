/*
 * Rests the given clips on frame 1, lets a tap play each, and sends those that reach their last
 * frame back with their input on.
 */
#include "Ungeneralise/Clip_Tap.h"

namespace wt {

void Clip_Tap::stopPlay(std::vector<Clip> clips) {
    characterArray_ = std::move(clips);
    for (const Clip& clip : characterArray_) {
        clip.gotoAndStop(1);
        scope_.onTap(
            clip, [clip] { clip.play(); }, "_callPlay");
    }
}

void Clip_Tap::rewindFinished() const {
    for (const Clip& clip : characterArray_) {
        if (!clip.onLastFrame()) continue;
        clip.gotoAndStop(1);
        clip.setInput(true);
    }
}

} // namespace wt
