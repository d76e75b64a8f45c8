/*
 * Runs one visit of a scene from tables. A table call looks its clips up at once, binds its deeds
 * to them and leaves either tap handlers or steps in one list, which a single frame handler walks
 * in the order given. A clip that is not found, or a rule's frame past a clip's end, clears the
 * flag that a rehearsal reads.
 */
#include "Ungeneralise/SongScene.h"

#include "kit/Fit.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"
#include "player/TapSoundClass.h"

namespace wt {

SongScene::SongScene(Scope& scope, const Clip& clip, SongClock clock)
    : scope_(scope), clip_(clip), clock_(std::move(clock)), complete_(clip) {
    scope.everyFrame([this] {
        // This loop is why steps may only be added during the set-up: one pushed from inside a
        // step could move the vector under it. A step may also end the scene, as the runner's
        // does, and those after it must then not act.
        for (const Action& step : steps_)
            if (!scope_.closed()) step();
    });
}

Clip SongScene::figure(std::string_view name) {
    if (const Clip found = shallowestChild(clip_, name)) return found;
    complete_ = false;
    return clip_.need(name);
}

std::vector<Clip> SongScene::figures(ClipNames names) {
    std::vector<Clip> found;
    for (const std::string& name : split(names, " "))
        if (!name.empty()) found.push_back(figure(name));
    return found;
}

void SongScene::layOut(const SceneLayout& narrow, const SceneLayout& wide) const {
    layOut(isWide(scope_) ? wide : narrow);
}

Action SongScene::bind(const Deeds& deeds, const Clip& subject) {
    std::vector<std::pair<Deed::Act, Clip>> acts;
    // A deed without targets acts on the subject. Named targets are looked up here and not when
    // the deed acts, so a missing one shows in a rehearsal.
    for (const Deed& deed : deeds)
        for (const Clip& target : deed.targets.empty() ? std::vector{subject} : figures(deed.targets))
            acts.emplace_back(deed.act, target);
    return [this, acts = std::move(acts)] {
        for (const auto& [act, target] : acts) act(*this, target);
    };
}

void SongScene::taps(const std::vector<Tap>& rows, Pointer type) {
    for (const Tap& row : rows)
        for (const Clip& clip : figures(row.clips))
            scope_.on(clip, type, [this, clip, answer = bind(row.deeds, clip)] {
                if (std::ranges::find(disarmed_, clip) == disarmed_.end()) answer();
            });
}

void SongScene::setArmed(const Clip& clip, bool armed) {
    // Erased first, so that a clip has at most one entry.
    std::erase(disarmed_, clip);
    if (!armed) disarmed_.push_back(clip);
}

void SongScene::playBackwards(const Clip& clip, int to, Action arrived) {
    clip.stop();
    const std::string id = "backwards " + clip.name();
    scope_.everyFrame(
        clip,
        [this, clip, to, id, arrived = std::move(arrived)] {
            // Steps before it looks: from frame 3 to 1 it shows 2, then 1, and arrives in that
            // same call.
            clip.prevFrame();
            if (clip.frame() > to) return;
            arrived();
            scope_.cancel(std::string(id)); // ends this handler, and with it `id`
        },
        id);
}

void SongScene::tapToReplay(ClipNames names) {
    clipTap_.stopPlay(figures(names));
    eachFrame([this] { clipTap_.rewindFinished(); });
}

void SongScene::restOnFirstFrame(ClipNames names) {
    prepare({deeds::rewind(names)});
    rules({{names, lastFrame, {deeds::rewind}}});
}

void SongScene::cues(const std::vector<Cue>& rows) {
    for (const Cue& row : rows)
        eachFrame([this, at = row.tick, act = bind(row.deeds, clip_)] {
            if (tick() == at) act();
        });
}

void SongScene::rules(const std::vector<Rule>& rows) {
    for (const Rule& row : rows)
        for (const Clip& clip : figures(row.clips)) {
            // A frame that the clip never reaches is a rule that never acts.
            if (clip && row.frame > clip.frameCount()) {
                complete_ = false;
                scope_.log().missing(fmt::format("frame {} of {}", row.frame, clip.name()));
            }
            eachFrame([clip, frame = row.frame, act = bind(row.deeds, clip)] {
                // A clip that is held on the frame makes the row act again on each frame.
                if (frame == lastFrame ? clip.onLastFrame() : clip.frame() == frame) act();
            });
        }
}

void SongScene::movers(const std::vector<Mover>& rows) {
    for (const Mover& row : rows)
        for (const Clip& clip : figures(row.clips)) {
            // The index is taken before the row is stored below, and the step is read through it
            // on each frame, so that multiplyStep() takes effect and growth of the vector does no
            // harm.
            eachFrame([this, clip, shrink = row.shrink, onlyAtRest = row.onlyAtRest, index = moverSteps_.size()] {
                if (onlyAtRest && clip.frame() != 1) return;
                clip.moveBy(moverSteps_[index].second);
                if (shrink == 0) return;
                // A width of 5 with a shrink of 2 goes 3, 1, 0 and stays there.
                clip.setWidth(std::max(0.0, clip.width() - shrink));
                clip.setHeight(std::max(0.0, clip.height() - shrink));
            });
            moverSteps_.emplace_back(clip, row.step);
        }
}

void SongScene::multiplyStep(const Clip& mover, double x, double y) {
    for (auto& [clip, step] : moverSteps_)
        if (clip == mover) step = {step.x * x, step.y * y};
}

void SongScene::labelSounds(ClipNames names, TapSoundClass& tapSound) {
    eachFrame([clips = figures(names), &tapSound] {
        for (const Clip& clip : clips)
            if (const std::string label = clip.label(); contains(label, "PS_")) tapSound.loadAndPlaySound(label);
    });
}

} // namespace wt
