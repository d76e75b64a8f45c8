/*
 * Taps each character as it peeks out and waits for its reaction and its exit, one turn for each
 * character in the art.
 */
#include "drive/tours/christmas/ChristmasTour.h"

namespace wt::drive::christmas {

void playPeekaboo(Visit& visit) {
    Driver& driver = visit.driver;
    // Each character peeks once in a round.
    visit.has = countInArt(driver, "ChristmasPeekaboo", "anim[0-9]+");
    driver.wait(1s);
    visit.picture("loading");
    for (std::size_t turn = 0; turn < *visit.has; ++turn) {
        driver.await("a character", [&] { return !shownClips(driver, "anim").empty(); });
        const Clip character = shownClips(driver, "anim").front();
        driver.wait(1s);
        if (turn < 3) visit.picture("peek");
        driver.tap(character);
        driver.await(
            "its reaction", [&] { return character.frame() == 2; }, 2s);
        driver.wait(500ms);
        if (turn < 4) visit.picture("reaction");
        // The next turn takes the first character shown, so it would tap this one again if it were
        // still there.
        driver.await("it to go", [&] { return !character.visible(); });
        // Names are kept once, so a character that came twice would leave this short of the
        // expected number.
        visit.solved.insert(character.name());
    }
}

} // namespace wt::drive::christmas
