#pragma once

#include "platform/core/Random.h"
#include "platform/display/Clip.h"

namespace wt::christmas {

/// The values are the numbers of the tags: "balloon16spl2" is a `Group` balloon.
enum class BalloonKind { Ordinary, Speed, Group, Giant, Swarm, Small, Chime };

BalloonKind kindOf(const Clip& balloon);
/// Whether its burst sends more balloons up. Only one of these may be about at a time.
bool startsRising(BalloonKind kind);

/// Chooses which of the free balloons drifts in next.
class BalloonPool {
public:
    struct Situation {
        bool lowerLane = true;
        bool powerOn = false;
        bool flying = false;
        bool quiet = false; ///< nothing drifts, no power runs, and the character walks
    };

    explicit BalloonPool(Random& random) : random_(random) {}

    void giveBack(const Clip& balloon) { freepool_.push_back(balloon); }
    /// Tests false when none may enter.
    Clip take(const Situation& now);

private:
    Clip draw(const Situation& now);
    Clip firstOf(BalloonKind kind) const;

    Random& random_;
    std::vector<Clip> freepool_;
    int count_for_speedballoon_ = 0; ///< entries since the last one
    int gettingbored_ = 0;           ///< draws in a row onto a quiet screen
};

} // namespace wt::christmas
