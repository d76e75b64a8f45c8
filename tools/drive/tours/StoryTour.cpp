/*
 * Makes one item for each button of the stories panel. An item goes through its story twice:
 * readTogether turns the pages by button, then listen lets them turn by themselves. Only listen
 * sets the total, takes pictures and solves pages. readTogether has to finish by tapping the home
 * button, because listen begins at the choice between "myself" and "forme".
 */
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

void readTogether(Visit& visit, const std::string& story) {
    Driver& driver = visit.driver;
    driver.tap(driver.awaitClip("myself"));
    const Clip root = awaitArt(driver, story + "_SWF");
    // The last page has nothing to turn to, so a story of five pages takes four taps.
    while (!root.onLastFrame()) {
        const int page = root.frame();
        driver.tap(driver.awaitClip("stnextbutton"));
        if (root.frame() != page + 1) throw Stuck(numbered("the button did not turn page ", page));
    }
    driver.tap(driver.awaitClip("btnhome"));
}

void listen(Visit& visit, const std::string& story) {
    Driver& driver = visit.driver;
    driver.tap(driver.awaitClip("forme"));
    const Clip root = awaitArt(driver, story + "_SWF");
    visit.has = scenesOf(driver, story + "_SWF");
    for (int page = 1; page <= int(*visit.has); ++page) {
        // The wait is for exactly this page. The two seconds and the taps below must therefore be
        // over before the story has moved past the page that follows.
        driver.await(numbered("page ", page), [&] { return root.frame() == page; });
        driver.wait(2s);
        // A page needs both its text and its own recording: page 3 must have played a file with
        // "_sc3.mp3" in its name.
        if (driver.find("storyText").text().empty() || !driver.heard(numbered("_sc", page, ".mp3")))
            throw Stuck(numbered("nothing is read on page ", page));
        visit.picture(numbered("page", page));
        tapAround(driver, root);
        visit.solved.insert(numbered("page", page));
    }
    driver.awaitClip("btnreplay");
    visit.picture("end");
}

} // namespace

Items storyTour(const Driver& driver) {
    Items items;
    for (const MenuItem& button : menuItemsFor(driver, "2-Stories")) {
        // The name is copied into the function, which runs long after `button` is gone.
        const auto open = [story = button.openfile](Driver& driver) {
            openFromMenu(driver, story);
            driver.awaitClip("forme");
        };
        const auto play = [story = button.openfile](Visit& visit) {
            readTogether(visit, story);
            listen(visit, story);
        };
        items.push_back({"story/" + button.openfile, open, play});
    }
    return items;
}

} // namespace wt::drive
