/*
 * Shows a menu of pages built from one art file and remembers where the user was in it. The
 * constructor asks for the art, onScrollButtonLoaded builds the scroll and its buttons once the
 * art is there, and a choice leads to another scene. Page and strip position are kept in nav,
 * since this screen does not outlive such a change.
 */
#include "shell/PageMenu.h"

#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "shell/MenuCatalogue.h"

namespace wt {

PageMenu::PageMenu(Scope& scope, App& app) : scope_(scope), app_(app) {
    Navigation& nav = app.nav;
    nav.freePhonicsBtn = nav.btn_name == "free";
    // Phonics reached from the free panel shares the art of ordinary phonics. The flag keeps the
    // difference, so that gotoHomeFromScroll can put "free" back.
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
    const int _pages = root.childCount() - phonics;
    if (!scroll_.initScroll(root, _pages, nav.currPage, nav.btn_name)) return gotoHomeFromScroll();
    if (nav.btn_name == "nr" || nav.btn_name == "animalsongs") {
        addFeel(scope_, scroll_.nextBtn);
        addFeel(scope_, scroll_.prevBtn);
    }

    const Clip backBtn = addBackButton(scope_);
    addEffect(scope_, backBtn);
    scope_.onTap(backBtn, [this] { gotoHomeFromScroll(); });
    if (phonics) phonicsPage_.emplace(scope_, app_, scroll_, root, _pages - 1, backBtn);
    if (nav.btn_name == "activities") showActivityPageButtons(_pages - 1);
}

void PageMenu::showActivityPageButtons(int ranges) {
    constexpr int slotsPerRange = 11;
    const std::vector<Clip>& buttons = scroll_.getBtnArr();
    // Two ranges cover slots 0 to 21, or fewer if there are fewer buttons. Slot 0 is hidden.
    for (int slot = 0; slot < std::min(ranges * slotsPerRange, int(buttons.size())); ++slot) {
        buttons[slot].setVisible(slot > 0);
        addFeel(scope_, buttons[slot]);
        scope_.onTap(buttons[slot], [this, name = buttons[slot].name()] { _btnClicked2(name); });
    }
}

void PageMenu::_btnClicked2(const std::string& category) {
    Navigation& nav = app_.nav;
    // Saved before the scene changes; onScrollButtonLoaded reads both back to reopen the menu at
    // the same place.
    nav.scrollActivity = scroll_.stripPosition();
    nav.currPage = scroll_.getPage();
    nav.rhyme_name = category;
    app_.scenes.goTo(scenes::activityWall);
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
