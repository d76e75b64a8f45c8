#pragma once

#include "gameASFiles/GameEvents.h"
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/TileRing.h"
#include "gameASFiles/christmas/balloons/BalloonPool.h"

namespace wt::christmas {

/// Santa walks on the spot while scenery and balloons drift past. Some balloons, when burst, start a power.
class SantasBalloonAdventure : public ChristmasGame {
public:
    explicit SantasBalloonAdventure(Scope& scope);

    /// The label that the game reports as it ends, for that many finished bursts.
    static std::string exitLabel(int bursts);

private:
    /// The frames of the character.
    enum Gait { walking = 1, flying, cheering };
    /// The size that speeds and places are given in.
    static constexpr double std_width = 1140, std_height = 640;
    static constexpr int many_balloons_count = 15;

    /// Balloons that a power has sent up.
    struct Rising {
        BalloonKind kind;
        std::vector<Clip> movers; ///< the power is over when the first has left
        double speed;
        std::vector<Clip> balloons;
        std::size_t burst = 0;
    };

    double across(double length) const { return length * scope_.W() / std_width; }
    double down(double length) const { return length * scope_.H() / std_height; }

    // SantasBalloonAdventure.cpp
    void startPlay() override;
    bool hasAllClips() const;
    void prepare(const Clip& child);
    void loop();
    void balloon_entry();
    void balloon_exit(const Clip& balloon);
    static Clip burstOf(const Clip& balloon);
    /// Swaps the balloon for its burst animation, which moves by `step` a frame.
    void burst(const Clip& balloon, BalloonKind soundOf, std::function<Point()> step, Action then = {});
    /// Plays it once, and puts it away. Asking again while it plays starts it over.
    void burstloop(const Clip& animation, std::function<Point()> step, Action then);
    void setGaitUnlessFlying(Gait gait) const;

    // Powers.cpp
    void startSpeedPower();
    void startRising(const Clip& trigger);
    std::optional<Rising> raiseGroup(const std::string& trigger) const;
    std::optional<Rising> raiseGiant(const std::string& trigger) const;
    Rising raiseSwarm() const;
    void burstRisen(const Clip& balloon);
    void stopRising();
    void reward();

    GameEvents events_{scope_, ""};
    Clip character_, confetti_, many_;
    TileRing scenery_{.seam = 2};
    BalloonPool pool_{scope_.random()};
    std::vector<Clip> usedpool_; ///< the drifting balloons, leftmost first
    std::array<std::vector<Clip>, 3> powerballoons_;

    double normalSpeed_ = 0, walk_speed_ = 0; ///< pixels a frame, of scenery and balloons alike
    int point_ = 0;                           ///< counts down from W with the way walked since the last entry
    bool lowerLane_ = true;
    bool ispoweron_ = false; ///< from the entry of a balloon that `startsRising`
    Job speedPower_;
    std::optional<Rising> rising_;
    Scope risingScope_{scope_};
    int count_for_analytics_ = 0;
};

} // namespace wt::christmas
