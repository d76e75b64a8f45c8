/*
 * Starts the app on demand and steers it to a given letter and scene for the alphabet tests. A
 * scene is named by a key such as "C3", the letter and the frame of its art; openScene() goes
 * there by taps and scene() reads it back. Sounds gather in the driver until they are cleared, and
 * times come from the app's own clock.
 */
#pragma once

#include "drive/Menu.h"
#include "packs/App.h"
#include "platform/Platform.h"
#include "support/Bench.h"

namespace wt::test {

/// The real app with the real letter songs.
class Alphabet : public testing::Test {
protected:
    void start(PixelSize size = {1280, 720}) {
        app.emplace(drive::Options{.size = size, .appDirectory = appFolder.path()});
        drive::awaitMainPanel(*app);
    }
    void openPage() {
        if (!app) start();
        drive::openFromMenu(*app, "ABC");
        app->awaitClip("letterA");
    }
    /// From the page, fetching E to Z only if that is needed.
    void open(const std::string& button) {
        // Starts the app or leaves another screen only if needed, so tests can call this again and
        // again.
        if (!app || app->scene() != scenes::buttonPage) openPage();
        app->awaitClip("letterA");
        if (!app->find(button)) {
            tap("ABCsong_Purchase");
            drive::awaitDownload(*app);
        }
        tap(button);
    }
    void openScene(const std::string& key) {
        // Home comes first because a letter is chosen on the page. "C3" then means letterC and two
        // taps on the next button.
        if (app && app->scene() == scenes::letterSong) tap("homeBtn");
        open("letter" + key.substr(0, 1));
        for (char scene = '1'; scene < key[1]; ++scene) tap("nextbutton");
        app->sounds.clear();
    }
    void fetchBothPacks() {
        // Opening E from the page fetches the paid pack; opening A from the menu fetches the free
        // one and leaves its song running.
        open("letterE");
        drive::returnToMainPanel(*app);
        drive::openFromMenu(*app, "letterA");
    }

    void tap(const std::string& name) { app->tap(app->awaitClip(name, 5s)); }
    Clip root() const { return app->platform().scope.baseLayer().childAt(0); }
    /// "A1", or empty when no letter shows.
    std::string scene() const { return root() ? root().symbolName().substr(6) + std::to_string(root().frame()) : ""; }
    std::string line() const { return app->find("lyricsText").text(); }
    // Nearly 0 if the scene is already on show.
    double secondsUntil(const std::string& key) {
        const Millis from = app->now();
        app->await(
            key, [&] { return scene() == key; }, 60s);
        return Seconds(app->now() - from).count();
    }
    // Counts since the last clear, which openScene() does on arrival.
    long plays(std::string_view sound) const {
        return std::ranges::count_if(app->sounds, [&](const auto& play) { return contains(play.path, sound); });
    }

    // Declared before app, so the folder outlives the app that runs in it.
    AppFolder appFolder;
    std::optional<drive::Driver> app;
};

} // namespace wt::test
