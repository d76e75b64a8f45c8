/*
 * Plays learning games in which a strip stops at one panel after another. For a lap it finds the
 * panel nearest the middle of the screen, solves it, waits for the completion event and then for
 * the character to come to rest on frame 1. The kind of a panel is told by its children's names,
 * and each kind has its own way of tapping, dragging or stroking. Panels are solved by name, and a
 * name that comes twice stops the tour.
 */
#include "drive/tours/LearningTour.h"

#include "drive/tours/AdventureTour.h"
#include "drive/tours/Items.h"

namespace wt::drive {
namespace {

Point middle(const Clip& clip) { return clip.stageBounds().centre(); }

/// Tells the kind of a panel by the names of its children.
class Pupil {
public:
    Pupil(Visit& visit, const Clip& panel) : visit_(visit), driver_(visit.driver), panel_(panel) {}

    // The order of the tests matters. A panel with "Target" also has things named o1, o2 and so
    // on, and would otherwise be taken for one where each has its own target.
    void solve() {
        if (part("Target")) return collect();
        if (part("o1_1")) return sortTrash();
        if (part("o1")) return series("o", [&](int n) { driver_.drag(part("o", n), part("o", n, "Target")); });
        if (part("obj1_a")) return matchCards();
        if (part("btn1")) return joinDots();
        if (part("_source")) return scrub();
        if (part("bub1")) return driver_.wait(3s), series("bub", [&](int n) { driver_.tap(part("bub", n)); });
        if (part("right_btn")) return halfWay(), driver_.tap(part("right_btn"));
        // The picture is to show a panel partly done. With a second set it is taken once that set
        // is visible, before its tap; with only one it must come before the first tap.
        if (!part("right2")) halfWay();
        series(
            "right",
            [&](int n) {
                // A later set may exist before it can be seen, so its being there is not enough
                // for a tap.
                driver_.await("the next set", [&] { return part("right", n).visible(); });
                if (n == 2) halfWay();
                driver_.tap(part("right", n));
            },
            0);
    }

private:
    Clip part(std::string_view name) const { return panel_.child(name); }
    Clip part(std::string_view prefix, int number, std::string_view suffix = {}) const {
        return part(numbered(prefix, number, suffix));
    }
    void halfWay() const { visit_.picture("playing"); }
    void series(std::string_view prefix, const std::function<void(int)>& move, int pictureAfter = 1) const {
        // Numbering starts at 1 and ends at the first gap: with parts 1, 2 and 4 the last is not
        // reached.
        for (int n = 1; part(prefix, n); ++n) {
            move(n);
            if (n == pictureAfter) halfWay();
        }
    }

    void collect() {
        halfWay();
        for (int n = 1; n <= 5; ++n) {
            driver_.drag(part("o", n), part("Target"));
            // The button with the number of the thing just dragged tells that enough are in. If
            // btn3 shows after o3, then o4 and o5 stay where they are.
            if (part("btn", n).visible()) return;
        }
    }
    void sortTrash() {
        // For group 1 the prefix is "o1_", so the things are o1_1, o1_2 and on, and all go to
        // o1Target. The last argument turns into 1 or 0, which gives a picture in the first group
        // only.
        for (const int group : {1, 2})
            series(
                numbered("o", group, "_"),
                [&](int n) { driver_.drag(part(numbered("o", group, "_"), n), part("o", group, "Target")); },
                group == 1);
    }
    void matchCards() {
        for (int pair = 1; part("obj", pair, "_a"); ++pair) {
            for (const char* card : {"_a", "_b"}) driver_.tap(part("obj", pair, card));
            if (pair == 1) halfWay();
            // The next pair waits until this one has left the panel.
            driver_.await("the pair to go", [&] { return !part("obj", pair, "_a").visible(); });
        }
    }
    void joinDots() {
        series(
            "btn",
            [&](int n) {
                // The first dot has no line to it. The picture after dot 4 thus shows three lines
                // drawn.
                if (n > 1) driver_.stroke({middle(part("btn", n - 1)), middle(part("btn", n))});
            },
            4);
    }
    void scrub() {
        series("_target", [&](int n) {
            // A target that is fully transparent needs no scrubbing.
            if (part("_target", n).alpha() <= 0) return;
            std::vector way{middle(part("_source"))};
            // After the source the way stays at the target, its points switching between 0 and 8
            // to the side, so that the stroke keeps moving over it.
            for (int k = 0; k < 70; ++k) way.push_back(middle(part("_target", n)) + Point{k % 2 * 8.0, 0});
            driver_.stroke(way);
        });
    }

    Visit& visit_;
    Driver& driver_;
    Clip panel_;
};

// The panels are siblings of the character, told from the other siblings by their names.
std::vector<Clip> panelsOf(const Driver& driver) {
    auto panels = driver.find("character").parent().children();
    std::erase_if(panels, [](const Clip& clip) { return !clip.name().starts_with("activity"); });
    return panels;
}

void openTitle(Driver& driver, const std::string& game) {
    openFromMenu(driver, game);
    driver.awaitClip("homeScreen");
}

void playOneLap(Visit& visit, const std::string& game) {
    Driver& driver = visit.driver;
    visit.has = adventure::gamePanels(driver, game);
    driver.tap(driver.find("homeScreen"));
    for (std::size_t left = *visit.has; left > 0; --left) {
        const Clip panel = awaitLearningPanel(driver);
        solveLearningPanel(visit, panel);
        driver.awaitEvent("Game Level Complete");
        if (!visit.solved.insert(panel.name()).second) throw Stuck(panel.name() + " came twice in a lap");
        driver.await("the walk", [&] { return driver.find("character").frame() == 1; });
    }
}

} // namespace

void openLearningStrip(Driver& driver, const std::string& game) {
    openTitle(driver, game);
    driver.tap(driver.find("homeScreen"));
}

// With the screen's centre at 500, panels whose borders are centred at 480 and 1400 lie 20 and 900
// away, and the first is given. There must be at least one panel, as the minimum of an empty range
// is undefined.
Clip awaitLearningPanel(Driver& driver) {
    driver.awaitClip("btnMove");
    const auto offCentre = [&](const Clip& panel) {
        return std::abs(middle(panel.child("frameBorder")).x - driver.screen().centre().x);
    };
    return std::ranges::min(panelsOf(driver), {}, offCentre);
}

void solveLearningPanel(Visit& visit, const Clip& panel) { Pupil(visit, panel).solve(); }

Items learningTour(const Driver&) {
    Items items;
    // The closures outlive the loop, so each holds its own copy of the name.
    for (const std::string game : {"DuvoruVuvir", "ZuzorirOzerevu"})
        items.push_back({"game/" + game, [game](Driver& driver) { openTitle(driver, game); },
                         [game](Visit& visit) { playOneLap(visit, game); }});
    return items;
}

} // namespace wt::drive
