/*
 * Plays the adventure games from the title screen through one lap of panels. `playEveryPanel`
 * takes the number of panels from the art, then for each waits until the strip stands, finds the
 * panel at the centre of the screen and has `solve` play it. `solve` tells the mini-game by the
 * children that the panel holds and runs the matching solver. The solvers depend on the naming of
 * the art, where numbers and suffixes tie a piece to its place. A win counts only once the game
 * itself has reported it.
 */
#include "drive/tours/AdventureTour.h"

#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "kit/Watchers.h"

namespace wt::drive {
namespace adventure {
namespace {

/// The children `prefix`1, `prefix`2 and so on, as far as they go.
std::vector<Clip> row(const Clip& panel, std::string_view prefix, std::string_view suffix = {}) {
    // The size of the list gives the next number: with two clips found it asks for `prefix`3. The
    // first number without a clip ends the row.
    std::vector<Clip> clips;
    while (const Clip clip = panel.child(numbered(prefix, int(clips.size()) + 1, suffix))) clips.push_back(clip);
    return clips;
}

Point middle(const Clip& clip) { return clip.stageBounds().centre(); }

int shownNumber(const Clip& panel, std::string_view prefix) {
    const auto clips = row(panel, prefix);
    // The position in the row is the number: with txt1 and txt2 hidden and txt3 visible, the
    // offset is 2 and the result 3.
    const auto shown = std::ranges::find_if(clips, &Clip::visible);
    if (shown == clips.end()) throw Stuck(panel.name() + " asks for no number");
    return int(shown - clips.begin()) + 1;
}

void tapAll(Driver& driver, const std::vector<Clip>& clips) {
    for (const Clip& clip : clips) driver.tap(clip);
}

void jigsaw(Driver& driver, const Clip& panel) {
    // The name leads to the place: o1 is dragged to o1Target, o2 to o2Target.
    for (const Clip& piece : row(panel, "o")) driver.drag(piece, panel.child(piece.name() + "Target"));
}

void dots(Driver& driver, const Clip& panel) {
    std::vector<Point> way;
    std::ranges::transform(row(panel, "btn"), std::back_inserter(way), middle);
    // One unbroken stroke through the middles of the buttons, in the order of their numbers.
    driver.stroke(way);
}

void sorting(Driver& driver, const Clip& panel) {
    // The name of a bin is the prefix of what belongs in it: container2t1 goes into container2.
    for (const Clip& bin : row(panel, "container"))
        for (const Clip& item : row(panel, bin.name() + "t")) driver.drag(item, bin);
}

/// Food or clothes.
void giving(Driver& driver, const Clip& panel) {
    const Clip target = panel.child("_target");
    for (const Clip& item : row(panel, panel.child("_obj1") ? "_obj" : "obj")) {
        // The target must be back on its first frame before the next item is dragged to it.
        driver.await("the end of the chewing", [&] { return target.frame() == 1; });
        driver.drag(item, target);
    }
}

void cards(Driver& driver, const Clip& panel) {
    for (const Clip& card : row(panel, "obj", "_a")) {
        // The part before the underscore names the pair: obj1_a is tapped, then obj1_b. The next
        // pair waits until this card is hidden.
        tapAll(driver, {card, panel.child(split(card.name(), "_").front() + "_b")});
        driver.await("the pair to go", [&] { return !card.visible(); });
    }
}

void colouring(Driver& driver, const Clip& panel) {
    auto swatches = panel.children();
    std::erase_if(swatches, [](const Clip& clip) { return !clip.name().starts_with('x'); });
    // The swatches are used in turn and start over when there are more regions than colours: with
    // three swatches, the fourth region gets the first again.
    std::size_t next = 0;
    for (const Clip& region : row(panel, panel.child("mainObj") ? "mainObj/ccontent/obj" : "obj"))
        tapAll(driver, {swatches[next++ % swatches.size()], region});
}

void progress(Driver& driver, const Clip& panel) {
    for (const Clip& story : panel.child("obj1") ? row(panel, "obj") : std::vector{panel.child("finalAnimation")}) {
        // Each tap sets off a step of the animation, which must stop before the next tap. Ten taps
        // are the limit, so a story that never reaches its last frame cannot hold up the tour;
        // `solve` then finds the win absent.
        for (int taps = 0; taps < 10 && !story.onLastFrame(); ++taps) {
            driver.tap(story);
            driver.await("the end of a step", [&] { return !story.playing(); });
        }
    }
}

/// Holds the tool and wiggles it on each target until that is gone.
void rub(Driver& driver, const Clip& tool, const std::vector<Clip>& targets) {
    const auto grip = driver.touchPoint(tool);
    if (!grip) throw Stuck("cannot pick up " + tool.name());
    driver.press(*grip);
    for (const Clip& target : targets) {
        // The pointer swings between the middle of the target and 10 to its right, with a tick
        // after each move so that the game sees both places. After 200 moves it goes on to the
        // next target regardless. The tool stays pressed throughout.
        for (int move = 0; move < 200 && target.visible() && target.alpha() > 0; ++move) {
            driver.move(middle(target) + Point{move % 2 * 10.0, 0});
            driver.tick();
        }
    }
    // `back` needs at least one target.
    driver.release(middle(targets.back()));
}

void greaterNumber(Driver& driver, const Clip& panel) {
    // The frame of the first board is compared with the number asked for: with txt2 visible and
    // that board on frame 2, o1Complete is tapped, and otherwise o2Complete.
    const bool first = panel.child("o1Complete/o1/board").frame() == shownNumber(panel, "txt");
    driver.tap(panel.child(first ? "o1Complete" : "o2Complete"));
}

using Solver = void (*)(Driver&, const Clip&);
/// By a child that tells the mini-game from those further down.
constexpr std::pair<const char*, Solver> solvers[] = {
    {"o1Target", jigsaw},
    {"btn1", dots},
    {"container1", sorting},
    {"_target", giving},
    {"obj1_a", cards},
    {"xF8485E", colouring},
    {"o1Complete", greaterNumber},
    {"_source", [](Driver& d, const Clip& panel) { rub(d, panel.child("_source"), row(panel, "_target")); }},
    {"zapper", [](Driver& d, const Clip& panel) { rub(d, panel.child("zapper"), row(panel, "zap")); }},
    {"odd", [](Driver& d, const Clip& panel) { d.tap(panel.child("odd")); }},
    {"mole1", [](Driver& d, const Clip& panel) { tapAll(d, row(panel, "mole")); }},
    {"whack1", [](Driver& d, const Clip& panel) { tapAll(d, row(panel, "whack")); }},
    {"right1", [](Driver& d, const Clip& panel) { tapAll(d, row(panel, "right")); }},
    {"house1", [](Driver& d, const Clip& panel) { d.tap(panel.child(numbered("o", shownNumber(panel, "house")))); }},
    {"txt1", [](Driver& d, const Clip& panel) { d.tap(panel.child(numbered("obj", shownNumber(panel, "txt")))); }},
    {"obj1", progress},
    {"finalAnimation", progress},
};

Clip titleScreen(Driver& driver) {
    Clip title;
    // The assignments inside the condition keep whichever of the two clips turned up, so it need
    // not be looked up again.
    driver.await("the title screen",
                 [&] { return (title = driver.find("homeScreen")) || (title = driver.find("homeBg")); });
    return title;
}

void playEveryPanel(Visit& visit, const std::string& game) {
    // The count is stored before the first tap, so the report has it even if the play gets stuck.
    visit.has = gamePanels(visit.driver, game);
    const std::size_t panels = *visit.has;
    setOff(visit.driver);
    visit.driver.tick(30);
    visit.picture("on the way");
    for (std::size_t i = 0; i < panels; ++i) {
        const Clip panel = awaitPanel(visit.driver);
        visit.picture(panel.name());
        solve(visit.driver, panel);
        visit.picture(panel.name() + " won");
        // Inserting a name twice means that the strip came round early or did not move on.
        if (!visit.solved.insert(panel.name()).second) throw Stuck(panel.name() + " came twice in a lap");
    }
    // The strip must come to stand at a panel once more after the last win.
    awaitPanel(visit.driver);
}

} // namespace

void setOff(Driver& driver) { driver.tap(titleScreen(driver)); }

std::size_t gamePanels(const Driver& driver, const std::string& game) {
    // The strip sets off from activity0, which holds no game.
    return placedNames(*itemArt(driver, game), "activity[1-9][0-9]*").size();
}

Clip awaitPanel(Driver& driver) {
    // The move button shares its parent with the panels. Several may be in the strip at once, and
    // the one under the centre of the screen is the current one.
    for (const Clip& panel : childrenNamed(driver.awaitClip("btnMove").parent(), "activity"))
        if (panel.stageBounds().contains(driver.screen().centre())) return panel;
    throw Stuck("the strip stands between panels");
}

void solve(Driver& driver, const Clip& panel) {
    // The first match wins, so the order of the table matters: a panel with both `_target` and
    // `obj1` is a giving game, because plain `obj1` stands near the end.
    const auto solver =
        std::ranges::find_if(solvers, [&](const auto& entry) { return bool(panel.child(entry.first)); });
    if (solver == std::end(solvers)) throw Stuck("no way to play " + panel.name());
    const auto wins = [&] { return std::ranges::count(driver.events, "Game Level Complete", &Driver::Event::name); };
    // Counted before the solver runs, since the win may be reported while it is still playing. The
    // events pile up over the panels, so the test is for one more than before, not for one.
    const auto before = wins();
    solver->second(driver, panel);
    driver.await("the end of " + panel.name(), [&] { return wins() == before + 1; });
}

} // namespace adventure

Items adventureTour(const Driver&) {
    Items items;
    for (const std::string game : {"DadevEvozezured", "Space", "ZorirUzev"}) {
        // The lambdas hold their own copy of the name, as they are called long after the loop has
        // ended.
        items.push_back({"game/" + game,
                         [game](Driver& driver) {
                             openFromMenu(driver, game);
                             adventure::titleScreen(driver);
                         },
                         [game](Visit& visit) { adventure::playEveryPanel(visit, game); }});
    }
    return items;
}

} // namespace wt::drive
