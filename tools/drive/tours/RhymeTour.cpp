#include "drive/tours/ArtCounts.h"
#include "drive/tours/BespokeRhymes.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

#include <filesystem>

namespace wt::drive {
namespace {

const Xml* sectionOf(const Xml& catalogue, const MenuItem& button) {
    return catalogue.child(upperCase(button.actualcategory));
}

Xml entryOf(const Xml& catalogue, const MenuItem& button) {
    if (const Xml* section = sectionOf(catalogue, button))
        for (const Xml& entry : section->children)
            if (entry.name == "SWF" && entry.attribute("NAME") == button.openfile) return entry;
    return {};
}

std::string artOf(const Xml& entry) { return std::filesystem::path(entry.text).stem(); }

/// Such a song has no end but that its vocal comes round again.
void turnPages(Visit& visit, const Clip& root, const std::string& name) {
    Driver& driver = visit.driver;
    driver.wait(3s);
    for (int page = 1; page <= int(*visit.has); ++page) {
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

/// A song of a category that moves on brings the panel's next playable button, whatever that opens.
void awaitNext(Driver& driver, const Xml& catalogue, const MenuItem& next) {
    if (next.gotoscene == "1-LoadNRRhymes") {
        const std::string art = artOf(entryOf(catalogue, next));
        driver.await(
            "the next song, " + art, [&] { return bool(driver.find(art)); }, 10s);
        return;
    }
    const std::string scene = split(next.gotoscene, "-").back();
    driver.await(
        "the next button's screen, " + scene, [&] { return driver.scene().scene == scene; }, 10s);
}

} // namespace

Items rhymeTour(const Driver& driver) {
    const Xml catalogue = driver.readXml("RhymeData.xml");
    Items items;
    for (const MenuItem& button : menuItemsFor(driver, "1-LoadNRRhymes")) {
        const Xml entry = entryOf(catalogue, button);
        const Xml* section = sectionOf(catalogue, button);
        const std::string art = artOf(entry), property = section ? section->attribute("PROPERTY") : "";
        const bool byButton = entry.attribute("TYPE") == "BUTTON";
        const bool movesOn = !byButton && (property == "SINGLE" || property == "MULTI");
        const int plays = toInt(entry.attribute("NUMTIMES")).value_or(1);
        auto next = std::make_shared<MenuItem>();
        const auto open = [button, art, next](Driver& driver) {
            fetchFromMenu(driver, button.openfile);
            *next = nextPlayable(driver, button.openfile);
            openFromMenu(driver, button.openfile);
            awaitArt(driver, art);
        };
        const auto play = [art, id = button.openfile, byButton, movesOn, plays, next, catalogue](Visit& visit) {
            Driver& driver = visit.driver;
            const Clip root = awaitArt(driver, art);
            visit.has = scenesOf(driver, art);
            if (byButton) return turnPages(visit, root, art);
            isBespokeRhyme(id) ? playBespokeRhyme(visit, root, id) : singAlong(visit, root, int(*visit.has), plays);
            if (movesOn) awaitNext(driver, catalogue, *next);
        };
        items.push_back({"rhyme/" + button.openfile, open, play});
    }
    return items;
}

} // namespace wt::drive
