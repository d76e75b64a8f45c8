#include "shell/PageMenu.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "shell/MenuCatalogue.h"

namespace wt {

PageMenu::PageMenu(Scope& scope, App& app) : scope_(scope), app_(app) {
    Navigation& nav = app.nav;
    nav.freePhonicsBtn = nav.btn_name == "free";
    if (nav.freePhonicsBtn) nav.btn_name = "phonics";
    app.downloads.actNew = false;
    scope.loadArt(artFile(menuArt(nav.btn_name)), [this](const Clip& root) { onScrollButtonLoaded(root); });
}

void PageMenu::onScrollButtonLoaded(const Clip& root) {
    const Navigation& nav = app_.nav;
    const bool phonics = nav.btn_name == "phonics";
    scope_.stage().add(root);
    scroll_.innerContScrollPos = phonics ? nav.phonScrollPos : nav.scrollActivity;
    // The phonics menu also holds the art of its pop-up, which is no page.
    if (!scroll_.initScroll(root, root.childCount() - phonics, nav.currPage, nav.btn_name)) return gotoHomeFromScroll();
    if (nav.btn_name == "nr" || nav.btn_name == "animalsongs") {
        addFeel(scope_, scroll_.nextBtn);
        addFeel(scope_, scroll_.prevBtn);
    }

    const Clip backBtn = addBackButton(scope_);
    addEffect(scope_, backBtn);
    scope_.onTap(backBtn, [this] { gotoHomeFromScroll(); });
    if (phonics) addPhonicsForeground();
}

void PageMenu::addPhonicsForeground() {
    const Clip strip = scope_.show("phonForeground");
    scalingwidth(scope_, strip, 1);
    strip.setY(scope_.H() + (isWide(scope_) ? 0.25 * strip.height() : 0));
}

void PageMenu::gotoHomeFromScroll() {
    Navigation& nav = app_.nav;
    nav.currPage = 0;
    if (std::exchange(nav.freePhonicsBtn, false)) {
        scope_.sound().stopAll();
        nav.btn_name = "free";
    }
    app_.scenes.goTo(scenes::menuLoad);
}

} // namespace wt
