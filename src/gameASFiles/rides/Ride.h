#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/rides/Setup.h"
#include "gameASFiles/strip/ScrollingRow.h"

namespace wt::rides {

/// A vehicle stands at the left while the world passes by. It stops at panel after panel, without end, until the
/// mini-game there is solved or skipped.
class Ride : public Game {
public:
    Ride(Scope& scope, Setup setup);
    void setHome(const Clip& root, const Clip& homeButton) override;

private:
    bool initSettings(const Clip& root);
    void layOut(const Clip& root);
    void onEnter();
    void arrive();
    void cheer(const Panel& panel);
    void succeed(const Panel& panel);
    void skipGame();
    void resumeMovement();

    Scope& scope_;
    const Setup setup_;
    GameEvents events_;
    Clip player_, btnMove_;
    std::optional<strip::ScrollingRow> parallax_, letters_;
    std::vector<std::unique_ptr<MiniGame>> miniGames_; ///< one for each panel of the set-up
    std::optional<std::size_t> current_;               ///< none until the start panel has left
    bool allowMove_ = false;
    Job tmr_;
    Channel sndTitleChan_, sndTrainChan_;
};

} // namespace wt::rides
