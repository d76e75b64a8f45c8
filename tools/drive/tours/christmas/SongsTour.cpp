/*
 * Turns each song in a table into a tour item with two steps, one that opens the song from the
 * Christmas page and one that plays it. Playing taps the figures of each scene until the end view
 * is up, then presses replay and checks that the song starts over. A new song needs just a row in
 * the table, as long as its name fits the page and the art.
 */
#include "drive/tours/BespokeRhymes.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"
#include "drive/tours/christmas/MerryTour.h"

namespace wt::drive {
namespace {

/// A song of the Christmas page, and the figures of its scenes in the notation of `SceneFigures`. A figure that sets
/// going a clip that is hidden until then is known by its sound.
struct ChristmasSong {
    // One name serves three ends: the clip to tap on the page, the art to wait for, and the item's
    // own name, as in "christmas/jingleBells".
    std::string_view name;
    std::vector<SceneFigures> scenes;
};

/// A song adds its row.
const std::vector<ChristmasSong> songs = {
    {"jingleBells",
     {
         {"jingleSc1SantaTrance>jingleSc1Santa jingleSc1IcemanTrance!sc1_snowman_nose_fall jingleSc1horse "
          "jingleSc1House1 "
          "jingleSc1House2 jingleSc1Tree1 jingleSc1Tree2 jingleSc1Tree3 jingleSc1Tree4 jingleSc1Tree5 jingleSc1Tree6 "
          "jingleSc1Girl1 jingleSc1Girl2 jingleSc1Boy1 jingleSc1Boy2 jingleSc1Moon"},
         {"jingleSc2HorseCover>jingleSc2Horse jingleSc2GirlCover>jingleSc2Girl jingleSc2BoyFlute jingleSc2Ballon "
          "jingleSc2Ballon2 jingleSc2Bell1 jingleSc2Bell2 jingleSc2Bell3 jingleSc2Bell4 jingleSc2Dog jingleSc2Moon "
          "jingleSc2ChrismasTree jingleSc2SantaCover!sc1_moon_tap"},
         {"jingleSc3Tree1 jingleSc3Tree2 jingleSc3Tree3 jingleSc3House1 jingleSc3House2 jingleSc3GirlThrowHat "
          "jingleSc3dog jingleSc3Moon jingleSc3BoyLaugh jingleSc3HorseRun!sc3_horse_tap_fall",
          "jingleSc3Sleigh1"},
         {"jingleSc4Home1 jingleSc4Home2 jingleSc4Home3 jingleSc4SnowMan jingleSc4Santa jingleSc4Dog jingleSc4Cat "
          "jingleSc4Teddy1 jingleSc4Teddy2>jingleSc4Teddy1 jingleSc4Tree jingleSc4Boy",
          "jingleSc4Boy jingleSc4Sleigh jingleSc4Teddy1 jingleSc4Teddy2"},
         {"jingleSc5Piggy jingleSc5BanjoBoy jingleSc5DanceBoy jingleSc5Santa jingleSc5DanceGirl jingleSc5GuitarBoy "
          "jingleSc5DrumDog jingleSc5Tree1 jingleSc5Tree2 jingleSc5Tree3 jingleSc5Tree4"},
         {"jingleSc6Iceman jingleSc6Reindeer1 jingleSc6Reindeer2 jingleSc6Reindeer3 jingleSc6Reindeer4 "
          "jingleSc6SantaBallon>ballonColor jingleSc6Home1 jingleSc6Home2"},
         {"jingleSc7Santa jingleSc7Boy1 jingleSc7SpaceShip>jingleSc7Lights jingleSc7BoyCover>jingleSc7BoyThrow "
          "jingleSc7GirlCover!sc7_girl_snow_throw_laugh jingleSc7Home1 jingleSc7Home2 jingleSc7Home3 jingleSc7Tree1"},
         {"jingleSc8Hippo jingleScSquirrel jingleSc8Tiger jingleSc8Fox jingleSc8Elephant jingleSc8lamp jingleSc8Tree2 "
          "jingleSc8Home jingleSc8Tree1 jingleSc8SantaHorse"},
     }},
    {"MerryChristmas", merryChristmasFigures()},
};

// The scene must have changed and the page's buttons must be gone before the art is awaited, so
// that playing does not begin on top of the page.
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
    // The number of scenes comes from the art and not from the table, so a scene without a row
    // here still counts as expected.
    visit.has = scenesOf(driver, std::string(song.name));
    // The end view counts as up only when it can be touched, not as soon as a clip of that name is
    // found.
    const auto endView = [&] { return driver.touchPoint(driver.find("finishVw")).has_value(); };
    playAlong(visit, root, song.scenes, {.over = endView, .soundsFrom = "/sounds/"});
    visit.picture("end");
    driver.tap(driver.find("finishVw").child("btnreplay"));
    // Both conditions are needed: the first frame shows that the song went back, and the second
    // that the end view no longer covers it.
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
        // The items outlive this loop. The opening step therefore holds its own copy of the name,
        // while the playing step may keep a reference, because the song table is a global constant
        // that is not rebuilt or moved.
        items.push_back({"christmas/" + name, [name](Driver& driver) { openFromPage(driver, name); },
                         [&song](Visit& visit) { playSong(visit, song); }});
    }
    return items;
}

} // namespace wt::drive
