// The tiles of a picture start turned and pale, and each tap turns one by a quarter until all are upright.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"
#include "kit/Chance.h"

namespace wt {
namespace {

class TurningTiles {
public:
    TurningTiles(NewActivity& activity, const std::vector<Clip>& tiles) : activity_(activity) {
        for (const Clip& tile : tiles) {
            const std::size_t index = turns_.size();
            tile.setRotation(90 * turns_.emplace_back(getRandom(activity.scope().random(), 1, 3)));
            tile.setAlpha(tile.alpha() / 2);
            activity.scope().onTap(tile, [this, tile, index] { fnRotate(tile, turns_[index]); });
        }
    }

private:
    void fnRotate(const Clip& tile, int& turns) {
        if (turns == 0) return;
        activity_.hideHint();
        turns = (turns + 1) % 4;
        tile.setRotation(90 * turns);
        activity_.play(activity_.rightSound);
        if (turns != 0) return;
        tile.setAlpha(tile.alpha() * 2);
        if (++upright_ < activity_.number()) return;
        activity_.mainAct.child("outline").hide();
        activity_.runEnding(endSoundThenFinish(2000ms));
    }

    NewActivity& activity_;
    std::vector<int> turns_; ///< quarter turns of each tile; 0 is upright
    int upright_ = 0;
};

} // namespace

Rule CubicPuzzle_Act(NewActivity& activity) {
    const auto tiles = needNumbered(activity.mainAct, "p", activity.number());
    return tiles && activity.mainAct.need("outline") ? std::make_shared<TurningTiles>(activity, *tiles) : nullptr;
}

} // namespace wt
