#pragma once

#include "packs/App.h"
#include "settings/ParentalQuestion.h"

namespace wt {

/// Reads "mainbuttons.xml" and selects the main panel. If it cannot, the background and the settings button stay.
class MenuLoad : public Screen {
public:
    MenuLoad(Scope& scope, App& app);

    void backKey() override { scope_.device().quit(); }

private:
    void loadPanelSection(const std::string& panelName);

    Scope& scope_;
    App& app_;
    ParentalQuestion parentalQuestion_{scope_, app_};
};

} // namespace wt
