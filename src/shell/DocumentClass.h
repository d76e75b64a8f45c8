#pragma once

#include "packs/App.h"

namespace wt {

/// The main controller: start-up, the screen that is showing, the back key, and going to the background.
class DocumentClass {
public:
    DocumentClass(Scope& parent, Addresses addresses);
    ~DocumentClass() { app_.scope.close(); }

    /// For tests and tools, which look and do not touch.
    App& app() { return app_; }

private:
    void defineScenes();
    void displaySettings();
    void entryLogo();
    void handleDeactivate();
    void handleActivate();
    void handleKeys(DeviceKey key);

    App app_;
    Slot<Screen> screen_{app_.scope};
    SceneFrame screenFrame_; ///< the frame that opened it
    bool logocomplete_ = false;
};

} // namespace wt
