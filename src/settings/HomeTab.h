#pragma once

#include "settings/FeedbackForm.h"
#include "settings/SettingsView.h"

namespace wt {

/// The first view of the settings: the contact links, and the questionnaire, which takes their place once a check of
/// the connection has passed.
class HomeTab : public SettingsView {
public:
    /// What the view asks of the panel.
    struct Panel {
        Action deselect; ///< no tab is shown as selected
        Action reopen;   ///< a fresh home view in place of this one
    };

    HomeTab(Scope& scope, App& app, Panel panel);

private:
    void CheckConnection();
    void checkStatus(bool reachable);
    void showNoInternetConn();
    void alertokclicked();

    Scope& scope_;
    App& app_;
    Panel panel_;
    Clip settinghomebtn_;
    feedback_form fback_{scope_, app_, [this] { panel_.reopen(); }};
    Scope loading_{scope_}; ///< the cover and the loading text
    Scope alert_{scope_};   ///< the no-connection box
    Job monitor_;
    bool alertfeedback_ = false; ///< the check has passed, and the links are gone
};

} // namespace wt
