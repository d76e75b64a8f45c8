/*
 * Plays three kinds of picture game: feeding a monster, joining dots and colouring. Each round
 * counts the pictures in the art, then repeats the same path: wait until the picture has settled,
 * work on it, wait until it has left, and note it as solved. The wait for leaving matters, since
 * the next turn looks clips up by the same names and could find the old picture. The exported
 * steps do single parts of a round and keep no state between calls.
 */
#include "drive/tours/christmas/PictureGames.h"

namespace wt::drive::christmas {
namespace {

// Children are numbered from 1 and the search stops at the first missing number, so with 1, 2 and
// 4 present only two are returned.
std::vector<Clip> seriesIn(const Clip& parent, std::string_view prefix) {
    std::vector<Clip> clips;
    while (const Clip clip = parent.child(numbered(prefix, int(clips.size()) + 1))) clips.push_back(clip);
    return clips;
}

Clip awaitShown(Driver& driver, const std::string& name) {
    driver.await(name, [&] { return bool(driver.find(name)); });
    return driver.find(name);
}

// Both feeding games run through here and differ only in the art they count. Each turn completes
// the puzzle, which yields the food, and then feeds it to the monster.
void playMeals(Visit& visit, std::string_view game, std::string_view puzzles) {
    Driver& driver = visit.driver;
    visit.has = countInArt(driver, game, puzzles);
    for (std::size_t turn = 0; turn < *visit.has; ++turn) {
        const std::vector<Clip> pieces = awaitPieces(driver);
        for (const Clip& piece : pieces) {
            if (piece == pieces[1]) visit.picture("puzzle");
            driver.drag(piece, outlineOf(piece));
        }
        const Clip food = awaitFood(driver);
        visit.picture("hungry");
        if (turn < 2) {
            // Stage y grows downwards, so the negative offset lifts the food by a quarter of the
            // screen: 200 on a height of 800. It is let go there, and the real feeding starts
            // afresh below.
            const Point grip = food.toStage({}), aloft = grip + Point{0, -0.25 * driver.screen().height};
            driver.press(grip);
            driver.move(aloft);
            driver.tick(3);
            visit.picture("eager");
            driver.release(aloft);
        }
        feed(driver, food);
        driver.wait(750ms);
        if (turn < 4) visit.picture("eating");
        const Clip retreat = awaitShown(driver, "retreatAnimation");
        driver.await("the monster to go", [&] { return !retreat.visible(); });
        // The food may be called "fruit" in more than one turn, so its parent's name is put in
        // front to keep the entries apart.
        visit.solved.insert(food.parent().name() + "/" + food.name());
    }
}

} // namespace

std::vector<Clip> awaitPieces(Driver& driver) {
    std::vector<Clip> pieces;
    driver.await("the pieces", [&] {
        pieces = shownClips(driver, "o");
        // Outlines begin with "o" as well, but "o1Target" has no "o1TargetTarget" beside it, so
        // this leaves just the pieces that can be dragged.
        std::erase_if(pieces, [](const Clip& clip) { return !outlineOf(clip); });
        // The list is rebuilt at every poll, and a piece still growing or bouncing is not at scale
        // 1, so no drag starts too early.
        return !pieces.empty() && std::ranges::all_of(pieces, [](const Clip& piece) { return piece.scaleY() == 1; });
    });
    return pieces;
}

Clip outlineOf(const Clip& piece) { return piece.parent().child(piece.name() + "Target"); }

Clip awaitFood(Driver& driver) {
    awaitShown(driver, "hungryAnimation");
    // A clip whose name begins with "real" takes precedence; "fruit" is the fallback when none is
    // shown.
    const std::vector<Clip> treats = shownClips(driver, "real");
    return treats.empty() ? driver.find("fruit") : treats.front();
}

void feed(Driver& driver, const Clip& food) {
    driver.drag(food, driver.find("hitArea"));
    if (!driver.find("eatingAnimation")) throw Stuck("the monster does not eat");
}

void playFruitMonsters(Visit& visit) { playMeals(visit, "ChompingMonsters", "activity[0-9]+"); }
void playTreats(Visit& visit) { playMeals(visit, "ChristmasTreats", "incompletePiece[0-9]+"); }

Clip awaitDotPicture(Driver& driver) { return awaitShown(driver, "og").parent(); }

std::vector<Point> dotsOf(const Clip& picture) {
    std::vector<Point> places;
    for (const Clip& dot : seriesIn(picture.child("og"), "btn")) places.push_back(dot.toStage({}));
    return places;
}

void playJoinTheDots(Visit& visit) {
    Driver& driver = visit.driver;
    visit.has = countInArt(driver, "JoinTheDotsChristmas", "mc_[0-9]+");
    for (std::size_t turn = 0; turn < *visit.has; ++turn) {
        const Clip picture = awaitDotPicture(driver);
        const std::vector<Point> dots = dotsOf(picture);
        // The line is drawn in two strokes so that a picture can be taken in between. With ten
        // dots the first stroke covers 1 to 8 and the second 8 to 10, taking up the line at the
        // dot where it stopped.
        driver.stroke({dots.begin(), dots.end() - 2});
        driver.wait(400ms);
        visit.picture("dots");
        driver.stroke({dots.end() - 3, dots.end()});
        awaitShown(driver, "done");
        driver.wait(500ms);
        if (turn < 4) visit.picture("done");
        driver.await("the next picture", [&] { return !picture.visible(); });
        visit.solved.insert(picture.name());
    }
}

Clip awaitPictureToColour(Driver& driver) {
    const Clip pallet = awaitShown(driver, "pallet");
    driver.await("the palette", [&] { return pallet.x() == driver.screen().width; });
    // Several pictures may be shown at once, so the one whose origin lies on the screen is chosen.
    for (const Clip& item : shownClips(driver, "colorItem"))
        if (driver.screen().contains(item.toStage({}))) return item.parent();
    throw Stuck("there is no picture to colour");
}

std::vector<Clip> regionsOf(const Clip& picture) { return seriesIn(picture.child("colorItem"), "o"); }

void playColouring(Visit& visit) {
    Driver& driver = visit.driver;
    visit.picture("chooser");
    const Clip last = shownClips(driver, "game").back();
    driver.scrollTo(last);
    visit.picture("scrolled");
    driver.tap(last);
    visit.picture("intro");
    visit.has = countInArt(driver, "ChristmasColoring", "game[0-9]+");
    // The paint counter runs on from picture to picture, so the swatches take turns throughout:
    // with five of them, the sixth region tapped gets the first swatch again.
    for (std::size_t turn = 0, paint = 0; turn < *visit.has; ++turn) {
        const Clip picture = awaitPictureToColour(driver);
        const std::vector<Clip> swatches = shownClips(driver, "x"), regions = regionsOf(picture);
        for (const Clip& region : regions) {
            if (region == regions.back()) visit.picture("colouring");
            driver.tap(swatches[paint++ % swatches.size()]);
            driver.tap(region);
        }
        if (!picture.playing()) throw Stuck(picture.name() + " is not finished");
        driver.wait(1s);
        if (turn < 2) visit.picture("finished");
        driver.await("it to slide away", [&] { return picture.x() > driver.screen().width; });
        visit.solved.insert(picture.name());
    }
}

} // namespace wt::drive::christmas
