#pragma once

#include "gameASFiles/GameEvents.h"
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/TileRing.h"
#include "gameASFiles/christmas/sledge/Food.h"
#include "gameASFiles/christmas/sledge/Gags.h"

namespace wt::christmas {

/// A sledge hatches from an egg, and while the go button is held the world passes by, with more eggs along the way.
class ChompingChristmasTrip : public ChristmasGame {
public:
    explicit ChompingChristmasTrip(Scope& scope);

    GameEvents events{scope_, "ChompingChristmasTrip "};

private:
    bool bind() override;
    void startPlay() override;
    void layOutControls();
    void layOutWorld();
    void startEnter();
    void movement();
    void btnDown();
    void btnUp();
    Clip runners() const { return road_.train.need("train/iceing"); }

    sledge::Road road_{scope_};
    sledge::Characters characters_{road_};
    sledge::Food food_{road_, characters_};
    sledge::Gags gags_{road_, characters_, [this](std::string_view name) { return ownSound(name); }};
    TileRing ground_, buildings_, valleys_;

    Job landing_;
    Scope drive_{scope_}; ///< from a press or release of the go button to the next
    double speed_ = 0;    ///< pixels a frame
    bool allowMove_ = false, slowDown_ = false;
};

} // namespace wt::christmas
