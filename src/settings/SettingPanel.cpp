/*
 * Runs the settings screen: tab buttons swap the view held in one slot, while a rating box can lie
 * over them in a scope of its own. Opening a tab first updates the tab art and then replaces the
 * view, so the two stay in step. The separate scope lets the box and its cover go away together
 * without disturbing the view. Leaving stops the sound and returns to the menu.
 */
#include "settings/SettingPanel.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "settings/FileManager.h"
#include "settings/HelpPages.h"
#include "settings/HomeTab.h"
#include "settings/Links.h"

namespace wt {
namespace {

class CreditsView : public SettingsView {
public:
    CreditsView(Scope& scope, App& app) {
        const Clip creditmc = showAt(scope, "nrAllCredits", 0.6, {});
        // Centred across, and a tenth of its own height clear of the bottom: with H = 800 and a
        // height of 100, y is 690.
        creditmc.moveTo({(scope.W() - creditmc.width()) / 2, scope.H() - 1.1 * creditmc.height()});
        scope.onTap(creditmc.need("fullcredits"), [&app] { openfullcredits(app); });
    }
};

} // namespace

SettingPanel::SettingPanel(Scope& scope, App& app)
    : scope_(scope), app_(app), settingpanel_(scope.show("settingsbox")) {
    const Clip backBtn1 = settingpanel_.need("backBtn1");
    // Without a back button the screen would have no visible way out, so it leaves before building
    // a view or a rating box.
    if (!backBtn1) {
        goback();
        return;
    }
    scalingwidth(scope, settingpanel_, 1);
    addEffect(scope, backBtn1);
    scope.onTap(backBtn1, [this] { goback(); });
    onFeltTap(scope, settingpanel_.need("homebtn"), [this] { opensetthome(); });
    onFeltTap(scope, settingpanel_.need("faq"), [this] { openfaqcat(); });
    onFeltTap(scope, settingpanel_.need("fileman"), [this] { openfileman(); });
    onFeltTap(scope, settingpanel_.need("creditsbtn"), [this] { opencredits(); });

    const Clip settshadow = scope.show("settingshadow");
    settshadow.setWidth(scope.W());
    settshadow.moveTo({scope.W() / 2, scope.H()});

    opensetthome();
    if (!hasRated(app)) addRateUs();
}

// The chosen tab goes to frame 2 and the others to frame 1. An empty name matches none of them,
// which is how the credits view leaves the whole row unselected.
void SettingPanel::selectTab(std::string_view name, bool offerCredits) const {
    for (const std::string_view tab : {"homebtn", "faq", "fileman"})
        settingpanel_.child(tab).gotoAndStop(tab == name ? 2 : 1);
    settingpanel_.child("creditsbtn").setVisible(offerCredits);
}

void SettingPanel::opensetthome() {
    selectTab("homebtn");
    view_.open<HomeTab>(app_,
                        HomeTab::Panel{.deselect = [this] { selectTab({}); }, .reopen = [this] { opensetthome(); }});
}

void SettingPanel::openfaqcat() {
    selectTab("faq", true);
    const Clip tab = settingpanel_.child("homebtn");
    view_.open<HelpPages>(tab.y() + tab.height() / 2);
}

void SettingPanel::openfileman() {
    selectTab("fileman");
    view_.open<FileManager>(app_);
}

void SettingPanel::opencredits() {
    selectTab({}, true);
    view_.open<CreditsView>(app_);
}

// The cover is added before the box so that it lies beneath it, and a tap on it closes the box. If
// a button is missing, close() clears the whole scope, because a cover left behind would lie over
// the tabs.
void SettingPanel::addRateUs() {
    const Action close = [this] { removeRateUs(); };
    prompt_.onTap(addCover(prompt_), close);
    rateUs_ = prompt_.show("RateUs");
    if (!rateUs_.needAll({"cancelBtn", "reviewUs"})) return close();
    fitByAspect(prompt_, rateUs_, 0.5);
    rateUs_.moveTo(screenCentre(prompt_));
    rateUs_.setAlpha(0);
    prompt_.tween(rateUs_, {.alpha = 1, .duration = 2s, .easing = ease::strongOut});
    onFeltTap(prompt_, rateUs_.child("cancelBtn"), close);
    onFeltTap(prompt_, rateUs_.child("reviewUs"), [this] {
        removeRateUs();
        reviewapp(app_);
    });
}

// The key goes to the innermost taker first: the open view, then the rating box, and only then
// does it leave the screen.
void SettingPanel::backKey() {
    if (view_ && view_->takeBackKey()) return;
    rateUs_ ? removeRateUs() : goback();
}

void SettingPanel::goback() {
    scope_.sound().stopAll();
    app_.scenes.goTo(scenes::menuLoad);
}

} // namespace wt
