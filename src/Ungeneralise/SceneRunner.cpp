/*
 * Turns a song's run of scenes into one open scene at a time: each scene but the last ends its
 * frame steps with one that watches the clock and opens the next.
 */
#include "Ungeneralise/SceneRunner.h"

namespace wt {

bool SceneRunner::rehearse(const Clip& root, const Run& run) {
    const bool complete = std::ranges::all_of(run, [&](const Turn& turn) { return show(root, turn.scene).complete(); });
    leave();
    return complete;
}

void SceneRunner::play(const Clip& root, Run run) {
    run_ = std::move(run);
    enter(root, 0);
}

SongScene& SceneRunner::show(const Clip& root, const ScenePlan& plan) {
    leave();
    root.gotoAndStop(plan.rootFrame);
    SongScene& scene = scene_.open(root.need(plan.clip), clock_);
    plan.setUp(scene);
    return scene;
}

void SceneRunner::enter(const Clip& root, std::size_t turn) {
    SongScene& scene = show(root, run_[turn].scene);
    if (turn + 1 == run_.size()) return;
    scene.eachFrame([this, root, next = turn + 1] {
        // An empty clock compares below every tick, so the scene stays until there is one.
        if (clock_() >= run_[next].tick) enter(root, next);
    });
}

} // namespace wt
