#pragma once

#include "gameASFiles/Keeper.h"
#include "gameASFiles/Series.h"
#include "kit/SoloSound.h"
#include "kit/Sounds.h"

namespace wt::strip {

/// One stay at a panel, from its arrival until it has scrolled away. A mini-game starts everything through it, so
/// that nothing of one panel can reach the next.
class Turn : public Keeper {
public:
    /// What the game lends to its mini-games.
    struct Host {
        Scope& sounds; ///< outlives the turn: no mini-game cuts a sound short
        Clip character, skipButton;
        Action won;    ///< the game's own way to celebrate
        Action walkOn; ///< sets the world moving
    };

    Turn(Scope& own, Clip panelClip, Host host) : scope(own), panel(std::move(panelClip)), host_(std::move(host)) {}

    /// A shared sound; an empty name is silence.
    Channel play(std::string_view sound) const { return sound.empty() ? Channel() : play(sharedSound(sound)); }
    Channel play(const File& sound) const { return host_.sounds.play(sound); }
    /// A shared sound that does not start again while it is playing.
    SoloSound solo(std::string_view sound) const { return {host_.sounds, sharedSound(sound)}; }
    const Clip& character() const { return host_.character; }
    void hideSkip() const { host_.skipButton.hide(); }
    void win() const {
        hideSkip();
        host_.won();
    }
    void walkOn() const { host_.walkOn(); }

    /// For watchers and time-outs, which run on after a skip.
    Scope& scope;
    /// For taps and presses, which some games end at a skip.
    Scope input{scope};
    const Clip panel;
    /// The number that the title asks for, if the mini-game has drawn one.
    std::optional<int> wantedNumber;

private:
    Host host_;
};

/// A rule of play, bound to its counts and sounds.
struct MiniGame {
    std::vector<std::string> needs; ///< children of the panel
    /// The start state, at load and whenever the panel has left. Its children are back in their places by then.
    std::function<void(const Clip& panel, Random&)> reset;
    std::function<void(Turn&)> arm;
};

} // namespace wt::strip
