/*
 * Plays the songs of the letters and the full alphabet song. Each letter is an item of its own: it
 * opens from the alphabet page, goes through its scenes in the order in which the song brings
 * them, and ends when the scene unloads, after which the next letter or a question about its pack
 * must come. In a scene, each tap must be answered by the sound that belongs to it. The scene
 * counts as solved only when all of them were heard.
 */
#include "drive/tours/ArtCounts.h"
#include "drive/tours/Items.h"
#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

/// From the alphabet page, whose pack is fetched if the button is not there yet.
void openFromPage(Driver& driver, const std::string& button, const std::string& shows) {
    openFromMenu(driver, "ABC");
    driver.awaitClip("letterA");
    // The letter A shows that the page is up; only then does an absent button mean that its pack
    // has yet to be fetched.
    if (!driver.find(button)) {
        driver.tap(driver.find("ABCsong_Purchase"));
        awaitDownload(driver);
    }
    driver.tap(driver.awaitClip(button));
    driver.awaitClip(shows);
}

void tapAndHear(Driver& driver, const Clip& clip, const std::string& sound) {
    // Cleared before the tap, so that an earlier play of the same sound cannot pass for the answer
    // to this one.
    driver.sounds.clear();
    driver.tap(clip);
    driver.await(
        sound, [&] { return driver.heard(sound + ".mp3"); }, 4s);
}

void playScene(Visit& visit, const Clip& root, char letter, int scene) {
    Driver& driver = visit.driver;
    const std::string key = fmt::format("{}{}", letter, scene);
    // The root has one frame for each scene, so its frame number tells which scene is on. The song
    // moves on by itself, and the scenes must be waited for in order.
    driver.await(
        "scene " + key, [&] { return root.frame() == scene; }, 45s);
    driver.wait(5s); // for the drop-ins and the longest entrance
    visit.picture(key);
    if (!driver.touchPoint(root.child("word"))) throw Stuck("the word of " + key + " is out of sight");

    // Only props that can be touched now will do. A background with a dolphin goes before them,
    // and then the background itself is tapped; the sound expected is the same either way.
    const auto props =
        driver.findAll([&](const Clip& clip) { return clip.name() == "prop" && driver.touchPoint(clip); });
    tapAndHear(driver,
               root.child("bg/dolphin") ? root.child("bg")
               : props.empty()          ? Clip()
                                        : props.front(),
               "bg_letter" + key);
    tapAndHear(driver, root.child("letter"), fmt::format("letterSounds/ABC_letter{}", letter));
    tapAndHear(driver, root.child("clip"), "ABC_letter" + key);
    // The letter A has a second sound, which answers the second tap on the same clip.
    if (letter == 'A') {
        driver.wait(2s);
        tapAndHear(driver, root.child("letter"), "ABC_letterA2");
    }
    visit.solved.insert(key);
}

/// The end of a letter's song brings the next letter, and after Z the A. Leaving D or Z asks instead for the pack of
/// the letters that follow when that has not come yet.
void awaitNextLetter(Driver& driver, char letter) {
    const char next = letter == 'Z' ? 'A' : char(letter + 1);
    const std::string art = std::string("letter") + next;
    // Only D and Z have a question to wait for; after the other letters, the picture alone ends
    // the wait.
    const std::string_view ask = letter == 'D'   ? "Songs E to Z are not downloaded"
                                 : letter == 'Z' ? "Songs A to D are not downloaded"
                                                 : "";
    const auto shows = [&](const std::function<bool(const Clip&)>& test) { return !driver.findAll(test).empty(); };
    // Not the button of the strip that bears its name: the letter's own picture.
    const auto letterShown = [&] {
        // Both the symbol and its `clip` child must match, which rules out the button.
        return shows([&](const Clip& clip) { return clip.symbolName() == art && clip.child("clip"); });
    };
    const auto asked = [&] {
        return !ask.empty() && shows([&](const Clip& clip) { return contains(clip.text(), ask); });
    };
    driver.await(
        "the letter " + std::string{next}, [&] { return letterShown() || asked(); }, 10s);
    driver.tick();
}

Item letterItem(char letter) {
    const std::string name = std::string("letter") + letter;
    return {std::string("letter/") + letter, [name](Driver& driver) { openFromPage(driver, name, "homeBtn"); },
            [letter, name](Visit& visit) {
                // The parent is looked up once and kept for all scenes, as it is the clip whose
                // frames they are.
                const Clip root = visit.driver.find("clip").parent();
                visit.has = scenesOf(visit.driver, name);
                for (int scene = 1; scene <= int(*visit.has); ++scene) playScene(visit, root, letter, scene);
                visit.driver.awaitEvent("unloadInternal", 45s);
            },
            [letter](Visit& visit) { awaitNextLetter(visit.driver, letter); }};
}

void playFullSong(Visit& visit) {
    Driver& driver = visit.driver;
    const Clip root = driver.find("_A").parent();
    // The letters are counted in the art, while the loop below taps A to Z; the tour then compares
    // the two numbers.
    visit.has = placedNames(*itemArt(driver, root.symbolName()), "_[A-Z]").size();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        tapAndHear(driver, root.child(std::string{'_', letter}), fmt::format("ABC_letter{}", letter));
        visit.solved.insert({letter});
        driver.tick(10);
    }
    visit.picture("letters");
    driver.await("the closing line", [&] { return driver.find("lyricsText").text().starts_with("Next"); });
    driver.wait(2s);
    visit.picture("line");
    // A low frame number after the closing line shows that the song has gone back to its
    // beginning.
    driver.await(
        "the song to start again", [&] { return root.frame() < 10; }, 60s);
}

} // namespace

Items alphabetTour(const Driver&) {
    Items items;
    for (char letter = 'A'; letter <= 'Z'; ++letter) items.push_back(letterItem(letter));
    items.push_back({"abc_song", [](Driver& driver) { openFromPage(driver, "songsBtn", "_A"); }, playFullSong});
    return items;
}

} // namespace wt::drive
