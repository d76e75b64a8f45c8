/*
 * Rides the sledge through its whole trip: boarding, a meal, a change of riders, and then every
 * gag of three kinds. Boarding must come first, since the later steps find the sledge or drive it
 * through the go button that appears then. Each of those steps drives until a fitting egg is in
 * reach, hatches it, and uses what comes out on a rider. Progress is kept as names in the visit's
 * solved set, and a step that gets no result throws.
 */
#include "drive/tours/christmas/SledgeTour.h"

namespace wt::drive::christmas {
namespace {

/// The outer one: the sledge has a child of its own name.
Clip sledgeOf(const Driver& driver) { return driver.find("btnGo").parent().child("train"); }

void awaitAction(Driver& driver, const Clip& character, const std::string& action) {
    driver.await(
        character.name() + " to show " + action, [&] { return actionOf(character) == action; }, 4s);
}

/// A bystander takes the back seat, gives it up again, and is left hanging in the air.
void changePlaces(Visit& visit) {
    Driver& driver = visit.driver;
    // The riders are read after the drive, because the declarations run from left to right. The
    // last one has the back seat.
    const Clip bystander = driveToEgg(driver, "char"), rider = sledgeRiders(driver).back();
    visit.picture("character egg");
    hatchEgg(driver, bystander);
    driver.stroke({*driver.touchPoint(bystander), rider.position()});
    if (sledgeRiders(driver).back() != bystander) throw Stuck("the bystander did not take the seat");
    visit.picture("new rider");
    // The rider has lost the seat by now, so dropping the bystander on him swaps the two back.
    driver.drag(bystander, rider);
    if (sledgeRiders(driver).back() != rider) throw Stuck("the riders did not change back");
    driver.drag(bystander, {driver.screen().width * 0.85, driver.screen().height * 0.45});
    if (bystander.label() != "parafloat") throw Stuck("the bystander does not float");
    visit.picture("floating");
    visit.solved.insert("character");
}

void feedRider(Visit& visit) {
    Driver& driver = visit.driver;
    const Clip food = driveToEgg(driver, "food"), rider = sledgeRiders(driver).front();
    hatchEgg(driver, food);
    visit.picture("food");
    driver.drag(food, rider.child("eat"));
    awaitAction(driver, rider, "eating");
    visit.picture("eating");
    driver.await("the food to be eaten", [&] { return !food.visible(); });
    visit.solved.insert("food");
}

void setOffGags(Visit& visit, const std::string& prefix, std::size_t count, const std::string& reaction) {
    Driver& driver = visit.driver;
    const Clip rider = sledgeRiders(driver).front();
    // The goal builds on what is already solved: with 3 entries before and 4 gags to find, the
    // loop ends at 7. A gag that comes again adds no entry but still costs a try.
    const std::size_t goal = visit.solved.size() + count;
    for (int tries = 0; visit.solved.size() < goal; ++tries) {
        if (tries == 60) throw Stuck("not every " + prefix + " comes");
        const Clip gag = driveToEgg(driver, prefix);
        if (tries < 2) visit.picture(prefix + " egg");
        hatchEgg(driver, gag);
        driver.tap(gag);
        awaitAction(driver, rider, reaction);
        driver.tick(6);
        if (visit.solved.insert(gag.name()).second) visit.picture(gag.name());
        // The rider must be at rest again, or the next gag could be credited with this reaction.
        awaitAction(driver, rider, "idle");
    }
}

} // namespace

std::string actionOf(const Clip& character) { return character.child("char1").label(); }

// Does nothing when the object is already out of its egg. It allows five taps, with 12 ticks after
// each for the label to change.
void hatchEgg(Driver& driver, const Clip& object) {
    for (int taps = 0; object.label() == "egg"; ++taps) {
        if (taps == 5) throw Stuck(object.name() + " does not hatch");
        driver.tap(object.child("egg"));
        driver.tick(12);
    }
}

void boardSledge(Visit& visit) {
    Driver& driver = visit.driver;
    const Clip train = driver.awaitClip("train");
    visit.picture("sledge egg");
    hatchEgg(driver, train);
    driver.awaitClip("btnGo");
    visit.picture("ready");
    visit.solved.insert("sledge");
}

std::vector<Clip> sledgeRiders(const Driver& driver) {
    const Clip train = sledgeOf(driver);
    std::vector<Clip> riders = shownClips(driver, "char");
    // Bystanders are shown under the same prefix. A rider shares the sledge's parent and does not
    // come after it in child order.
    std::erase_if(riders,
                  [&](const Clip& clip) { return clip.parent() != train.parent() || clip.index() > train.index(); });
    // The sledge faces right, so the largest x is the front seat: riders at 300 and 420 come out
    // as 420, 300.
    std::ranges::sort(riders, std::greater(), &Clip::x);
    return riders;
}

// Looks before it drives, so an egg already in reach is returned without a hop. In reach means
// between 12% and 88% of the width, 120 to 880 on a screen 1000 wide, and with a point that can be
// touched.
Clip driveToEgg(Driver& driver, std::string_view prefix) {
    const Clip button = driver.find("btnGo");
    const Rect screen = driver.screen();
    for (int hop = 0; hop < 200; ++hop) {
        for (const Clip& object : shownClips(driver, prefix))
            if (object.label() == "egg" && std::abs(object.x() / screen.width - 0.5) < 0.38 &&
                driver.touchPoint(object))
                return object;
        driver.tap(button);
        driver.tick(34);
    }
    throw Stuck("no egg of " + std::string(prefix) + " comes by");
}

void playSledgeTrip(Visit& visit) {
    const auto count = [&](std::string_view kind) {
        return countInArt(visit.driver, "ChompingChristmasTrip", std::string(kind) + "[0-9]+");
    };
    const std::size_t snowMen = count("snowMan"), music = count("music"), surprises = count("awwObj");
    // The sledge, a meal, a change of places and every gag.
    visit.has = 3 + snowMen + music + surprises;
    boardSledge(visit);
    feedRider(visit);
    changePlaces(visit);
    setOffGags(visit, "snowMan", snowMen, "chakram");
    setOffGags(visit, "music", music, "dance");
    setOffGags(visit, "awwObj", surprises, "surprise");
}

} // namespace wt::drive::christmas
