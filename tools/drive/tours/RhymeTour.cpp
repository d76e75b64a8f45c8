#include "drive/tours/BespokeRhymes.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

#include <filesystem>

namespace wt::drive {
namespace {

Xml entryOf(const Xml& catalogue, const MenuItem& button) {
    if (const Xml* section = catalogue.child(upperCase(button.actualcategory)))
        for (const Xml& entry : section->children)
            if (entry.name == "SWF" && entry.attribute("NAME") == button.openfile) return entry;
    return {};
}

/// Such a song has no end but that its vocal comes round again.
void turnPages(Visit& visit, const Clip& root, const std::string& name) {
    Driver& driver = visit.driver;
    driver.wait(3s);
    for (int page = 1; page <= root.frameCount(); ++page) {
        if (page > 1) driver.tap(driver.awaitClip("nextbutton1"));
        if (root.frame() != page) throw Stuck(numbered("the button did not turn to page ", page));
        visit.picture(numbered("page", page));
        tapAround(driver, root);
        visit.solved.insert(numbered("page", page));
    }
    driver.sounds.clear();
    driver.await(
        "the vocal to start again", [&] { return driver.heard("/Music/" + name); }, 120s);
}

} // namespace

Items rhymeTour(const Driver& driver) {
    const Xml catalogue = driver.readXml("RhymeData.xml");
    Items items;
    for (const MenuItem& button : menuItemsFor(driver, "1-LoadNRRhymes")) {
        const Xml entry = entryOf(catalogue, button);
        const std::string art = std::filesystem::path(entry.text).stem();
        const auto open = [button, art](Driver& driver) {
            openFromMenu(driver, button.openfile);
            awaitArt(driver, art);
        };
        const auto play = [art, id = button.openfile, byButton = entry.attribute("TYPE") == "BUTTON"](Visit& visit) {
            const Clip root = awaitArt(visit.driver, art);
            if (isBespokeRhyme(id)) return playBespokeRhyme(visit, root, id);
            byButton ? turnPages(visit, root, art) : singAlong(visit, root, root.frameCount());
        };
        items.push_back({"rhyme/" + button.openfile, open, play});
    }
    return items;
}

} // namespace wt::drive
