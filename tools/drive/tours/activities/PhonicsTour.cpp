/*
 * Builds one tour item for each entry of the phonics section in the catalogue: a step that opens
 * it, one that plays it and one that waits for what the playlist does next. Opening goes through
 * the letter page, downloading the letter's pack if its button is missing, and notes whether the
 * next letter is there too. The last step depends on that note, so it has to run after the
 * opening. Songs are sung along to, while activities go to the solver for their type.
 */
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"
#include "drive/tours/activities/Solvers.h"

#include <filesystem>

namespace wt::drive {
namespace {

// Counts from 1, so 'a' asks for button 1 and 'd' for button 4.
std::string letterButton(char letter) { return numbered("phonBtn", letter - 'a' + 1); }

/// Gives whether the page showed the button of `later` too, which it does once that letter's pack is complete.
bool openLetter(Driver& driver, char letter, char later) {
    openFromMenu(driver, "phonics");
    driver.awaitClip("btnBack");
    const std::string name = letterButton(letter);
    if (!driver.find(name)) {
        const Clip download = driver.find(letter <= 'c'   ? "Phonics_AtoC_Free"
                                          : letter <= 'o' ? "Phonics_DtoO_Purchase"
                                                          : "Phonics_PtoZ_Purchase");
        driver.scrollTo(download);
        driver.tap(download);
        awaitDownload(driver);
    }
    // Looked up after a possible download, which can bring the later letter as well, and before
    // the tap that opens the letter.
    const bool laterShown = bool(driver.find(letterButton(later)));
    driver.scrollTo(driver.find(name));
    driver.tap(driver.find(name));
    driver.tick(14);
    return laterShown;
}

void playActivity(Visit& visit, const Clip& root, const Xml& swf) {
    Driver& driver = visit.driver;
    driver.wait(1s);
    // Drops earlier events, so that the "backFromActivity" awaited below comes from this round.
    driver.events.clear();
    solverFor(swf.attribute("ACTIVITYTYPE"))({visit, driver, root, toInt(swf.attribute("ACTIVITYNUM")).value_or(0)});
    driver.wait(1s);
    visit.picture("end");
    driver.awaitEvent("backFromActivity");
    visit.solved.insert(root.symbolName());
}

/// The playlist goes on by itself to the item after this one, wrapping to the first; or, where that begins a pack
/// that has not come, to the note that asks for it.
void awaitNextItem(Driver& driver, const Xml& next, bool nextPackHere) {
    const std::string& name = next.name;
    // These are the first letters of the three packs that `openLetter` tells apart, so a change of
    // the pack limits has to be made in both places.
    const bool beginsPack = name == "a" || name == "d" || name == "p";
    if (beginsPack && !nextPackHere) {
        driver.await(
            "the note that asks for the pack of " + name, [&] { return bool(driver.find("notePlaylist")); }, 10s);
        return;
    }
    const std::string art = artOfEntry(next.children.at(0));
    driver.await(
        "the next item of the playlist, " + art, [&] { return bool(driver.find(art)); }, 10s);
}

} // namespace

Items phonicsTour(const Driver& driver) {
    const Xml catalogue = driver.readXml("RhymeData.xml");
    Items items;
    const Xml* section = catalogue.child("PHONICS");
    for (int position = 0; section && position < std::ssize(section->children); ++position) {
        const Xml& entry = section->children[position];
        const Xml swf = entry.children.at(0);
        // The button name joins the entry's name, its place from 1 to 5 in a group of five, and
        // its position in the section: "b" at position 7 gives "b$3$7".
        const std::string art = std::filesystem::path(swf.text).stem(),
                          button = fmt::format("{}${}${}", entry.name, position % 5 + 1, position);
        const Xml& next = section->children[std::size_t(position + 1) % section->children.size()];
        // Shared by two of the lambdas below: `open` writes it and the last step reads it, long
        // after this loop has ended. It starts as false.
        auto nextPackHere = std::make_shared<bool>();
        const auto open = [art, button, later = next.name.front(), nextPackHere](Driver& app) {
            *nextPackHere = openLetter(app, button.front(), later);
            app.tap(app.awaitClip(button));
            awaitArt(app, art);
        };
        // The first entry in each group of five, at positions 0, 5, 10 and so on, is a song.
        const auto play = [art, swf, song = position % 5 == 0](Visit& visit) {
            const Clip root = awaitArt(visit.driver, art);
            // An activity has one goal; a song, its scenes.
            visit.has = song ? scenesOf(visit.driver, art) : 1;
            song ? singAlong(visit, root, int(*visit.has), toInt(swf.attribute("NUMTIMES")).value_or(1))
                 : playActivity(visit, root, swf);
        };
        // Copies `next`, since the catalogue that it refers into is gone once this function
        // returns.
        items.push_back({"phonics/" + entry.name, open, play,
                         [next, nextPackHere](Visit& visit) { awaitNextItem(visit.driver, next, *nextPackHere); }});
    }
    return items;
}

} // namespace wt::drive
