#pragma once

#include "kit/Addresses.h"
#include "kit/Navigation.h"
#include "kit/Overlays.h"
#include "kit/SceneMachine.h"
#include "kit/Screen.h"
#include "kit/Sounds.h"
#include "packs/DownloadDataDocClass.h"
#include "packs/PackLayout.h"
#include "packs/SharedSoundsStep.h"

namespace wt {

/// What lives as long as the app does, and is handed to every screen.
struct App {
    App(Scope& parent, Addresses settings) : scope(parent), addresses(std::move(settings)) {}

    /// Starts the download of a pack or a story, over the screen that is showing.
    void downloadFiles(const std::string& name) {
        nav.downFileName = name;
        if (!isStory(name)) return downloads.DownloadFiles(name);
        nav.btn_name = "stories";
        downloads.DownloadFilestory(name);
    }
    /// Leaves for the next playable button of the main panel.
    void playNext(SceneFrame via = scenes::panelHop) { scenes.hopTo(nav.selectNext(), via); }

    /// Only for what must outlive a screen.
    Scope scope;
    const Addresses addresses;
    Navigation nav;
    SceneMachine scenes{scope.log()};
    Overlays overlays;
    MenuMusic music{scope};
    DownloadDataDocClass downloads{scope, addresses};
    SharedSoundsStep sharedSounds{scope, nav, scenes, addresses};
};

} // namespace wt
