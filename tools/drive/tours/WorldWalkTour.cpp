/*
 * Walks a player through three game worlds and wins the mini-game behind each door. An item starts
 * at the game's home screen, enters the world, and then repeats awaitWorld, enterDoor and
 * winMiniGame for each tile. The `games` table leads from a game and a tile to the method of Child
 * that plays what is there. Those methods share helpers for finding, dragging and waiting, and a
 * win is read from the driver's events.
 */
#include "drive/tours/WorldWalkTour.h"

#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"

#include <map>

namespace wt::drive {
namespace {

// Stage coordinates, so that clips with different parents can be compared.
Point middle(const Clip& clip) { return clip.stageBounds().centre(); }

/// The ways to win, one for each kind of mini-game.
class Child {
public:
    // Clearing the events keeps won() from seeing the win of the door before. A Child must
    // therefore be made before its mini-game is played, and a new one for each door.
    explicit Child(Visit& visit) : visit_(visit), driver_(visit.driver) { driver_.events.clear(); }

    bool won() const { return std::ranges::count(driver_.events, "Game Level Complete", &Driver::Event::name) > 0; }

    // Pairs are numbered from 1 without gaps, and the first missing number ends the loop. The
    // picture is taken while both cards are open.
    void cards() {
        for (int pair = 1; find(numbered("obj", pair, "_a")); ++pair) {
            const Clip first = find(numbered("obj", pair, "_a"));
            driver_.tap(first);
            driver_.tap(find(numbered("obj", pair, "_b")));
            halfWay();
            driver_.await("the pair to go", [&] { return !first.visible(); });
        }
    }
    void parts() {
        for (int n = 1; find(numbered("o", n, "Target")); ++n) dragTo(numbered("o", n), numbered("o", n, "Target"));
    }
    void dots() {
        // Each stroke joins a dot to the one after it, so five dots take four strokes.
        for (int n = 1; find(numbered("btn", n + 1)); ++n) {
            driver_.stroke({middle(find(numbered("btn", n))), middle(find(numbered("btn", n + 1)))});
            if (n == 3) halfWay();
        }
    }
    void sorting() {
        // The items that belong in "container2" have names that begin with "container2t".
        for (int k = 1; k <= 3; ++k)
            for (const Clip& item : named(numbered("container", k, "t"))) dragTo(item.name(), numbered("container", k));
    }
    void pearls() {
        for (const Clip& pearl : named("obj")) dragTo(pearl.name(), "container");
    }
    void dolphin() {
        for (int n = 1; find(numbered("obj", n)); ++n) {
            // The next piece is held back until the dolphin is on frame 1 again.
            driver_.await("a hungry dolphin", [&] { return find("_target").frame() == 1; });
            dragTo(numbered("obj", n), "_target");
        }
    }
    void popping() {
        // The targets are listed just once, so they need to be on the stage before the list is
        // made.
        driver_.wait(3s);
        for (const Clip& target : named("obj")) {
            driver_.tap(target);
            if (target.name().starts_with("obj4")) halfWay();
        }
    }
    void moles() {
        untilWon([&] {
            for (const Clip& mole : named("mole")) {
                // This runs on every tick, so that a mole is not missed on the single frame at
                // which it is tapped.
                if (mole.frame() != 14) continue;
                if (named("whack").size() == 2) halfWay();
                driver_.tap(mole);
            }
        });
    }
    void colouring() {
        for (const Clip book = find("colourMe");;) {
            const int picture = book.frame();
            // The swatches are named in one of two ways, and the second is tried only when the
            // first finds none.
            auto swatches = named("beecolor");
            if (swatches.empty()) swatches = named("x");
            for (std::size_t k = 0; const Clip& region : named("mcColor")) {
                // The swatches are used in turn: with three of them, five regions get 0, 1, 2, 0,
                // 1. The swatch is tapped before its region, since it sets the colour.
                driver_.tap(swatches[k++ % swatches.size()]);
                driver_.tap(region);
            }
            halfWay();
            if (book.onLastFrame()) return;
            // The next picture has to be up before its swatches and regions are listed.
            driver_.await("the next picture", [&] { return book.frame() > picture; });
        }
    }

    void shark() {
        const Point centre = driver_.screen().centre();
        // The finger stays down for the whole game and only its height changes, to that of the
        // nearest coin ahead.
        driver_.press(centre);
        untilWon([&] {
            // The line is drawn a little behind the front edge, so a coin that the shark is just
            // reaching still counts. With the centre at 500 and the edge at 300 it lies at 250,
            // and a coin at 260 is still steered for.
            const Clip coin = nextAhead("waterCoinInner", find("waterShark").stageBounds().right() - 0.1 * centre.x);
            if (coin) driver_.move({centre.x, middle(coin).y});
            if (find("waterCoinBar").frame() > 15) halfWay();
        });
        driver_.release(centre);
    }
    void spaceman() {
        // One jump is made without waiting for a star; from then on jumpFor jumps only when one is
        // near.
        driver_.tap(find("upDir"));
        jumpFor("starInner", "man", "upDir", "spaceStarBar");
    }
    void pogo() { jumpFor("bubble", "character", "jumpBtn", "collector"); }

