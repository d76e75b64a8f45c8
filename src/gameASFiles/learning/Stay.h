#pragma once

#include "gameASFiles/Keeper.h"
#include "gameASFiles/Series.h"
#include "kit/Burst.h"
#include "kit/SoloSound.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt::learning {

/// One stay at a panel, from its arrival until it has left the screen.
class Stay : public Keeper {
    static constexpr std::string_view missSound = "xtra/Wrong3";

public:
    struct Host {
        Scope& sounds; ///< outlives the stay
        Clip btnMove;
        Action stopTitle;
        Action solved;
    };

    Stay(Scope& own, const Clip& panelClip, std::string_view rightSound, Host host)
        : scope(own), panel(panelClip), rightSound_(rightSound), host_(std::move(host)),
          stars_(own, panel.child("stars")) {}

    /// For watchers, time-outs and wrong answers, which go on after a skip.
    Scope& scope;
    /// For the right moves, which a skip may end.
    Scope input{scope};
    const Clip panel;

    Channel play(std::string_view sound) const { return play(sharedSound(sound)); }
    Channel play(const File& sound) const { return host_.sounds.play(sound); }
    Channel playRightSnd() const { return play(rightSound_); }
    /// The same, for a gesture that asks for it on every move: it does not start again while it is playing.
    SoloSound soloRightSnd() const { return {host_.sounds, sharedSound(rightSound_)}; }
    Channel playMiss() const { return play(missSound); }
    /// For a wrong tap: silent while the last one still sounds.
    void wrongAns() { wrong_.play(); }
    /// On top of the panel; without a place, where it stands.
    void playStars(std::optional<Point> at = {}) const { stars_.playOnTop(at); }

    void stopTitle() const { host_.stopTitle(); }
    void hideSkip() const { host_.btnMove.hide(); }
    void solve() const {
        hideSkip();
        solveLeavingSkip();
    }
    void solveLeavingSkip() const { host_.solved(); }

private:
    std::string_view rightSound_;
    Host host_;
    Burst stars_;
    SoloSound wrong_{host_.sounds, sharedSound(missSound)};
};

/// A rule of play, bound to its counts.
struct Rule {
    std::vector<std::vector<std::string>> needs; ///< children of the panel
    /// The start state, at load and whenever the panel has left. Its children are back in their places by then.
    std::function<void(const Clip& panel)> reset;
    std::function<void(Stay&)> arm;
};

} // namespace wt::learning
