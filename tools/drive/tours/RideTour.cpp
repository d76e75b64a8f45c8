/*
 * Rides round a track of panels and wins each one where the ride stops. It does not ask what kind
 * a panel is: dragging, stroking and tapping are all tried in turn, and each acts only on parts
 * whose names it knows. The count of success events before and after shows whether the panel was
 * won exactly once. The lap is over when the ride stops at a panel that is already solved.
 */
#include "drive/tours/RideTour.h"

#include "drive/Menu.h"
#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "platform/core/Strings.h"

namespace wt::drive {
namespace {

std::vector<Clip> partsOf(const Clip& panel, std::string_view prefix) {
    auto parts = panel.children();
    std::erase_if(parts, [prefix](const Clip& part) { return !part.name().starts_with(prefix); });
    return parts;
}

/// The ways to win. Each does nothing on a panel of another kind.
void drags(Driver& driver, const Clip& panel) {
    // A piece "_drag1" goes to "target_drag1".
    for (const Clip& piece : partsOf(panel, "_drag")) driver.drag(piece, panel.child("target" + piece.name()));
    // The last part of the name is the goal: "drag_2_box" goes to "box". Pieces with a leading
    // underscore do not start with this prefix and are not dragged twice.
    for (const Clip& thing : partsOf(panel, "drag")) driver.drag(thing, panel.child(split(thing.name(), "_").back()));
    for (const Clip& food : partsOf(panel, "food")) {
        // The animal takes food on frame 1, so each further piece waits until it is back there.
        driver.await("a hungry animal", [&] { return panel.child("animal").frame() == 1; });
        driver.drag(food, panel.child("animal"));
    }
}

void strokes(Driver& driver, const Clip& panel) {
    std::vector<Point> dots;
    while (const Clip dot = panel.child(numbered("btn", int(dots.size()) + 1))) dots.push_back(dot.toStage({}));
    // One stroke runs through all dots in the order of their numbers, up to the first number that
    // is missing.
    if (!dots.empty()) driver.stroke(dots);

    for (const Clip& dirt : partsOf(panel, "dirt")) {
        if (dirt.alpha() <= 0) continue;
        std::vector way{panel.child("brush").toStage({})};
        // The points switch between 0 and 12 within the dirt's own space, so that the brush keeps
        // rubbing for the length of the stroke.
        for (int k = 0; k < 210; ++k) way.push_back(dirt.toStage({k % 2 * 12.0, 0}));
        driver.stroke(way);
    }
}

void taps(Driver& driver, const Clip& panel) {
    for (const Clip& item : partsOf(panel, "right")) driver.tap(item);
    for (const Clip& clip : partsOf(panel, "mcTap"))
        for (int stage = clip.frame(); stage < clip.frameCount(); ++stage) driver.tap(clip);
    for (const Clip& card : partsOf(panel, "tap")) {
        const Clip partner = panel.child(card.name() + "_2");
        // The second card of a pair starts with "tap" as well, but has no partner of its own: for
        // "tap1_2" there is no "tap1_2_2".
        if (!partner) continue;
        driver.tap(card);
        driver.tap(partner);
    }
    const auto swatches = partsOf(panel, "pallette_");
    for (std::size_t k = 0; const Clip& region : partsOf(panel, "color")) {
        // The swatches are used in rotation: with three of them, the fourth region gets the first
        // colour again.
        driver.tap(swatches.at(k++ % swatches.size()));
        driver.tap(region);
    }
    const auto moles = partsOf(panel, "mole");
    const auto isUp = [](const Clip& mole) { return mole.visible() && mole.frame() > 10; };
    // As many taps as there are moles, each on whichever is up at that moment, not on each mole in
    // turn.
    for (std::size_t k = 0; k < moles.size(); ++k) {
        driver.await("a mole", [&] { return std::ranges::any_of(moles, isUp); });
        driver.tap(*std::ranges::find_if(moles, isUp));
    }
}

void ride(Visit& visit, const std::string& game) {
    Driver& driver = visit.driver;
    visit.has = placedNames(*itemArt(driver, game), "letter_.+").size();
    driver.tap(driver.find("homeScreen"));
    // The condition waits for the next stop and stores it before looking up its name. Solving adds
    // that name to the set, which is what lets the loop end after a full lap.
    for (Clip panel; !visit.solved.contains((panel = awaitRideStop(driver)).name());) solveRidePanel(visit, panel);
    if (std::ranges::count(driver.events, "Game Complete", &Driver::Event::name) == 0)
        throw Stuck("the lap did not end");
}

} // namespace

Clip awaitRideStop(Driver& driver) {
    const Clip root = driver.awaitClip("btnMove").parent();
    // The panel at the stop has its x between minus the screen's height and 0: with a height of
    // 768, -300 fits, while 0 and -800 do not.
    for (const Clip& panel : partsOf(root, "letter_"))
        if (panel.x() < 0 && panel.x() > -driver.screen().height) return panel;
    throw Stuck("the ride stands at no panel");
}

void solveRidePanel(Visit& visit, const Clip& panel) {
    Driver& driver = visit.driver;
    const auto successes = [&] {
        return std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name);
    };
    // Events of earlier panels stay in the list, so the difference is what counts.
    const auto before = successes();
    driver.tick(12);
    visit.picture(panel.name());
    for (const auto play : {drags, strokes, taps}) play(driver, panel);
    if (successes() != before + 1) throw Stuck(panel.name() + " was not won exactly once");
    visit.solved.insert(panel.name());
    driver.tick(20);
    visit.picture(panel.name() + "-solved");
}

Items rideTour(const Driver&) {
    Items items;
    for (const std::string game : {"RerodazuRodi", "DudizUzad"}) {
        const auto open = [game](Driver& driver) {
            openFromMenu(driver, game);
            driver.awaitClip("homeScreen");
        };
        items.push_back({"game/" + game, open, [game](Visit& visit) { ride(visit, game); }});
    }
    return items;
}

} // namespace wt::drive
