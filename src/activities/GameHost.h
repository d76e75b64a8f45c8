#pragma once

#include "activities/Game.h"
#include "packs/App.h"

namespace wt {

/// Runs the game named by the tapped button until its home button is tapped.
class GameHost : public Screen {
public:
    GameHost(Scope& scope, App& app, GameFactory makeGame);

private:
    void GameLoaded(const Clip& root);
    void backFromGames() { app_.scenes.goTo(scenes::mainPanel); }

    Scope& scope_;
    App& app_;
    Slot<Game> game_{scope_};
};

} // namespace wt
