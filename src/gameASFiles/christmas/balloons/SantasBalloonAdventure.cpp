/*
 * Runs a walk through scrolling scenery in which balloons drift past and burst when pressed.
 * startPlay sorts the clips by name and starts loop, which moves scenery and balloons and calls
 * balloon_entry after each stretch of way. A balloon goes from pool_ to usedpool_, and returns
 * either when it leaves on the left or, through balloon_exit and burst, when its burst animation
 * is over. ispoweron_ is held from the entry of a balloon that sends up others until that balloon
 * has left or its rising has ended. The character's frame doubles as the state of the walk:
 * walking, cheering or flying.
 */
#include "gameASFiles/christmas/balloons/SantasBalloonAdventure.h"

#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGames.h"

#include <fmt/format.h>

namespace wt::christmas {
namespace {

using enum BalloonKind;

/// As shares of H.
constexpr double balloon_scale = 0.4, balloon_scale_range = 0.18, big_balloon_scale = 1.5, confetti_scale = 0.45;
// The two lanes lie at 0.25 H and, with the gap added, at about 0.39 H.
constexpr double upperLane = 0.25, laneGap = 1.0 / 7;
/// Entries in a walk of W.
constexpr double balloon_entry_frequency = 3;
constexpr int range_for_analytics = 50;
constexpr int boingFrame = 7;

} // namespace

SantasBalloonAdventure::SantasBalloonAdventure(Scope& scope) : ChristmasGame(scope, "SantasBalloonAdventure") {
    scope.onEnd([this] { events_.gameLevelComplete(exitLabel(count_for_analytics_)); });
}

std::string SantasBalloonAdventure::exitLabel(int bursts) {
    // Zero needs its own label: -1 / 50 is 0 in integer division, so it would fall into the range
    // 1 to 50.
    if (bursts == 0) return "Duziviv Adizovevov-0";
    // Ranges start at 1: 50 bursts give 49 / 50 = 0 and "1 to 50", while 51 give 50 and "51 to
    // 100".
    const int before = (bursts - 1) / range_for_analytics * range_for_analytics;
    return fmt::format("SantasBalloonAdventure-{} to {}", before + 1, before + range_for_analytics);
}

bool SantasBalloonAdventure::hasAllClips() const {
    std::vector<std::string> paths = {"character", "confetti", "bg1", "bg2", "bg3"};
    for (const auto& [prefix, count] : {std::pair{"awsm", 12}, {"big", 5}, {"many/many", many_balloons_count}})
        for (int n = 1; n <= count; ++n) paths.insert(paths.end(), {numbered(prefix, n), numbered(prefix, n, "burst")});
    return root_.needAll(paths);
}

void SantasBalloonAdventure::startPlay() {
    // The code below takes these clips and their bursts without tests, so play does not start
    // unless they are there.
    if (!hasAllClips()) return leave();
    character_ = root_.child("character");
    confetti_ = root_.child("confetti");
    many_ = root_.child("many");
    for (const Clip& child : root_.children()) prepare(child);

    character_.moveTo({across(220), down(440)});
    character_.gotoAndStop(walking);
    character_.setPassesInput(true);
    confetti_.moveTo({scope_.W() / 2, scope_.H()});
    confetti_.setPassesInput(true);
    for (const Clip& burst : childrenNamed(many_, "burst")) burst.hide();

    scenery_.tiles = numberedChildren(root_, "bg", 3);
    // Comes after prepare, since the places of the tiles depend on their scaled widths.
    scenery_.layOutFrom(0);
    for (const Clip& tile : scenery_.tiles) tile.setY((scope_.H() - tile.height()) / 2);

    walk_speed_ = normalSpeed_ = across(10);
    point_ = int(scope_.W());
    scope_.everyFrame([this] { loop(); });
}

// The first matching part of the name decides, so the order of the tests matters for names that
// contain several of them.
void SantasBalloonAdventure::prepare(const Clip& child) {
    const std::string name = child.name();
    const bool isBurst = contains(name, "burst");
    const auto putAway = [&](double height) {
        scalingheight(scope_, child, height);
        child.hide();
    };

    if (contains(name, "fadescr")) {
        scalingheight(scope_, child, 1.01);
    } else if (contains(name, "character")) {
        fitHeight(child, down(child.height()));
    } else if (contains(name, "bg")) {
        scalingheight(scope_, child, 1.01);
    } else if (contains(name, "balloon")) {
        putAway(balloon_scale);
        // Bursts are sized and hidden like balloons but stay out of the pool, as does a balloon
        // without a burst, which balloon_entry and balloon_exit could not handle.
        if (isBurst || !burstOf(child)) return;
        pool_.giveBack(child);
        // Only a drifting balloon shows, so no other can be touched.
        scope_.onPress(child, [this, child] { balloon_exit(child); });
    } else if (contains(name, "awsm")) {
        putAway(balloon_scale);
        if (const auto number = toInt(name.substr(4)))
            powerballoons_[*number <= 4 ? 0 : *number <= 8 ? 1 : 2].push_back(child);
    } else if (contains(name, "confetti")) {
        putAway(confetti_scale);
    } else if (contains(name, "big")) {
        putAway(big_balloon_scale);
    } else if (contains(name, "many")) {
        scalingwidth(scope_, child, 0.95);
    }
}

void SantasBalloonAdventure::loop() {
    const double W = scope_.W();
    scenery_.scrollTogether(walk_speed_);
    point_ = int(point_ - walk_speed_);
    // Measures way and not time: with W at 900 and a speed of 10, a balloon is due after 31
    // frames, and at 30 after 11. The count restarts even if none may enter.
    if (point_ < W - W / balloon_entry_frequency) {
        balloon_entry();
        point_ = int(W);
    }

    for (const Clip& balloon : usedpool_) balloon.moveBy({-walk_speed_, 0});
    // Balloons enter in order and move at one speed, so the front one is the first to leave.
    if (const Clip first = usedpool_.empty() ? Clip() : usedpool_.front(); first.x() + first.width() / 2 < 0) {
        first.hide();
        first.gotoAndStop(1);
        std::erase(usedpool_, first);
        pool_.giveBack(first);
        // A power balloon that drifts off unpressed must free the flag, or no other could enter.
        if (startsRising(kindOf(first))) ispoweron_ = false;
    }

    if (character_.frame() == cheering && character_.child("a3").frame() == boingFrame) play("boing/Boing1");
}

void SantasBalloonAdventure::balloon_entry() {
    const Clip balloon = pool_.take({.lowerLane = lowerLane_,
                                     .powerOn = ispoweron_,
                                     .flying = character_.frame() == flying,
                                     .quiet = usedpool_.empty() && !ispoweron_ && character_.frame() == walking});
    if (!balloon) return;
    const BalloonKind kind = kindOf(balloon);
    // Set on entry and not on the press, so that a second power balloon cannot join while this one
    // drifts.
    if (startsRising(kind)) ispoweron_ = true;
    usedpool_.push_back(balloon);

    // At most 0.09 either way, for heights from 0.31 to 0.49 H. Small balloons take the downward
    // side alone, from 0.31 to 0.40 H. The burst gets the same scale, to match its balloon.
    const double change = (scope_.random().next() - 0.5) * balloon_scale_range;
    for (const Clip& clip : {balloon, burstOf(balloon)}) {
        clip.gotoAndStop(1);
        scalingheight(scope_, clip, balloon_scale + (kind == Small ? -std::abs(change) : change));
    }
    balloon.moveTo({scope_.W() + balloon.width() / 2, (upperLane + (lowerLane_ ? laneGap : 0)) * scope_.H()});
    lowerLane_ = !lowerLane_;
    balloon.show();
    balloon.play();
}

void SantasBalloonAdventure::balloon_exit(const Clip& balloon) {
    const BalloonKind kind = kindOf(balloon);
    if (kind == Speed) startSpeedPower();
    if (startsRising(kind)) startRising(balloon);
    std::erase(usedpool_, balloon);
    // The deep burst is that of the risen giant, not of the balloon that calls it.
    burst(
        balloon, kind == Giant ? Ordinary : kind,
        [this] {
            // Read anew on each frame, so the burst keeps pace with the scenery when the speed
            // changes.
            return Point{-walk_speed_, 0};
        },
        [this, balloon] { pool_.giveBack(balloon); });
}

Clip SantasBalloonAdventure::burstOf(const Clip& balloon) {
    const std::string name = balloon.name();
    // "balloon16spl2" leads to "balloon16burst". Without "spl" the search gives npos and the whole
    // name is kept.
    return balloon.parent().need(name.substr(0, name.find("spl")) + "burst");
}

void SantasBalloonAdventure::burst(const Clip& balloon, BalloonKind soundOf, std::function<Point()> step, Action then) {
    balloon.hide();
    if (soundOf == Small)
        play("whistle/WhistleDouble4");
    else
        play(numbered("other sounds/BalloonBurst", soundOf == Giant ? 8 : getRandom(scope_.random(), 2, 7)));
    if (soundOf == Chime) play("Sfx/SfxWindChime1");

    const Clip animation = burstOf(balloon);
    // Both clips have the same parent, so the position carries over unchanged.
    animation.moveTo(balloon.position());
    burstloop(animation, std::move(step), [this, then = std::move(then)] {
        // Counted when the animation ends, so a burst cut off by leaving the game is not in the
        // exit label.
        ++count_for_analytics_;
        if (then) then();
    });
}

// The clip's name is also the name of its job, so clips that burst at the same time need different
// names. step and then are called without a test and must not be empty.
void SantasBalloonAdventure::burstloop(const Clip& animation, std::function<Point()> step, Action then) {
    const std::string id = animation.name();
    animation.show();
    animation.gotoAndPlay(1);
    const auto watch = [this, animation, id, step = std::move(step), then = std::move(then)] {
        animation.moveBy(step());
        if (!animation.onLastFrame()) return;
        // The job is cancelled and the clip put away before then(), which may release the balloon
        // for use again.
        scope_.cancel(id);
        animation.gotoAndStop(1);
        animation.hide();
        then();
    };
    scope_.everyFrame(animation, watch, id);
}

// Flying takes precedence and is ended by the timer of startSpeedPower.
void SantasBalloonAdventure::setGaitUnlessFlying(Gait gait) const {
    if (character_.frame() != flying) character_.gotoAndStop(gait);
}

std::unique_ptr<Game> makeSantasBalloonAdventure(Scope& scope) {
    return std::make_unique<SantasBalloonAdventure>(scope);
}

} // namespace wt::christmas
