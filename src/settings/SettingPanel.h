#pragma once

#include "packs/App.h"
#include "settings/SettingsView.h"

namespace wt {

/// The parent area: a row of tabs, and one view at a time below them.
class SettingPanel : public Screen {
public:
    SettingPanel(Scope& scope, App& app);

    void backKey() override;

private:
    void opensetthome();
    void openfaqcat();
    void openfileman();
    void opencredits();
    /// No tab is selected when `name` is empty.
    void selectTab(std::string_view name, bool offerCredits = false) const;
    void addRateUs();
    void removeRateUs() { prompt_.clear(); }
    void goback();

    Scope& scope_;
    App& app_;
    Clip settingpanel_;
    Slot<SettingsView> view_{scope_};
    Scope prompt_{scope_};
    Clip rateUs_;
};

} // namespace wt
