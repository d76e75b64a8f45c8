#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/worldwalk/DoorVisit.h"
#include "gameASFiles/worldwalk/TileWorld.h"
#include "platform/Slot.h"

namespace wt::worldwalk {

/// A home picture on frame 1, a world of nine tiles on frame 2, and behind the door of each tile a mini-game, on the
/// frames 3 to 11.
class WorldWalk : public Game {
public:
    WorldWalk(Scope& scope, Setup setup);

    void setHome(const Clip& root, const Clip& homeButton) override;

private:
    void gotoMain();
    void setMain(int tile);
    void goInsideComplete(const TileWorld::Entrance& entrance);
    void playLoading(int tile);
    void enterMiniGame(int tile);
    void fn_goBackToMenu(int tile);

    Scope& scope_;
    const Setup setup_;
    GameEvents events_;
    Clip root_, homeBtnMain_, homeBtnLocal_;
    Steering steering_;
    RandomPlus randomPlusShapes_;
    Slot<TileWorld> world_{scope_};
    Slot<DoorVisit> visit_{scope_};
    int visitedTile_ = 0;
};

} // namespace wt::worldwalk
