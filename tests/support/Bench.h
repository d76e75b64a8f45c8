#pragma once

#include "content/art/ArtWriter.h"
#include "content/audio/Audio.h"
#include "platform/core/Strings.h"
#include "platform/headless/Headless.h"
#include "platform/headless/TempFolder.h"

#include <gmock/gmock.h>

namespace wt::test {

using content::Movie;
using content::Shape;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;

/// A clip that is one filled rectangle.
Movie block(const Rect& box, Color color = 0xFF0000, int frames = 1);
/// An MP3 of that length.
std::string beep(double seconds);
Names namesOf(const std::vector<Clip>& clips);

/// A copy of the built app directory, made of links, in which a test can put its own files.
class AppFolder {
public:
    AppFolder();

    const std::string& path() const { return folder_.path(); }
    void put(const std::string& file, const std::string& bytes) const;
    /// `file` is without its extension.
    void put(const std::string& file, const content::Art& art) const {
        put(file + ".art", content::writeArt(art, split(file, "/").back()));
    }
    void remove(const std::string& file) const;

private:
    /// Turns the links on the way to a file into real folders.
    void openUp(const std::string& file) const;

    TempFolder folder_;
};

/// The bare platform, with the built app directory and empty storage, for trying one thing at a time.
/// Tests of whole screens use `drive::Driver`.
class Bench {
public:
    explicit Bench(PixelSize size = {1280, 720}, DeviceFacts facts = {});

    /// Through a real art file, onto the stage.
    Clip show(const content::Art& art) { return show(art, scope); }
    Clip show(const content::Art& art, Scope& owner);
    void tick(int count = 1) { headless.tick(count); }
    void wait(Millis duration) { headless.wait(duration); }
    void tap(Point at);
    std::uint32_t pixel(int x, int y);
    bool logged(std::string_view text) const;

    AppFolder appFolder;
    TempFolder storage;
    Names log;
    Headless headless;
    Platform& platform = headless.platform;
    Input& input = platform.input;
    Scope scope{platform.scope};
    Clip stage = scope.stage();
};

} // namespace wt::test
