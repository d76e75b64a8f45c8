/*
 * Shows the contact buttons and, when feedback is chosen, checks the connection before the
 * questionnaire takes their place. Control runs from CheckConnection through checkStatus to the
 * form; a failed check and a failed fetch both end in the no-connection box. alertfeedback_
 * records that the buttons are gone, which decides what closing that box must do.
 */
#include "settings/HomeTab.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "packs/ProgressBox.h"
#include "settings/Links.h"

namespace wt {

HomeTab::HomeTab(Scope& scope, App& app, Panel panel)
    : scope_(scope), app_(app), panel_(std::move(panel)),
      settinghomebtn_(showAt(scope, "managerbuttons", 0.5, {scope.W() / 2, 0.35 * scope.H()})) {
    if (settinghomebtn_.width() > scope.W()) scalingwidth(scope, settinghomebtn_, 0.95);
    onFeltTap(scope, settinghomebtn_.need("feedback"), [this] { CheckConnection(); });
    onFeltTap(scope, settinghomebtn_.need("btnreview"), [&app] { reviewapp(app); });
    onFeltTap(scope, settinghomebtn_.need("btnsupport"), [&app] { supportapp(app); });
    onFeltTap(scope, settinghomebtn_.need("mailfriend"), [&app] { showMailBox(app); });
    // The feedback button is hidden once answers have been posted.
    settinghomebtn_.child("feedback").setVisible(!fback_.answered());
    // The form raises this when its document has arrived, and the cover and loading text then go.
    scope.on("removeloadingtext", [this] { loading_.clear(); });
}

void HomeTab::CheckConnection() {
    addCover(loading_);
    showAt(loading_, "Loadingtext", 0.6, screenCentre(loading_));
    app_.overlays.claim(loading_, Overlay::LoadingText);
    // An earlier check is stopped first, so that only one reports.
    monitor_.cancel();
    monitor_ = scope_.monitor(app_.addresses.probeSites.front(), [this](bool reachable) { checkStatus(reachable); });
}

void HomeTab::checkStatus(bool reachable) {
    if (!reachable) return showNoInternetConn();
    // Only the first good report starts the questionnaire; a repeated one would fetch it again.
    if (std::exchange(alertfeedback_, true)) return;
    settinghomebtn_.unload();
    panel_.deselect();
    fback_.checkXMLFileExist([this] { showNoInternetConn(); });
}

void HomeTab::showNoInternetConn() {
    // Either the check or the fetch may have led here, so both are stopped before the box is
    // shown.
    monitor_.cancel();
    fback_.cancelFetch();
    addbgcover(alert_);
    const Clip box = alert_.show("MainProcBar");
    const Clip OkBtn = box.need("OkBtn");
    // Without its button the box could not be closed, so it is treated as closed already.
    if (!OkBtn) return alertokclicked();
    scalingwidth(alert_, box, 1.05);
    box.moveTo({alert_.W() / 2, alert_.H()});
    box.need("downloadingText1").setText("Couldn't connect to server. Please try again.");
    box.need("downloadingText2").setText(ProgressBox::noConnection);
    // The art also has parts for showing progress, which are hidden to leave the message and the
    // OK button.
    for (const char* name : {"procBar", "procBg", "proBorder", "cancelBtn", "mainProcBar", "pertext"})
        box.child(name).hide();
    OkBtn.show();
    alert_.onTap(OkBtn, [this] { alertokclicked(); });
    app_.overlays.claim(alert_, Overlay::LoadingText);
}

void HomeTab::alertokclicked() {
    alert_.clear();
    loading_.clear();
    // If the check had failed, the buttons are still there and removing the notices is enough.
    // After it has passed they are unloaded, so the panel must build a new view.
    if (alertfeedback_) panel_.reopen();
}

} // namespace wt
