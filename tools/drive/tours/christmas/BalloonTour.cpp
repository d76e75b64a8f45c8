/*
 * Plays the balloon game until each listed power has been set off once. `awaitBalloon` lets
 * balloons pass until a wanted one can be tapped, and `burstRisen` then bursts the balloons which
 * that power sends up. The round checks the sounds played since the tap, takes its pictures and
 * strikes the power off the list, so balloons with a used power are passed over from then on.
 */
#include "drive/tours/christmas/BalloonTour.h"

namespace wt::drive::christmas {
namespace {

/// Those that the pointer can reach and whose middle is on the screen, without the burst animations.
std::vector<Clip> inReach(const Driver& driver, std::string_view prefix) {
    auto balloons = shownClips(driver, prefix);
    // A tap needs a clip whose middle is on the screen and which has a point to touch. The clip
    // called exactly "many" is left out, though the prefix "many" would find it.
    std::erase_if(balloons, [&](const Clip& clip) {
        return contains(clip.name(), "burst") || clip.name() == "many" ||
               !driver.screen().contains(clip.stageBounds().centre()) || !driver.touchPoint(clip);
    });
    return balloons;
}

} // namespace

Clip awaitBalloon(Driver& driver, const std::function<bool(const std::string&)>& wanted) {
    Clip found;
    const auto look = [&] {
        // A later match replaces an earlier one, and as the clips come bottom first, the topmost
        // wins. The right edge must be inside the screen, which keeps out balloons still coming in
        // on that side.
        for (const Clip& balloon : inReach(driver, "balloon"))
            if (wanted(balloon.name()) && balloon.stageBounds().right() < driver.screen().width) found = balloon;
        return bool(found);
    };
    driver.await("the balloon", look, 1800s);
    return found;
}

void burstRisen(Visit& visit, const std::string& prefix, int count) {
    Driver& driver = visit.driver;
    // With a count of 0 nothing is awaited or tapped, which suits the powers that send up no
    // balloons and leave `prefix` empty.
    for (int n = 0; n < count; ++n) {
        driver.await(
            "a balloon of " + prefix, [&] { return !inReach(driver, prefix).empty(); }, 5s);
        if (n == 0) {
            driver.tick(12);
            visit.picture(prefix);
        }
        // Searches again for each tap, because the balloons move and the last one tapped may be
        // gone.
        driver.tap(inReach(driver, prefix).front());
    }
}

void playBalloonAdventure(Visit& visit) {
    struct Power {
        std::string tag, sound;
        std::string risen = {};
        int count = 0;
    };
    std::vector<Power> powers = {{"spl1", "hohoho new"},
                                 {"spl2", "Cheerkids2", "awsm", 4},
                                 {"spl3", "BalloonBurst8", "big", 1},
                                 {"spl4", "Cheerkids2", "many", 15},
                                 {"spl5", "WhistleDouble4"},
                                 {"spl6", "SfxWindChime1"}};
    Driver& driver = visit.driver;
    // A set, because several balloons may carry the same power: "balloon1spl2" and "balloon3spl2"
    // both give "spl2" and count once.
    std::set<std::string> tags;
    for (const std::string& name : placedNames(*itemArt(driver, "SantasBalloonAdventure"), "balloon[0-9]+spl[0-9]+"))
        tags.insert(name.substr(name.find("spl")));
    visit.has = tags.size();
    // Begins with a plain balloon, one without a power.
    driver.tap(awaitBalloon(driver, [](const std::string& name) { return !contains(name, "spl"); }));
    while (!powers.empty()) {
        const auto powerOf = [&](const std::string& name) {
            return std::ranges::find_if(powers, [&](const Power& power) { return name.ends_with(power.tag); });
        };
        const Clip balloon =
            awaitBalloon(driver, [&](const std::string& name) { return powerOf(name) != powers.end(); });
        const auto power = powerOf(balloon.name());
        visit.picture(power->tag);
        // Remembers how many sounds there were, so that one heard earlier cannot pass for the
        // sound of this power.
        const std::size_t heardBefore = driver.sounds.size();
        driver.tap(balloon);
        burstRisen(visit, power->risen, power->count);
        if (std::none_of(driver.sounds.begin() + std::ptrdiff_t(heardBefore), driver.sounds.end(),
                         [&](const auto& sound) { return contains(sound.path, power->sound); }))
            throw Stuck(balloon.name() + " did not lead to " + power->sound);
        driver.tick(power->count > 1 ? 26 : 4);
        visit.picture(power->tag + " burst");
        visit.solved.insert(power->tag);
        // Ends the use of `power`, which points into this vector, so the erasing has to stay last
        // in the loop.
        powers.erase(power);
    }
}

} // namespace wt::drive::christmas
