/*
 * Plays with one item at random for a set time and reports what went wrong, if anything. monkey
 * takes a census of the resting panel, opens the item, lets the Toddler act, then returns to the
 * panel and compares a second census with the first. The seed decides the item, the gestures and
 * the faults, so a run can be repeated. Both censuses must be taken by the same route, or their
 * counts could not be compared.
 */
#include "drive/Monkey.h"

#include "drive/Tour.h"
#include "kit/Chance.h"
#include "packs/App.h"
#include "platform/Platform.h"
#include "server/SiteServer.h"

namespace wt::drive {
namespace {

class Toddler {
public:
    // The app gets the plain seed, so this one is changed to give the gestures a different start:
    // seed 1 becomes 7920.
    Toddler(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed * 7919 + 1) {}

    Random& random() { return random_; }

    /// `mayQuit` allows what ends the app by its own rules.
    void doSomething(bool mayQuit) {
        // One roll picks the act, and each share is the gap between two limits: 45% taps, 27%
        // drags, 8% slaps, 13% waits, and 7% for the rest together.
        const double roll = random_.next();
        if (roll < 0.45)
            tap(somewhere());
        else if (roll < 0.72)
            dragAbout();
        else if (roll < 0.80)
            slap();
        else if (roll < 0.93)
            driver_.wait(Millis(random_.between(0, 3000)));
        else if (roll < 0.945)
            tapCorner();
        else if (roll < 0.96)
            driver_.key(random_.next() < 0.5 && driver_.scene() != scenes::menuLoad ? DeviceKey::Back
                                                                                    : DeviceKey::Other);
        else if (roll < 0.97)
            driver_.type("ab1 &\b\n");
        else if (roll < 0.98)
            background(mayQuit);
        else
            driver_.platform().draw();
        pause();
    }

private:
    /// Often no time at all, so that things happen within one frame.
    void pause() { driver_.wait(Millis(random_.next() < 0.3 ? 0 : random_.between(0, 250))); }

    Point anywhere() {
        return {random_.between(0, driver_.screen().width), random_.between(0, driver_.screen().height)};
    }

    /// Mostly on something that has a name, as those are what the rules are about.
    Point somewhere() {
        const auto things = driver_.findAll([this](const Clip& clip) {
            return clip.isClip() && !clip.name().starts_with("instance") &&
                   driver_.screen().contains(clip.stageBounds().centre());
        });
        // The test for an empty list comes first, so that anyOf has something to pick from.
        return things.empty() || random_.next() < 0.25 ? anywhere() : anyOf(random_, things).stageBounds().centre();
    }

    void tap(Point at) {
        for (int times = random_.next() < 0.2 ? 3 : 1; times > 0; --times) {
            driver_.press(at);
            if (random_.next() < 0.5) pause();
            driver_.release(at);
        }
    }

    /// Home, skip and pause live in the corners.
    void tapCorner() {
        // The inset is 7.5% of the height on every side: 54 pixels on a screen of 1280 by 720,
        // where the top left tap lands on (54, 54).
        const Rect inset = driver_.screen().grown(-0.075 * driver_.screen().height);
        tap({random_.next() < 0.4 ? inset.x : inset.right(), random_.next() < 0.5 ? inset.y : inset.bottom()});
    }

    void dragAbout() {
        const Point from = somewhere(), to = random_.next() < 0.05 ? Point{-20, -20} : somewhere();
        driver_.press(from);
        const int steps = getRandom(random_, 1, 10);
        for (int step = 1; step <= steps; ++step) {
            driver_.move(from + (to - from) * (double(step) / steps));
            driver_.wait(Millis(random_.between(0, 60)));
        }
        // One roll serves both tests: 5% hold still before letting go, and the top 10% do not let
        // go at all.
        const double roll = random_.next();
        if (roll < 0.05) driver_.wait(Millis(random_.between(0, 6000)));
        if (roll < 0.9) driver_.release(to); // otherwise the next press ends it
    }

