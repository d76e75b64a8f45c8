/*
 * Builds items in which things are dragged to their places and a song then follows. Some are
 * reached through a panel listed in the catalogue, others straight from a menu button; both share
 * the same play and the same closing check. Opening stores which menu item comes next, and the
 * closing check waits for its button, so opening must have run first.
 */
#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

void openFromPanel(Driver& driver, const std::string& panelButton, const std::string& item) {
    openFromMenu(driver, panelButton);
    // The underscore after the item ends its name, so that a button for a longer name with the
    // same beginning is not taken.
    const auto buttons = driver.findAll([&](const Clip& clip) { return clip.name().starts_with("btn_" + item + "_"); },
                                        awaitArt(driver, "profession"));
    if (buttons.empty()) throw Stuck("the panel has no button for " + item);
    driver.scrollTo(buttons.front());
    // While the download sign shows, the first tap only fetches the item; the tap after the wait
    // opens it.
    if (buttons.front().child("downloadProf").visible()) {
        driver.tap(buttons.front());
        awaitDownload(driver);
    }
    driver.tap(buttons.front());
}

void placeAndSing(Visit& visit) {
    Driver& driver = visit.driver;
    const Clip area = driver.find("ccontent"), root = area.parent();
    // The things to place, and then the song's scenes, which are the frames before the board's.
    const SymbolRef art = itemArt(driver, root.symbolName());
    const int songScenes = art->frames - 1;
    // The pattern must match the whole name, so "o0" counts and "o0target" does not. Four things
    // and an art of six frames make 4 + 5 = 9 to be solved, the songs' scenes being added by the
    // singing.
    visit.has = placedNames(*art, "o[0-9]+").size() + std::size_t(songScenes);
    // The things are numbered from 0 without a gap. Each is looked up again by name, together with
    // its target.
    for (int i = 0; area.child(numbered("o", i)); ++i) {
        const Clip object = area.child(numbered("o", i)), target = area.child(numbered("o", i, "target"));
        driver.wait(600ms);
        if (i == 1) visit.picture("placing");
        driver.drag(object, target);
        // Frame 2 of the target is the sign that it took the thing; this is checked before the
        // thing counts as solved.
        if (target.frame() != 2) throw Stuck(object.name() + " was not placed");
        visit.solved.insert(object.name());
    }
    driver.await("the end animation", [&] { return bool(driver.find("bgameover")); });
    driver.wait(1s);
    visit.picture("placed");
    driver.awaitScene(scenes::professionSong);
    singAlong(visit, root, songScenes);
}

/// `button` is that of the main panel through which the item is reached; after the song the panel's playlist goes on
/// from it.
Item placingItem(const std::string& name, const std::string& button, const std::function<void(Driver&)>& tapIt) {
    // Shared, because opening writes it and the closing check reads it long after this function
    // has returned.
    auto next = std::make_shared<MenuItem>();
    const auto open = [tapIt, button, next](Driver& driver) {
        fetchFromMenu(driver, button);
        *next = nextPlayable(driver, button);
        tapIt(driver);
        driver.awaitClip("ccontent");
    };
    return {name, open, placeAndSing, [next](Visit& visit) { awaitNextButton(visit.driver, *next); }};
}

} // namespace

Items professionTour(const Driver& driver) {
    Items items;
    const Xml catalogue = driver.readXml("RhymeData.xml");
    const auto panels = menuItemsFor(driver, "1-LoadProfession");
    // Without the section or without a panel button there are simply no items of this family. With
    // several such buttons the first serves for all entries.
    if (const Xml* section = catalogue.child("PROFESSION"); section && !panels.empty()) {
        for (const Xml& entry : section->children) {
            const std::string item = entry.attribute("Name"), panel = panels.front().openfile;
            // Captured by value, since the strings of this round are gone when the item is opened.
            items.push_back(
                placingItem("profession/" + item, panel, [=](Driver& d) { openFromPanel(d, panel, item); }));
        }
    }
    for (const MenuItem& button : menuItemsFor(driver, "2-LoadProfession"))
        items.push_back(placingItem("place/" + button.openfile, button.openfile,
                                    [=](Driver& d) { openFromMenu(d, button.openfile); }));
    return items;
}

} // namespace wt::drive