    void dressUp() {
        for (int outfit = 0; outfit < 3; ++outfit) {
            // The frame of the display says which piece is wanted: wingsDisplayFinal on frame 2
            // asks for "wings2".
            for (const std::string kind : {"wings", "shirt", "shoes"})
                driver_.drag(find(numbered(kind, find(kind + "DisplayFinal").frame())), find("mainCharacter"));
            halfWay();
            driver_.wait(2500ms);
        }
    }
    void cleaning() {
        const Clip brush = find("_source");
        // It is the lather that has to touch the patch, while the stroke leads the middle of the
        // brush. With the brush at (100, 100) and the lather at (80, 130), reach is (20, -30), so
        // a patch at (300, 200) sends the brush to (320, 170).
        const Point reach = middle(brush) - middle(brush.child("lather"));
        for (const Clip& patch : named("_target")) {
            if (patch.alpha() <= 0.1) continue;
            std::vector way{middle(brush)};
            // The points alternate between 0 and 8 to the side, which rubs the patch instead of
            // resting on it.
            for (int k = 0; k < 50; ++k) way.push_back(middle(patch) + reach + Point{k % 2 * 8.0, 0});
            driver_.stroke(way);
            halfWay();
        }
    }
    void band() {
        while (const Clip card = find("whatToPlay")) {
            // The card's frame is the number of the bee to tap: frame 3 asks for "bee3".
            const int asked = card.frame();
            driver_.tap(find(numbered("bee", asked)));
            driver_.tick(8);
            halfWay();
            driver_.await("the next instrument", [&] { return card.frame() != asked || !card.visible(); });
        }
    }
    void eating() {
        for (int meal = 0; meal < 4; ++meal) {
            driver_.await("a wish", [&] { return !named("bubble").empty(); });
            // The six letters of "bubble" are cut off, so "bubble3" asks for "food3".
            dragTo("food" + named("bubble").front().name().substr(6), "beeThinking");
        }
    }
    void watering() {
        const Clip can = find("can");
        // The can is held by its origin, but the spout must be over the plant. If the spout lies
        // 60 to the left of the grip, a plant at 400 needs the finger at 460.
        const Point grip = can.toStage({}), spout = middle(can.child("_hitArea")) - grip;
        driver_.press(grip);
        for (const Clip& plant : named("obj")) {
            driver_.move({middle(plant).x - spout.x, grip.y});
            driver_.tick(20);
            halfWay();
            // The can is held in place until the flower is out, and moves on without being let go.
            driver_.await("a flower", [&] { return plant.onLastFrame(); });
        }
        driver_.release(grip);
    }
    void shapes() {
        for (int round = 0; round < 3; ++round) {
            // A piece and its shadow have the same frame number, whatever their names are.
            for (const Clip& piece : named("nector"))
                for (const Clip& shadow : named("shadow"))
                    if (shadow.frame() == piece.frame()) dragTo(piece.name(), shadow.name());
            driver_.wait(2500ms);
        }
    }
    void jars() {
        untilWon([&] {
            if (find("myContent").frame() > 95) halfWay();
            // Taps only while the content stands still, and leaves it alone while it plays.
            if (!find("myContent").playing()) driver_.tap(driver_.screen().centre());
        });
    }

private:
    Clip find(std::string_view name) const { return driver_.find(name); }
    std::vector<Clip> named(std::string_view prefix) const {
        return driver_.findAll([prefix](const Clip& clip) { return clip.name().starts_with(prefix); });
    }
    void halfWay() {
        // Only the first call takes the picture, so the methods may call this on every turn or
        // tick.
        if (!std::exchange(pictured_, true)) visit_.picture("playing");
    }
    void dragTo(const std::string& piece, const std::string& target) {
        driver_.drag(driver_.awaitClip(piece), find(target));
        // Games made of drags get their picture here, after the second one.
        if (++drags_ == 2) halfWay();
    }
    /// Stops at the start of the ending, where the home button goes or the screen is dimmed.
    void untilWon(const Action& everyTick) {
        driver_.await(
            "the end of the mini-game",
            [&] {
                // Once the game is over, everyTick is not run again, so it does not look for clips
                // that have gone. A missing home button proves no win; winMiniGame still waits for
                // that.
                const bool over = won() || !find("btnhome");
                if (!over) everyTick();
                return over;
            },
            120s);
    }
    // Gives the nearest thing to the right of ofX, or an empty clip: for 250 and things at 200,
    // 400 and 300 it is the one at 300.
    Clip nextAhead(std::string_view prefix, double ofX) const {
        Clip next;
        for (const Clip& thing : named(prefix))
            if (middle(thing).x > ofX && (!next || middle(thing).x < middle(next).x)) next = thing;
        return next;
    }
    void jumpFor(std::string_view things, std::string_view jumper, std::string_view button, std::string_view bar) {
        untilWon([&] {
            const double x = find(jumper).x();
            const Clip thing = nextAhead(things, x);
            // The distance grows with the screen: at a height of 600 the jump comes when the thing
            // is less than 78 ahead.
            if (thing && find(button) && middle(thing).x - x < 0.13 * driver_.screen().height)
                driver_.tap(find(button));
            if (find(bar).frame() > 15) halfWay();
        });
    }

