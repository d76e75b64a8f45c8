/*
 * Picks the next balloon to drift in from those not in use. take sets the conditions and keeps the
 * count since the last Speed balloon, while draw makes the choice, favouring Speed when it is
 * overdue and a special balloon when the screen has been quiet for long.
 */
#include "gameASFiles/christmas/balloons/BalloonPool.h"

#include "kit/Chance.h"
#include "platform/core/Strings.h"

#include <utility>

namespace wt::christmas {
namespace {

using enum BalloonKind;

constexpr int add_speed_balloon_at = 12;
constexpr int boredAfter = 4;

} // namespace

BalloonKind kindOf(const Clip& balloon) {
    const std::string name = balloon.name();
    for (const BalloonKind kind : {Speed, Group, Giant, Swarm, Small, Chime})
        if (contains(name, numbered("spl", int(kind)))) return kind;
    return Ordinary;
}

bool startsRising(BalloonKind kind) { return kind == Group || kind == Giant || kind == Swarm; }

Clip BalloonPool::take(const Situation& now) {
    const auto refused = [&now](const Clip& balloon) {
        const BalloonKind kind = kindOf(balloon);
        return (kind == Small && !now.lowerLane) || (now.powerOn && startsRising(kind));
    };
    // Covers the empty pool as well, and makes sure that the loop below has an acceptable balloon
    // to find.
    if (std::ranges::all_of(freepool_, refused)) return {};

    Clip balloon = draw(now);
    while (balloon && refused(balloon)) balloon = draw(now);
    if (!balloon) return {};
    count_for_speedballoon_ = kindOf(balloon) == Speed ? 0 : count_for_speedballoon_ + 1;
    std::erase(freepool_, balloon);
    return balloon;
}

Clip BalloonPool::draw(const Situation& now) {
    // Taking the count out resets it, so a draw onto a busy screen ends the row. Four quiet draws
    // are random, and the fifth picks a treat.
    const int boredom = std::exchange(gettingbored_, 0);
    if (count_for_speedballoon_ > add_speed_balloon_at && !now.flying) {
        if (const Clip due = firstOf(Speed)) return due;
    } else if (now.quiet && boredom < boredAfter) {
        gettingbored_ = boredom + 1;
    } else if (now.quiet) {
        const BalloonKind treat = anyOf(random_, std::array{Speed, Group, Giant});
        if (const Clip balloon = firstOf(treat)) return balloon;
        // Without a free balloon of that kind, its number serves as a place in the pool: Giant
        // takes the third. A shorter pool yields nothing this time.
        const auto position = std::size_t(treat);
        return position <= freepool_.size() ? freepool_[position - 1] : Clip();
    }
    return anyOf(random_, freepool_);
}

Clip BalloonPool::firstOf(BalloonKind kind) const {
    const auto found = std::ranges::find(freepool_, kind, kindOf);
    return found == freepool_.end() ? Clip() : *found;
}

} // namespace wt::christmas
