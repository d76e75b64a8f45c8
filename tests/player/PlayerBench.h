#pragma once

#include "packs/App.h"
#include "support/Bench.h"

namespace wt::test {

/// A clip 100 units square with these labels.
inline Movie labelled(int frames, const std::vector<std::pair<int, std::string>>& labels) {
    Movie clip = block({0, 0, 100, 100}, 0xFF0000, frames);
    for (const auto& [frame, name] : labels) clip.label(frame, name);
    return clip;
}

/// A root with a scene a frame, each one layer of that name.
inline Movie scenesNamed(const Names& layers) {
    Movie root(int(layers.size()));
    for (int frame = 1; const std::string& name : layers) root.add(block({-70, -40, 140, 80}), name).only(frame++);
    return root;
}

/// The platform and an `App` whose scene machine has only the screens that a test gives it.
struct PlayerBench : Bench {
    explicit PlayerBench(PixelSize size = {1280, 720}) : Bench(size) {
        scope.listen(platform.sound.started, [this](const std::string& path, bool) { sounds.push_back(path); });
        scope.listen(platform.stage.anyEvent, [this](const std::string& name) { events.push_back(name); });
        for (const SceneFrame hop : {scenes::panelHop, scenes::professionHop, scenes::professionSong})
            app.scenes.define(hop, [] {});
        for (const SceneFrame elsewhere : {scenes::mainPanel, scenes::menuLoad, scenes::game})
            app.scenes.define(elsewhere, [this] { screen.close(); });
    }

    template <class Kind, class... More> void define(SceneFrame where, More... more) {
        app.scenes.define(where, [=, this] { screen.open<Kind>(app, more...); });
    }
    /// Makes these the playable buttons, and opens the first.
    void openFirstOf(const std::vector<MenuItem>& items) {
        app.nav.items = items;
        app.nav.alldownloadedsongs.clear();
        for (int k = 0; k < int(items.size()); ++k) app.nav.alldownloadedsongs.push_back(k);
        app.nav._songPos = 0;
        app.scenes.hopTo(app.nav.selectCurrent());
        wait(1ms);
    }

    void download(const std::string& path, const std::string& bytes) {
        ASSERT_TRUE(scope.files().write(downloadFolder() / path, bytes));
    }
    void download(const std::string& path, const content::Art& art) {
        download(path + ".art", content::writeArt(art, split(path, "/").back()));
    }

    /// On the stage itself, by instance or library name.
    Clip shown(std::string_view name) const {
        for (const Clip& child : stage.children())
            if (child.visible() && (child.name() == name || child.symbolName() == name)) return child;
        return {};
    }
    void tapOn(const Clip& clip) {
        ASSERT_TRUE(clip);
        tap(clip.stageBounds().centre());
        wait(1ms);
    }
    SceneFrame scene() const { return app.scenes.current(); }

    Names sounds, events;
    App app{scope, {}};
    Slot<Screen> screen{scope};
};

} // namespace wt::test
