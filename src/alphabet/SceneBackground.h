#pragma once

#include "alphabet/SceneRules.h"
#include "alphabet/SoundClassAbc.h"

namespace wt::alphabet {

/// The background `bg` of one scene: fitted to the screen, and answering taps with the scene's effect.
class SceneBackground {
public:
    SceneBackground(Scope& scope, const Clip& bg, const SceneRules& rules, SoundClassAbc& sounds);

    /// Once a frame.
    void watch() const;
    void playElement() const { element_.play(); }
    /// Taps do nothing from `hold` to `release`, unless the element is a still.
    void hold() { held_ = element_.frameCount() > 1; }
    void release();

private:
    void setAllBgs() const;
    void playBganimation(const PointerEvent& tap);

    void apply(const Transition& transition, const PointerEvent& tap) { myTM_.start(tap.target, transition); }
    void apply(const ColorToggle& toggle, const PointerEvent& tap);
    void apply(Mirror, const PointerEvent& tap) { tap.target.setScaleX(-tap.target.scaleX()); }
    void apply(Dolphin, const PointerEvent& tap);
    void apply(FlowerCycle, const PointerEvent&);
    void apply(Replay, const PointerEvent&);

    template <class... Effects> bool is() const { return (std::holds_alternative<Effects>(rules_.effect) || ...); }

    Scope& scope_;
    const SceneRules& rules_;
    SoundClassAbc& sounds_;
    Clip backdrop_, element_, dolphin_;
    TransitionManager myTM_{scope_};
    std::size_t paintings_ = 0;
    bool held_ = false;
};

} // namespace wt::alphabet
