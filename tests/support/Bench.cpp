/*
 * Supplies the tests with small art, sounds, an app directory they may alter and a bare headless
 * platform. The app directory starts as links to the built content, and a folder becomes real once
 * a file in it is put or removed. The bench runs on such a directory and gathers the platform's
 * log lines for searching.
 */
#include "support/Bench.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace wt::test {
namespace {

void linkEntries(const fs::path& from, const fs::path& into) {
    fs::create_directories(into);
    for (const auto& entry : fs::directory_iterator(from)) fs::create_symlink(entry, into / entry.path().filename());
}

} // namespace

Movie block(const Rect& box, Color color, int frames) {
    Movie movie(frames);
    movie.add(Shape().box(box, color));
    return movie;
}

std::string beep(double seconds) { return content::tone({.hertz = {440}, .seconds = seconds, .decay = 0}).toMp3(); }

Names namesOf(const std::vector<Clip>& clips) {
    Names names;
    for (const Clip& clip : clips) names.push_back(clip.name());
    return names;
}

AppFolder::AppFolder() { linkEntries(builtContent("app"), path()); }

// Works down from the top, swapping each linked folder for a real one that links to the same
// entries. For AllButtons/logo.art that is AllButtons alone. Through a folder left as a link, a
// change would reach the built content.
void AppFolder::openUp(const std::string& file) const {
    fs::path folder = path();
    for (const fs::path& name : fs::path(file).parent_path()) {
        if (!fs::is_symlink(folder /= name)) continue;
        const fs::path target = fs::read_symlink(folder);
        fs::remove(folder);
        linkEntries(target, folder);
    }
}

void AppFolder::put(const std::string& file, const std::string& bytes) const {
    openUp(file);
    ASSERT_TRUE(writeWholeFile(folder_ / file, bytes));
}

void AppFolder::remove(const std::string& file) const {
    openUp(file);
    // Removing a link leaves its target alone.
    fs::remove_all(folder_ / file);
}

Bench::Bench(PixelSize size, DeviceFacts facts)
    : headless({.size = size,
                .appDirectory = appFolder.path(),
                .storage = storage.path(),
                .picturesFolder = storage / "pictures",
                .facts = std::move(facts),
                .logSink = [this](const std::string& line) { log.push_back(line); }}) {}

Clip Bench::show(const content::Art& art, Scope& owner) {
    appFolder.put("fixture", art);
    Clip root;
    owner.loadArt(appFile("fixture.art"), [&](const Clip& loaded) { root = loaded; });
    // Loading finishes during this wait; before it, root is still an empty clip.
    wait(1ms);
    stage.add(root);
    return root;
}

void Bench::tap(Point at) {
    input.press(at);
    input.release(at);
}

std::uint32_t Bench::pixel(int x, int y) {
    platform.draw();
    return platform.picture().rgbAt(x, y);
}

bool Bench::logged(std::string_view text) const {
    return std::ranges::any_of(log, [text](const std::string& line) { return contains(line, text); });
}

} // namespace wt::test
