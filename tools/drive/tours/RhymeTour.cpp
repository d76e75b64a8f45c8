/*
 * Makes one item for each rhyme button of the menu and chooses from the catalogue how it is
 * played: turning pages by a button, tapping the figures of hand-made scenes, or singing along.
 * The number of scenes in the art is what a play has to reach. Opening also records the following
 * menu item, which the closing check needs for songs that move on by themselves.
 */
#include "drive/tours/ArtCounts.h"
#include "drive/tours/BespokeRhymes.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

// The result points into the catalogue, which must outlive it, and is null when no section bears
// the category's name.
const Xml* sectionOf(const Xml& catalogue, const MenuItem& button) {
    return catalogue.child(upperCase(button.actualcategory));
}

/// Such a song has no end but that its vocal comes round again.
void turnPages(Visit& visit, const Clip& root, const std::string& name) {
    Driver& driver = visit.driver;
    driver.wait(3s);
    for (int page = 1; page <= int(*visit.has); ++page) {
        // The first page is open already, so three pages take two taps.
        if (page > 1) driver.tap(driver.awaitClip("nextbutton1"));
        // Catches a tap that turned no page as well as one that turned two.
        if (root.frame() != page) throw Stuck(numbered("the button did not turn to page ", page));
        visit.picture(numbered("page", page));
        tapAround(driver, root);
        visit.solved.insert(numbered("page", page));
    }
    // The vocal has been heard at the start; only its next start may end the wait.
    driver.sounds.clear();
    driver.await(
        "the vocal to start again", [&] { return driver.heard("/Music/" + name); }, 120s);
}

} // namespace

Items rhymeTour(const Driver& driver) {
    const Xml catalogue = driver.readXml("RhymeData.xml");
    Items items;
    for (const MenuItem& button : menuItemsFor(driver, "1-LoadNRRhymes")) {
        const Xml entry = rhymeEntry(catalogue, button);
        const Xml* section = sectionOf(catalogue, button);
        const std::string art = artOfEntry(entry), property = section ? section->attribute("PROPERTY") : "";
        const bool byButton = entry.attribute("TYPE") == "BUTTON";
        // Without a section the property is empty, and the song is not expected to move on.
        const bool movesOn = !byButton && (property == "SINGLE" || property == "MULTI");
        // One play is assumed where the entry gives no usable number.
        const int plays = toInt(entry.attribute("NUMTIMES")).value_or(1);
        auto next = std::make_shared<MenuItem>();
        const auto open = [button, art, next](Driver& driver) {
            fetchFromMenu(driver, button.openfile);
            *next = nextPlayable(driver, button.openfile);
            openFromMenu(driver, button.openfile);
            awaitArt(driver, art);
        };
        const auto play = [art, id = button.openfile, byButton, plays](Visit& visit) {
            Driver& driver = visit.driver;
            const Clip root = awaitArt(driver, art);
            visit.has = scenesOf(driver, art);
            if (byButton) return turnPages(visit, root, art);
            // The number of plays matters only for singing along; hand-made scenes are played
            // until their root has gone.
            isBespokeRhyme(id) ? playBespokeRhyme(visit, root, id) : singAlong(visit, root, int(*visit.has), plays);
        };
        const auto movesOnTo = [next](Visit& visit) { awaitNextButton(visit.driver, *next); };
        // An empty function stands for a song after which no next button is awaited.
        items.push_back({"rhyme/" + button.openfile, open, play, movesOn ? movesOnTo : std::function<void(Visit&)>()});
    }
    return items;
}

} // namespace wt::drive
