/*
 * Follows art whose scenes are the frames of its root clip: root.frame() is the scene's number,
 * and the root clip turning false is the end. singAlong records the scenes as they come, calls
 * tapAround on the first showing of each, and compares the record with the order wanted once the
 * art has gone. awaitNextButton takes over where one song leads to another, and picks what to look
 * for by where the next button goes.
 */
#include "drive/tours/SongScenes.h"

#include "drive/tours/ArtCounts.h"
#include "platform/Platform.h"

#include <filesystem>

namespace wt::drive {
namespace {

// INNER rules a clip out only where _SYNC is its one tag: "cow_SYNC" and "cow_TAP_INNER" answer,
// "cow_SYNC_INNER" does not.
bool answersTaps(const Clip& clip) {
    const std::string name = clip.name();
    return contains(name, "_TAP") || contains(name, "_OS") || (contains(name, "_SYNC") && !contains(name, "INNER"));
}

} // namespace

Clip awaitArt(Driver& driver, const std::string& name) {
    Clip root;
    // Assigning inside the condition keeps the clip of the look that succeeded, so it need not be
    // searched for again.
    driver.await("the art " + name, [&] { return bool(root = driver.find(name)); });
    return root;
}

void tapAround(Driver& driver, const Clip& root) {
    for (const Clip& clip : driver.findAll(answersTaps, root)) {
        const auto point = driver.touchPoint(clip);
        // A clip that has no point to touch is passed over, not treated as a failure.
        if (!point) continue;
        driver.tap(*point);
        // With 0s allowed, a tap has no time to report itself late.
        driver.awaitEvent("Movie Clip Tapped", 0s);
        driver.tick(6);
    }
}

// The entry is returned by value, so it outlives the catalogue, which awaitNextButton passes as a
// temporary. A missing section and a missing entry both give the empty one.
Xml rhymeEntry(const Xml& catalogue, const MenuItem& button) {
    if (const Xml* section = catalogue.child(upperCase(button.actualcategory)))
        for (const Xml& entry : section->children)
            if (entry.name == "SWF" && entry.attribute("NAME") == button.openfile) return entry;
    return {};
}

// An entry with the text "songs/Boat.swf" gives "Boat".
std::string artOfEntry(const Xml& entry) { return std::filesystem::path(entry.text).stem(); }

void awaitNextButton(Driver& driver, const MenuItem& next) {
    // An empty `child` means that the symbol alone is enough.
    const auto shown = [&](const std::string& symbol, std::string_view child) {
        return !driver
                    .findAll([&](const Clip& clip) {
                        return clip.symbolName() == symbol && (child.empty() || clip.child(child));
                    })
                    .empty();
    };
    // Each branch sets `what` before the condition is first asked. The conditions hold it by
    // reference, and it also names the wait in the message.
    std::function<bool()> arrived;
    std::string what;
    if (next.gotoscene == "1-LoadNRRhymes") {
        what = artOfEntry(rhymeEntry(driver.readXml("RhymeData.xml"), next));
        arrived = [&] { return bool(driver.find(what)); };
    } else if (next.gotoscene == "2-LoadProfession") {
        what = next.openfile;
        arrived = [&] { return shown(what, "ccontent"); };
    } else if (driver.platform().files.exists(appFile("AllButtons/" + next.openfile + ".art"))) {
        // A page of buttons, whose art is named by the button.
        what = next.openfile;
        arrived = [&] { return shown(what, {}); };
    } else {
        // No art to look for, so the scene's own name decides: "4-Farm" waits for the scene
        // "Farm".
        what = split(next.gotoscene, "-").back();
        arrived = [&] { return driver.scene().scene == what; };
    }
    driver.await("the next button's " + what, arrived, 10s);
}

int scenesOf(const Driver& driver, const std::string& art) { return itemArt(driver, art)->frames; }

void singAlong(Visit& visit, const Clip& root, int sceneCount, int plays) {
    Driver& driver = visit.driver;
    std::set<int> seen;
    std::vector<int> order, expected;
    // Three scenes played twice give 1 2 3 1 2 3.
    for (int play = 0; play < plays; ++play)
        for (int scene = 1; scene <= sceneCount; ++scene) expected.push_back(scene);
    bool sawLyrics = false;
    while (root) {
        const int scene = root.frame();
        if (order.empty() || order.back() != scene) order.push_back(scene);
        // This is asked over and over during the waits, so the lyrics are looked at throughout the
        // scene and not just at its start. Lyrics in any one scene are enough, but a line wider
        // than the screen stops the tour at once.
        const auto sceneOver = [&] {
            const Clip line = driver.find("lyricsText");
            sawLyrics = sawLyrics || !trimmed(line.text()).empty();
            if (line.width() > driver.screen().width) throw Stuck("this line is too long: " + line.text());
            return root.frame() != scene;
        };
        // Pictures and taps belong to the first showing. On later plays the scene is only
        // followed, which still adds it to `order`.
        if (seen.insert(scene).second) {
            driver.waitUntil(sceneOver, seen.size() == 1 ? 3s : 1s);
            visit.picture(numbered("scene", scene));
            if (!sceneOver()) tapAround(driver, root);
            visit.solved.insert(numbered("scene", scene));
        }
        driver.await("the next scene or the end of the song", sceneOver, 120s);
    }
    if (int(seen.size()) < sceneCount) throw Stuck(fmt::format("{} of {} scenes came", seen.size(), sceneCount));
    // Every scene may have come and the order still be wrong, as with 1 3 2.
    if (order != expected) {
        std::vector<std::string> scenes;
        std::ranges::transform(order, std::back_inserter(scenes), [](int scene) { return std::to_string(scene); });
        throw Stuck("the scenes came in the order " + join(scenes, " "));
    }
    if (!sawLyrics) throw Stuck("no lyrics were shown");
}

} // namespace wt::drive
