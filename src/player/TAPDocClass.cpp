/*
 * Tags in a clip's name pick the rules it follows, and labels on its timeline say when they apply.
 * Sorting fills four lists, and divideAllClips then hangs a tap handler on the clips of three of
 * them, so a clip enlisted afterwards gets none. Tap handlers start clips and leave notes in
 * `flags_` and `watch_`; the pass once a frame uses up those notes to resume, rest or start clips.
 */
#include "player/TAPDocClass.h"

#include "kit/Watchers.h"
#include "platform/core/Strings.h"
#include "platform/display/Input.h"

namespace wt {
namespace {

constexpr double moverStep = 7; // a frame

bool tagged(const Clip& clip, std::string_view tag) { return contains(clip.name(), tag); }
bool isSide(std::string_view name) { return name == "ONLEFT" || name == "ONRIGHT"; }
bool startsItsHolder(const Clip& clip) { return tagged(clip, "_TAP_M") && tagged(clip.parent(), "_MULTI"); }

void haltOnStop(const Clip& clip) {
    if (clip.label() == "stop") clip.stop();
}

void backToRest(const Clip& clip) {
    clip.gotoAndStop("stop");
    clip.setInput(true);
}

} // namespace

TAPDocClass::TAPDocClass(Scope& parent) : scope_(parent) { scope_.input().setMode(InputMode::TouchPoint); }

void TAPDocClass::setAll() {
    for (auto* list : {&innerClips_, &tapClips_, &syncClips_, &onlySoundClips_}) list->clear();
    flags_.clear();
}

void TAPDocClass::enlist(std::vector<Clip>& list, const Clip& clip) { haltOnStop(list.emplace_back(clip)); }

void TAPDocClass::loopClipSet(const Clip& clip) { haltOnStop(clip); }

// A name with both `_TAP` and `_SYNC` counts as a tap clip, since the first match wins. A `_MULTI`
// child is searched in turn; tagged clips inside other children are not enlisted.
void TAPDocClass::innerClipSet(const Clip& group) {
    if (tagged(group, "_INNER")) innerClips_.push_back(group);
    for (const Clip& child : group.children()) {
        if (!child.isClip()) continue;
        if (tagged(child, "_TAP")) {
            tapClipSet(child);
        } else if (tagged(child, "_SYNC")) {
            syncClipSet(child);
        } else if (tagged(child, "_MULTI")) {
            haltOnStop(group);
            innerClipSet(child);
        }
    }
}

void TAPDocClass::divideAllClips() {
    const auto wire = [this](const std::vector<Clip>& clips, auto answer, std::string_view kind) {
        // `mctap` is set before the event is raised, so that its listeners can read which clip was
        // tapped.
        const auto handler = [this, answer](const PointerEvent& tap) {
            mctap = tap.listener.name();
            scope_.raise("Movie Clip Tapped");
            (this->*answer)(tap);
        };
        for (const Clip& clip : clips) scope_.on(clip, Pointer::TouchTap, handler, kind);
    };
    wire(tapClips_, &TAPDocClass::onTapClip, "tap");
    wire(syncClips_, &TAPDocClass::onSyncClip, "sync");
    wire(onlySoundClips_, &TAPDocClass::onOnlySoundClip, "only sound");
}

void TAPDocClass::removeTAPStuff() {
    watch_ = {};
    tapSound.muteAll();
}

void TAPDocClass::onTapClip(const PointerEvent& tap) {
    const Clip &clip = tap.listener, parent = clip.parent();
    // An `_ONLYR` clip takes no second tap during its run: input goes off, and its name in
    // `flags_` lets passTapClip turn input on again once the run has left the `stop` and `PS`
    // sections. With `_DIS` as well, a tap does not start it.
    if (!tagged(clip, "_ONLYR")) {
        clip.play();
    } else if (!tagged(clip, "_DIS")) {
        clip.setInput(false);
        flags_.insert(clip.name());
        clip.gotoAndPlay("stop");
    }

    if (tagged(parent, "_INNER")) {
        // The section decides how the paused parent goes on: `tapstop` restarts it from frame 1
        // when this clip comes to `stop`, `tapplay` continues it when this clip reaches its last
        // frame.
        if (const std::string section = parent.sectionLabel(); section == "tapstop" || section == "tapplay")
            pause(parent);
    } else if (startsItsHolder(clip)) {
        clip.setInput(false);
        parent.parent().gotoAndPlay("stop");
    }
}

void TAPDocClass::onSyncClip(const PointerEvent& tap) {
    const Clip& clip = tap.listener;
    if (!tagged(clip, "_SYNC_D")) return clip.play();
    auto poses = childrenNamed(clip, "_SYNCINNER");
    std::erase_if(poses, [](const Clip& pose) { return !pose.isClip(); });
    if (poses.empty()) return;
    // `running` is carried over, because a tap on a part that is no side must not start a watch of
    // its own.
    watch_ = {clip, poses.back(), tap.target.name(), watch_.running};
    if (!isSide(watch_.side)) return;
    clip.setInput(false);
    watch_.running = true;
}

void TAPDocClass::onOnlySoundClip(const PointerEvent& tap) {
    for (const auto& [label, frame] : tap.listener.labels())
        if (contains(label, "OPS_")) tapSound.loadAndPlaySound(label);
}

void TAPDocClass::manageAndStop() {
    for (const Clip& clip : tapClips_) passTapClip(clip);
    for (const Clip& clip : syncClips_) passSyncClip(clip);
    for (const Clip& clip : innerClips_) haltOnStop(clip);
    for (const Clip& clip : onlySoundClips_) {
        haltOnStop(clip);
        // `OPS_2_x` contains `PS_` too, so without this test a sound meant for taps would also
        // play from the frame pass.
        if (!contains(clip.label(), "OPS_")) playOwnLabel(clip);
    }
    // Last, so that a side's animation has left its first frame before the pass, which ends it there, sees it.
    watchSide();
}

// With a width of 100 and a stage width of 1000, a `_RUNN` clip at -98 steps to -105, and the next
// frame puts it at 1100. `_RUNP` moves right and does not wrap.
void TAPDocClass::move(const Clip& clip) const {
    if (tagged(clip, "_RUNN"))
        clip.setX(clip.x() >= -clip.width() ? clip.x() - moverStep : scope_.W() + clip.width());
    else if (tagged(clip, "_RUNP"))
        clip.setX(clip.x() + moverStep);
}

void TAPDocClass::passTapClip(const Clip& clip) {
    const Clip parent = clip.parent();
    // Erasing the name is part of the test, so one pause gives one resumption. The section is
    // compared first, so a mismatch leaves the name for later.
    const auto resumes = [&](std::string_view section) {
        return parent.sectionLabel() == section && flags_.erase(parent.name()) > 0;
    };

    move(clip);
    if (startsItsHolder(clip) && parent.parent().onLastFrame()) backToRest(clip);
    if (tagged(clip, "_ONLYR")) {
        const std::string section = clip.sectionLabel();
        if (section != "stop" && !contains(section, "PS") && flags_.erase(clip.name()) > 0) backToRest(clip);
    }
    if (clip.label() == "stop") {
        if (resumes("tapstop")) parent.gotoAndPlay(1);
        clip.stop();
    }
    if (clip.onLastFrame() && resumes("tapplay")) parent.play();
    if (clip.label() == "SYNCPLAY") clip.gotoAndStop("stop");
    playOwnLabel(clip);
    if (tagged(clip, "_ASYNC") && clip.label() == "PLAYANOTHER") trigger(clip.name());
    if (clip.label() == "both") trigger(clip.name());
}

void TAPDocClass::passSyncClip(const Clip& clip) {
    if (tagged(clip, "_SYNC_D") && isSide(clip.label())) backToRest(clip);
    playOwnLabel(clip);
    haltOnStop(clip);
    if (clip.label() == "SYNCPLAY") trigger(clip.name());
}

void TAPDocClass::watchSide() {
    if (!watch_.running || !isSide(watch_.side) || watch_.pose.label() != watch_.side) return;
    watch_.clip.gotoAndPlay(watch_.side);
    watch_.running = false;
}

void TAPDocClass::playOwnLabel(const Clip& clip) {
    if (const std::string label = clip.label(); contains(label, "PS_")) tapSound.loadAndPlaySound(label);
}

// A tap clip follows another when one of its own frame labels equals that clip's name, so one call
// can start several clips.
void TAPDocClass::trigger(const std::string& name) {
    for (const Clip& clip : tapClips_) {
        if (!clip.frameOf(name)) continue;
        clip.gotoAndPlay(name);
        if (tagged(clip.parent(), "_INNER")) pause(clip.parent());
    }
}

void TAPDocClass::pause(const Clip& inner) {
    inner.stop();
    flags_.insert(inner.name());
}

} // namespace wt
