/*
 * Builds one-shot waits on a per-frame check, and searches the clip tree by name.
 */
#include "kit/Watchers.h"

#include "platform/core/Strings.h"

namespace wt {

Job when(Scope& scope, const Clip& clip, std::function<bool()> condition, Action then) {
    // The callback needs its own job to cancel it, but the job exists only after everyFrame
    // returns, hence the shared holder.
    const auto watch = std::make_shared<Job>();
    return *watch = scope.everyFrame(clip, [watch, condition = std::move(condition), then = std::move(then)] {
        if (!condition()) return;
        // Cancelled before the action runs, so a condition that stays true cannot fire it again.
        watch->cancel();
        then();
    });
}

Job playThrough(Scope& scope, const Clip& clip, Action then) {
    clip.show();
    clip.gotoAndPlay(1);
    return whenLastFrame(scope, clip, [clip, then = std::move(then)] {
        clip.stop();
        if (then) then();
    });
}

std::vector<Clip> childrenNamed(const Clip& parent, std::string_view part) {
    auto children = parent.children();
    std::erase_if(children, [part](const Clip& child) { return !contains(child.name(), part); });
    return children;
}

Clip shallowestChild(const Clip& root, std::string_view path) {
    std::vector<Clip> holders{root};
    // Children are appended while the loop runs, which makes the search go level by level; an
    // index survives the vector's growth where an iterator would not.
    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (const Clip found = holders[i].child(path)) return found;
        std::ranges::copy(holders[i].children(), std::back_inserter(holders));
    }
    return {};
}

} // namespace wt
