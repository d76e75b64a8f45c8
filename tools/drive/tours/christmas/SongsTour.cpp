#include "drive/tours/BespokeRhymes.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"
#include "drive/tours/christmas/MerryTour.h"

namespace wt::drive {
namespace {

/// A song of the Christmas page, and the figures of its scenes in the notation of `SceneFigures`.
struct ChristmasSong {
    std::string_view name;
    std::vector<SceneFigures> scenes;
};

/// A song adds its row.
const std::vector<ChristmasSong> songs = {
    {"MerryChristmas", merryChristmasFigures()},
};

void openFromPage(Driver& driver, const std::string& song) {
    openFromMenu(driver, "christmas");
    driver.tap(driver.awaitClip(song));
    driver.await("the song", [&] { return driver.scene() == scenes::songClass && !driver.find("buttons"); });
    awaitArt(driver, song);
}

/// To the end view, which must bring the first scene back; then home from it.
void playSong(Visit& visit, const ChristmasSong& song) {
    Driver& driver = visit.driver;
    const Clip root = awaitArt(driver, std::string(song.name));
    const auto endView = [&] { return driver.touchPoint(driver.find("finishVw")).has_value(); };
    playAlong(visit, root, song.scenes, {.over = endView, .soundsFrom = "/sounds/"});
    visit.picture("end");
    driver.tap(driver.find("finishVw").child("btnreplay"));
    driver.await(
        "the first scene again", [&] { return root.frame() == 1 && !endView(); }, 2s);
    driver.wait(3s);
    visit.picture("replay");
}

} // namespace

Items christmasSongsTour(const Driver&) {
    Items items;
    for (const ChristmasSong& song : songs) {
        const std::string name(song.name);
        items.push_back({"christmas/" + name, [name](Driver& driver) { openFromPage(driver, name); },
                         [&song](Visit& visit) { playSong(visit, song); }});
    }
    return items;
}

} // namespace wt::drive
