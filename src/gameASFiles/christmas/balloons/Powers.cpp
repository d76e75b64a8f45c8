// What the special balloons of the balloon adventure set off.

#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/balloons/SantasBalloonAdventure.h"

namespace wt::christmas {
namespace {

using enum BalloonKind;

// A factor on the normal walking speed.
constexpr double power_speed_incr = 3;
constexpr Millis power_interval = 3s;
/// In the design size; speeds are a frame.
constexpr double power2_balloon_speed = 10, big_balloon_speed = 20, many_balloon_speed = 12.5;
constexpr double variance_ofp2balloons = 100;
/// The numbers of the balloons that call the first group and `big1`.
constexpr int firstGroupTrigger = 16, firstGiantTrigger = 21;

// The clip has its origin in its middle, so its top edge ends up depth pixels below the screen.
void showBelowScreen(const Scope& scope, const Clip& clip, double x, double depth = 0) {
    clip.moveTo({x, scope.H() + clip.height() / 2 + depth});
    clip.show();
}

} // namespace

void SantasBalloonAdventure::startSpeedPower() {
    walk_speed_ = power_speed_incr * normalSpeed_;
    // A further Speed balloon during the flight restarts the three seconds and does not add to
    // them.
    speedPower_.cancel();
    speedPower_ = scope_.after(power_interval, [this] {
        walk_speed_ = normalSpeed_;
        character_.gotoAndStop(walking);
    });
    // Tested before the frame changes, so that the laugh is not repeated when a flight is merely
    // prolonged.
    if (character_.frame() != flying) play("laugh/hohoho new");
    character_.gotoAndStop(flying);
}

void SantasBalloonAdventure::startRising(const Clip& trigger) {
    const BalloonKind kind = kindOf(trigger);
    rising_ = kind == Group ? raiseGroup(trigger.name()) : kind == Giant ? raiseGiant(trigger.name()) : raiseSwarm();
    // balloon_entry already set this when the trigger drifted in. A trigger that matches no group
    // or giant has to free it again, or no other power balloon could enter.
    ispoweron_ = rising_.has_value();
    if (!rising_) return;

    for (const Clip& balloon : rising_->balloons) {
        balloon.show();
        risingScope_.onPress(balloon, [this, balloon] { burstRisen(balloon); });
    }
    risingScope_.everyFrame([this] {
        for (const Clip& mover : rising_->movers) mover.moveBy({0, -rising_->speed});
        // The first mover decides for all: once its lower edge is above the screen, the others are
        // hidden with it.
        const Clip first = rising_->movers.front();
        if (first.y() + first.height() / 2 < 0) stopRising();
    });
}

auto SantasBalloonAdventure::raiseGroup(const std::string& trigger) const -> std::optional<Rising> {
    // The number goes up with each group passed over, so balloon16spl2 calls the first group,
    // balloon17spl2 the second and balloon18spl2 the third.
    for (int number = firstGroupTrigger; const std::vector<Clip>& group : powerballoons_) {
        if (trigger != numbered("balloon", number++, "spl2")) continue;
        // Spaces the group evenly from the right: four balloons on a width of 1000 stand at 800,
        // 600, 400 and 200. The random depth staggers their arrival.
        const double gap = scope_.W() / double(group.size() + 1);
        for (double x = scope_.W(); const Clip& balloon : group)
            showBelowScreen(scope_, balloon, x -= gap,
                            std::floor(scope_.random().next() * down(variance_ofp2balloons)) + 1);
        return Rising{Group, group, across(power2_balloon_speed), group};
    }
    return std::nullopt;
}

auto SantasBalloonAdventure::raiseGiant(const std::string& trigger) const -> std::optional<Rising> {
    for (int number = firstGiantTrigger; const Clip& giant : numberedChildren(root_, "big", 5)) {
        if (!contains(trigger, numbered("balloon", number++))) continue;
        showBelowScreen(scope_, giant, scope_.W() / 2);
        return Rising{Giant, {giant}, down(big_balloon_speed), {giant}};
    }
    return std::nullopt;
}

// One clip moves and carries the balloons inside it, so the movers and the balloons to burst
// differ here.
auto SantasBalloonAdventure::raiseSwarm() const -> Rising {
    showBelowScreen(scope_, many_, scope_.W() / 2);
    setGaitUnlessFlying(cheering);
    return {Swarm, {many_}, down(many_balloon_speed), numberedChildren(many_, "many", many_balloons_count)};
}

void SantasBalloonAdventure::burstRisen(const Clip& balloon) {
    // Kind and step are copied first, because stopRising empties rising_.
    const BalloonKind kind = rising_->kind;
    const Point step{0, -rising_->speed};
    if (++rising_->burst == rising_->balloons.size()) {
        // Must come before reward: for a swarm it turns cheering back into walking, which would
        // cut the new cheer short.
        stopRising();
        if (kind != Giant) reward();
    }
    burst(balloon, kind, [step] { return step; });
}

void SantasBalloonAdventure::stopRising() {
    // Needs a rising in progress, as the optional is read without a test. rising_ and the handlers
    // in risingScope_ go together, so that none of them runs without it.
    const Rising over = *std::exchange(rising_, std::nullopt);
    risingScope_.clear();
    ispoweron_ = false;
    for (const Clip& mover : over.movers) mover.hide();
    if (over.kind != Swarm || character_.frame() != cheering) return;
    // Read before the character changes frame, so that a1 can go on from the step a3 had reached.
    const int step = character_.child("a3").frame();
    character_.gotoAndStop(walking);
    character_.child("a1").gotoAndPlay(step);
}

void SantasBalloonAdventure::reward() {
    play("emotions/Cheerkids2");
    burstloop(
        confetti_, [] { return Point{}; }, [this] { setGaitUnlessFlying(walking); });
    setGaitUnlessFlying(cheering);
}

} // namespace wt::christmas
