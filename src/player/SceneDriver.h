#pragma once

#include "player/TAPDocClass.h"

namespace wt {

/// Where the art of songs and that of stories are read differently.
struct SceneRules {
    double overscan;   ///< how much larger than the screen a layer without a size tag is made
    bool knowsNoScale; ///< `_NS`
    bool knowsLoops;   ///< `_LOOP`
};
constexpr SceneRules songRules{.overscan = 1.1, .knowsNoScale = true, .knowsLoops = false};
constexpr SceneRules storyRules{.overscan = 1.01, .knowsNoScale = false, .knowsLoops = true};

/// The children of an art's root that are clips, bottom first.
std::vector<Clip> sceneLayers(const Clip& root);

/// Brings a scene of tagged art to life: it fits the layers to the screen and hands their clips to its tap engine.
/// Whoever owns it turns the scenes.
class SceneDriver {
public:
    SceneDriver(Scope& parent, const SceneRules& rules) : scope_(parent), rules_(rules), tapClass_(parent) {}

    /// Sets up the scene on the root's current frame, and forgets the one before.
    void manageScene(const Clip& root);
    /// Holds each `_ONLYR` clip on the frame that is labelled with this lyric tick.
    void checkPlayOnLyrics(int tick) const;
    TAPDocClass& _tapClass() { return tapClass_; }

private:
    void manageScale(const Clip& layer) const;
    void resize(const Clip& layer) const;
    void categoriesAllClip(const std::vector<Clip>& candidates);

    Scope& scope_;
    const SceneRules rules_;
    TAPDocClass tapClass_;
    std::vector<Clip> lyricCues_;
};

} // namespace wt
