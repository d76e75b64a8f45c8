#include "drive/tours/SongScenes.h"

namespace wt::drive {
namespace {

bool answersTaps(const Clip& clip) {
    const std::string name = clip.name();
    return contains(name, "_TAP") || contains(name, "_OS") || (contains(name, "_SYNC") && !contains(name, "INNER"));
}

} // namespace

Clip awaitArt(Driver& driver, const std::string& name) {
    Clip root;
    driver.await("the art " + name, [&] { return bool(root = driver.find(name)); });
    return root;
}

void tapAround(Driver& driver, const Clip& root) {
    for (const Clip& clip : driver.findAll(answersTaps, root)) {
        const auto point = driver.touchPoint(clip);
        if (!point) continue;
        driver.tap(*point);
        driver.awaitEvent("Movie Clip Tapped", 0s);
        driver.tick(6);
    }
}

void singAlong(Visit& visit, const Clip& root, int sceneCount) {
    Driver& driver = visit.driver;
    std::set<int> seen;
    bool sawLyrics = false;
    while (root) {
        const int scene = root.frame();
        const auto sceneOver = [&] {
            const Clip line = driver.find("lyricsText");
            sawLyrics = sawLyrics || !trimmed(line.text()).empty();
            if (line.width() > driver.screen().width) throw Stuck("this line is too long: " + line.text());
            return root.frame() != scene;
        };
        if (seen.insert(scene).second) {
            driver.waitUntil(sceneOver, seen.size() == 1 ? 3s : 1s);
            visit.picture(numbered("scene", scene));
            if (!sceneOver()) tapAround(driver, root);
            visit.solved.insert(numbered("scene", scene));
        }
        driver.await("the next scene or the end of the song", sceneOver, 120s);
    }
    if (int(seen.size()) < sceneCount) throw Stuck(fmt::format("{} of {} scenes came", seen.size(), sceneCount));
    if (!sawLyrics) throw Stuck("no lyrics were shown");
}

} // namespace wt::drive
