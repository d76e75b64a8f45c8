#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"
#include "drive/tours/activities/Solvers.h"

#include <filesystem>

namespace wt::drive {
namespace {

void openLetter(Driver& driver, char letter) {
    openFromMenu(driver, "phonics");
    driver.awaitClip("btnBack");
    const std::string name = numbered("phonBtn", letter - 'a' + 1);
    if (!driver.find(name)) {
        const Clip download = driver.find(letter <= 'c'   ? "Phonics_AtoC_Free"
                                          : letter <= 'o' ? "Phonics_DtoO_Purchase"
                                                          : "Phonics_PtoZ_Purchase");
        driver.scrollTo(download);
        driver.tap(download);
        awaitDownload(driver);
    }
    driver.scrollTo(driver.find(name));
    driver.tap(driver.find(name));
    driver.tick(14);
}

void playActivity(Visit& visit, const Clip& root, const Xml& swf) {
    Driver& driver = visit.driver;
    driver.wait(1s);
    driver.events.clear();
    solverFor(swf.attribute("ACTIVITYTYPE"))({visit, driver, root, toInt(swf.attribute("ACTIVITYNUM")).value_or(0)});
    driver.wait(1s);
    visit.picture("end");
    driver.awaitEvent("backFromActivity");
    visit.solved.insert(root.symbolName());
}

/// The playlist goes on by itself to the item after this one, wrapping to the first. Where the next item begins a
/// pack of its own, the note that asks for the pack may come instead.
void awaitNextItem(Driver& driver, const Xml& section, int position) {
    const int next = (position + 1) % int(section.children.size());
    const std::string art = artOfEntry(section.children[std::size_t(next)].children.at(0));
    const std::string& name = section.children[std::size_t(next)].name;
    const bool beginsPack = next == 0 || (name.size() == 1 && (name == "d" || name == "p"));
    driver.await(
        "the next item of the playlist, " + art,
        [&] { return driver.find(art) || (beginsPack && driver.find("notePlaylist")); }, 10s);
}

} // namespace

Items phonicsTour(const Driver& driver) {
    const Xml catalogue = driver.readXml("RhymeData.xml");
    Items items;
    const Xml* section = catalogue.child("PHONICS");
    for (int position = 0; section && position < std::ssize(section->children); ++position) {
        const Xml& entry = section->children[position];
        const Xml swf = entry.children.at(0);
        const std::string art = std::filesystem::path(swf.text).stem(),
                          button = fmt::format("{}${}${}", entry.name, position % 5 + 1, position);
        const auto open = [art, button](Driver& app) {
            openLetter(app, button.front());
            app.tap(app.awaitClip(button));
            awaitArt(app, art);
        };
        const auto play = [art, swf, song = position % 5 == 0](Visit& visit) {
            const Clip root = awaitArt(visit.driver, art);
            // An activity has one goal; a song, its scenes.
            visit.has = song ? scenesOf(visit.driver, art) : 1;
            song ? singAlong(visit, root, int(*visit.has), toInt(swf.attribute("NUMTIMES")).value_or(1))
                 : playActivity(visit, root, swf);
        };
        items.push_back({"phonics/" + entry.name, open, play, [section = *section, position](Visit& visit) {
                             awaitNextItem(visit.driver, section, position);
                         }});
    }
    return items;
}

} // namespace wt::drive