    Visit& visit_;
    Driver& driver_;
    bool pictured_ = false;
    int drags_ = 0;
};

// The position in a row is the door's number less one, so moving an entry plays the wrong game
// behind a door. The key also opens the game from the menu and names its art.
const std::map<std::string, std::array<void (Child::*)(), 9>> games = {
    {"VivodIvo",
     {&Child::shark, &Child::pearls, &Child::dots, &Child::parts, &Child::dolphin, &Child::parts, &Child::sorting,
      &Child::popping, &Child::cards}},
    {"DodedOdOruve",
     {&Child::sorting, &Child::parts, &Child::dots, &Child::parts, &Child::colouring, &Child::moles, &Child::cards,
      &Child::popping, &Child::spaceman}},
    {"DaduRez",
     {&Child::colouring, &Child::pogo, &Child::dressUp, &Child::cleaning, &Child::band, &Child::eating,
      &Child::watering, &Child::shapes, &Child::jars}},
};

void openHome(Driver& driver, const std::string& game) {
    openFromMenu(driver, game);
    driver.awaitClip("homeScreen");
}

} // namespace

void awaitWorld(Driver& driver) {
    // On a screen 1000 wide the zoom counts as done at a width of 1099.
    driver.await("the world", [&] { return driver.find("_bg1").width() >= 1.099 * driver.screen().width; });
    driver.tick(2);
}

void openWorld(Driver& driver, const std::string& game) {
    openHome(driver, game);
    driver.tap(driver.find("homeScreen"));
    awaitWorld(driver);
}

void enterDoor(Driver& driver, int tile) {
    const Clip door = driver.find(numbered("_bg", tile)).child("hitarea"), player = driver.find("_player");
    const Point centre = driver.screen().centre();
    Point finger = centre;
    driver.press(finger);
    driver.await(
        numbered("door ", tile),
        [&] {
            // The world moves under the player, so the direction is worked out afresh on every
            // tick. The finger stays within 0.7 of the way from the centre to each edge: with the
            // centre at (500, 300) and the door at (1400, 350) it goes to (850, 350).
            const Point way = middle(door) - centre;
            finger = centre + Point{std::clamp(way.x, -0.7 * centre.x, 0.7 * centre.x),
                                    std::clamp(way.y, -0.7 * centre.y, 0.7 * centre.y)};
            driver.move(finger);
            return door.stageBounds().contains(player.position());
        },
        60s);
    driver.release(finger);
    driver.awaitClip("btnhome");
}

void winMiniGame(Visit& visit, const std::string& game, int tile) {
    Child child(visit);
    const auto& ways = games.at(game);
    if (tile > int(ways.size())) throw Stuck(numbered("no way to play door ", tile));
    (child.*ways[std::size_t(tile - 1)])();
    if (tile == 1) {
        visit.driver.wait(2s);
        visit.picture("ending");
    }
    // Some of the ways return right after their last drag or tap, before the win has been
    // reported.
    visit.driver.await("the return to the world", [&] { return child.won(); });
    visit.solved.insert(numbered("door", tile));
}

Items worldWalkTour(const Driver&) {
    Items items;
    for (const auto& entry : games) {
        const std::string game = entry.first;
        const auto play = [game](Visit& visit) {
            Driver& driver = visit.driver;
            // The number of doors comes from the art, which places one "_bg" tile with a number
            // for each.
            visit.has = placedNames(*itemArt(driver, game), "_bg[0-9]+").size();
            driver.tap(driver.find("homeScreen"));
            for (int tile = 1; tile <= int(*visit.has); ++tile) {
                awaitWorld(driver);
                // Two pictures are enough: the world before any door, and after the first one.
                if (tile <= 2) visit.picture("world");
                enterDoor(driver, tile);
                winMiniGame(visit, game, tile);
            }
        };
        items.push_back({"game/" + game, [game](Driver& driver) { openHome(driver, game); }, play});
    }
    return items;
}

} // namespace wt::drive
