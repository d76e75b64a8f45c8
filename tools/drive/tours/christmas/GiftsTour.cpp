/*
 * Opens one gift box after another, two taps to a box, until as many different surprises have come
 * out as the art holds. Each round ends only when its surprise has vanished, so the next round
 * cannot pick it up again.
 */
#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {

void playSurpriseGifts(Visit& visit) {
    Driver& driver = visit.driver;
    visit.has = countInArt(driver, "SantasSurpriseGifts", "anim[0-9]+");
    // A cycle may leave one surprise out, so it can take a few to meet them all.
    for (int turn = 0; visit.solved.size() < *visit.has; ++turn) {
        // Repeats use up turns too, so this bounds a run in which one surprise stays away.
        if (turn == 100) throw Stuck("some surprises never come");
        driver.await("a box", [&] { return !shownClips(driver, "egg").empty(); });
        const Clip box = shownClips(driver, "egg").front();
        for (const std::string wait : {"stop", "halfBounce"}) {
            driver.await("the box to wait", [&] { return box.label() == wait; });
            if (turn < 2) visit.picture(wait);
            driver.tap(box);
        }
        driver.await("a surprise", [&] { return !shownClips(driver, "anim").empty(); });
        const Clip surprise = shownClips(driver, "anim").front();
        driver.tick(7);
        if (turn == 0) visit.picture("opening");
        driver.await("its first cue", [&] { return surprise.label() == "play"; });
        // The insert succeeds only for a new name, so a repeat gives no second picture and does
        // not bring the loop nearer its end.
        if (visit.solved.insert(surprise.name()).second) visit.picture(surprise.name());
        driver.await("it to end", [&] { return !surprise.visible(); });
    }
}

} // namespace wt::drive::christmas