    void slap() {
        std::vector<Point> fingers(std::size_t(getRandom(random_, 2, 4)));
        // Fingers count from 1, as taps and drags use finger 0, which may still be down from an
        // unfinished drag.
        for (int i = 0; i < int(fingers.size()); ++i) driver_.press(fingers[i] = somewhere(), i + 1);
        pause();
        for (int i = 0; i < int(fingers.size()); ++i)
            if (random_.next() < 0.4) driver_.move(fingers[i] = somewhere(), i + 1);
        for (int i = int(fingers.size()); i-- > 0;) driver_.release(fingers[i], i + 1);
    }

    void background(bool mayQuit) {
        // In any idle mode but Normal, the app is sent to the background only when it may quit.
        if (!mayQuit && driver_.platform().device.idleMode() != IdleMode::Normal) return;
        driver_.deactivate();
        pause();
        driver_.activate();
    }

    Driver& driver_;
    Random random_;
};

/// On the first category of a panel at rest, when stray sounds have had time to end.
Platform::Census settledCensus(Driver& driver) {
    returnToMainPanel(driver);
    // The panel may have been left on another category, whose objects would upset the comparison.
    if (driver.app().nav.numCurr != 0) {
        driver.key(DeviceKey::Back);
        driver.tick(2);
        returnToMainPanel(driver);
    }
    driver.tap(Point{2, 2}); // ends a drag that was released over something else
    driver.wait(30s);
    return driver.platform().census();
}

std::optional<std::string> growth(const Platform::Census& before, const Platform::Census& after) {
    using Census = Platform::Census;
    constexpr std::pair<const char*, int Census::*> counts[] = {{"objects", &Census::objects},
                                                                {"listeners", &Census::listeners},
                                                                {"timers", &Census::timers},
                                                                {"tweens", &Census::tweens},
                                                                {"channels", &Census::channels}};
    // Reports the first count that rose, such as "timers grew from 3 to 5". Counts that fell are
    // no problem.
    for (const auto& [name, count] : counts)
        if (after.*count > before.*count)
            return fmt::format("{} grew from {} to {}", name, before.*count, after.*count);
    return std::nullopt;
}

} // namespace

std::optional<std::string> monkey(const Options& options, Millis duration, std::string_view only) {
    Driver driver(options);
    Toddler toddler(driver, options.seed);
    const auto items = tourItems(driver, only);
    if (items.empty()) throw std::runtime_error(fmt::format("no item begins with \"{}\"", only));
    const Item item = anyOf(toddler.random(), items);
    std::optional<std::string> problem;
    try {
        awaitMainPanel(driver);
        const auto before = settledCensus(driver);
        item.open(driver);
        // The faults start after the first opening, which therefore has working sound files and
        // server. Seed 8 leaves remainder 3 and withholds sound files, seed 9 leaves 4 and makes
        // the server fail; remainders 0 to 2 have neither.
        driver.platform().sound.withholdFiles = options.seed % 5 == 3;
        if (driver.server()) driver.server()->setFailing(options.seed % 5 == 4);

        for (const Millis end = driver.now() + duration; driver.now() < end && !driver.quit();) {
            // Quitting is allowed in the last twentieth of the time: the last 30 seconds of 10
            // minutes.
            toddler.doSomething(end - driver.now() < duration / 20);
            // Back on the panel, the item is opened again in about 30% of the rounds; otherwise
            // the toddler plays on there.
            if (!onMainPanel(driver) || toddler.random().next() > 0.3) continue;
            try {
                item.open(driver);
            } catch (const Stuck&) { // a finger is still down, or the server is failing
            }
        }
        // Lifts finger 0 if a drag left it down, so that the way back starts without a held
        // pointer.
        driver.release({-1, -1});
        // An app that has quit ignores input and time, so it cannot be brought to rest for a
        // census.
        if (!driver.quit()) problem = growth(before, settledCensus(driver));
        if (!driver.quit() && driver.platform().frameRate() != normalFrameRate)
            problem = "the frame loop is still frozen";
    } catch (const Stuck& stuck) {
        problem = stuck.what();
    }
    return problem ? std::optional(item.name + ": " + *problem) : std::nullopt;
}

} // namespace wt::drive
