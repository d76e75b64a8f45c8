/*
 * Opens the flower piano and plays it leaf by leaf: on the first five it follows the lit petals to
 * the end of the tune, on the last it slides over all eight. What was solved is a set of tunes
 * plus the free leaf, to be held against the number of leaves in the art. Each melody ends by
 * going back, so that the next leaf can be tapped.
 */
#include "drive/Menu.h"
#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "platform/core/Strings.h"

namespace wt::drive {
namespace {

// A petal on frame 2 is the one to tap next. The empty clip, when none is lit, ends the loop of
// the melody.
Clip litPetal(const Clip& flower) {
    for (int n = 1; n <= 8; ++n)
        if (const Clip petal = flower.child(numbered("note", n)); petal.frame() == 2) return petal;
    return {};
}

void playMelody(Visit& visit, const std::string& leaf) {
    Driver& driver = visit.driver;
    driver.tap(driver.awaitClip(leaf));
    const Clip flower = driver.awaitClip("flower3");
    std::vector<std::string> tune;
    // The lit petal is looked up anew after every tap. The names gathered, say "note3 note5",
    // become the key of the tune.
    for (int notes = 0; const Clip petal = litPetal(flower); ++notes) {
        if (notes > 100) throw Stuck("the melody does not end");
        tune.push_back(petal.name());
        driver.tap(petal);
        if (notes == 4) visit.picture(leaf);
    }
    driver.wait(1s);
    if (leaf == "leaf0") visit.picture("confetti");
    const Clip replay = driver.awaitClip("replay", 40s);
    if (leaf == "leaf0") visit.picture("replay");
    // By its notes, so that two leaves with the same melody count once.
    visit.solved.insert(join(tune, " "));
    driver.tap(replay.child("btnBack"));
}

void playFreely(Visit& visit) {
    Driver& driver = visit.driver;
    driver.tap(driver.awaitClip("leaf5"));
    driver.tick(45);
    visit.picture("opening");
    const Clip flower = driver.awaitClip("flower4");
    std::vector<Point> petals;
    for (int n = 1; n <= 8; ++n) petals.push_back(flower.child(numbered("note", n)).stageBounds().centre());
    // Cleared just before the slide, so that the comparison below counts its sounds alone: eight
    // petals, eight sounds.
    driver.sounds.clear();
    driver.stroke(petals);
    visit.picture("free");
    if (driver.sounds.size() != petals.size()) throw Stuck("a slide over the petals did not play the scale");
    visit.solved.insert("leaf5");
}

} // namespace

Items flowerPianoTour(const Driver&) {
    const auto open = [](Driver& driver) {
        openFromMenu(driver, "VazozozOrudir");
        driver.awaitClip("btn1");
    };
    const auto play = [](Visit& visit) {
        // Five leaves with a melody each, and the last for playing freely.
        visit.has = placedNames(*itemArt(visit.driver, "VazozozOrudir"), "leaf[0-9]+").size();
        visit.driver.tap(visit.driver.find("btn1"));
        visit.picture("leaves");
        for (int leaf = 0; leaf < 5; ++leaf) playMelody(visit, numbered("leaf", leaf));
        playFreely(visit);
    };
    return {{"game/VazozozOrudir", open, play}};
}

} // namespace wt::drive
