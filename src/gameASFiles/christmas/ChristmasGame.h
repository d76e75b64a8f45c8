#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/christmas/Openings.h"
#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

namespace wt::christmas {

/// `a` plus a whole number below `b - a + 1`; the bounds may have fractions. `getRandom` serves whole ones.
inline double randomRange(Random& random, double a, double b) { return std::floor(random.next() * (b - a + 1)) + a; }

/// Makes a picture 1.01 H high and centres it.
void fillScreen(const Scope& scope, const Clip& picture, Origin origin = Origin::Centre);

/// What the Christmas games share: the music, the way from the home picture through the loading animation to play,
/// and the silence at the end. They are endless, so only the host's home button ends one.
class ChristmasGame : public Game {
public:
    void setHome(const Clip& root, const Clip& homeButton) final;

protected:
    ChristmasGame(Scope& scope, std::string_view className);

    /// Before the home picture shows, with the root on frame 1. False when the art lacks a clip, which ends the game.
    virtual bool bind() { return true; }
    /// Once, when the opening is over.
    virtual void startPlay() = 0;

    /// A shared sound: "whistle/Whistle5".
    Channel play(std::string_view sound) const { return scope_.play(sharedSound(sound)); }
    /// The shared sound whose path, with its extension, is the label of the clip's present frame, if it has one.
    void playLabel(const Clip& clip) const;
    /// A file of the game's own music folder.
    File ownSound(std::string_view name) const { return gameMusic(opening_.musicPack, name); }

    Scope& scope_;
    Clip root_, homeButton_;
    Channel music_;

private:
    void playLoading();

    const Opening& opening_;
    Job opener_;
};

} // namespace wt::christmas
