#pragma once

#include "gameASFiles/Keeper.h"
#include "gameASFiles/Series.h"
#include "gameASFiles/worldwalk/Setup.h"
#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

namespace wt::worldwalk {

/// One visit of a mini-game: what it gets from its game, and the two ways to end. The return to the world ends its
/// scope, which is all the reset that a mini-game needs.
class DoorVisit : public Keeper {
public:
    struct Game {
        const Setup& setup;
        Clip root;
        Clip homeButton;
        RandomPlus& shapes;
        Action levelComplete;
        Action goBackToMenu;
    };
    /// How a mini-game's own final animation leads to the overlay.
    struct Finale {
        Millis praiseDelay{0};
        bool overlayStopsSound = true;
        bool holdLastFrame = false;
    };

    DoorVisit(Scope& own, Game game);

    /// Readies the overlay, if the game has one, and starts the mini-game.
    bool start(const Door& door);

    Scope& scope;
    const Clip root;
    RandomPlus& shapes;

    void say(std::string_view instruction) const;
    Channel play(std::string_view sharedName) const;
    /// The root's child, `height` times H high, with its origin on the centre of the screen.
    Clip centred(std::string_view name, double height) const;
    /// The same for art with a top-left origin, whose `blackScreen` is hidden.
    Clip gardenScene(std::string_view name, double height) const;

    // Ending under the overlay.
    void hideHomeButton() const { game_.homeButton.hide(); }
    /// The overlay follows the praise word, however that ends.
    void endWithPraise();
    void endWith(const Clip& animation, const Finale& finale);

    // Ending on a final animation, with the home button still there.
    void cheer() const { play("emotions/Cheerkids2"); }
    void playFinalAnimation(const Clip& animation);
    /// Stops all other sound.
    void praiseTheBee() const;
    void returnAndReport() const;

private:
    void showOverlay(bool stopSound);

    Game game_;
    File praise_;
};

} // namespace wt::worldwalk
