/*
 * Makes the game named in the navigation state, loads its art and hands it the root and a home
 * button. The home button, the game's own leave and a failed load all go back to the main panel.
 */
#include "activities/GameHost.h"

#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt {

GameHost::GameHost(Scope& scope, App& app, GameFactory makeGame) : scope_(scope), app_(app) {
    const std::string name = app.nav.rhyme_name;
    // An unknown class is only logged here; GameLoaded finds the slot empty and leaves.
    if (!game_.openWith([&](Scope& own) { return makeGame(name, own); })) scope.log().missing("game class " + name);
    scope.loadArt(artFile(packFolder("Games008_Purchase") / "SWF" / name),
                  [this](const Clip& root) { GameLoaded(root); });
}

void GameHost::GameLoaded(const Clip& root) {
    if (!game_ || !root) return backFromGames();
    scope_.stage().add(root);
    const Clip home = showAt(scope_, "btnBack", 0.12, Point{0.01, 0.01} * scope_.H());
    scope_.onTap(home, [this] { backFromGames(); });
    game_->leave = [this] { backFromGames(); };
    game_->setHome(root, home);
}

} // namespace wt
