/*
 * Turns the button catalogue into navigation state and leads on to the main panel. The constructor
 * sets up the scenery, then starts reading the catalogue; once it is stored in nav,
 * loadPanelSection checks the panel, resets the saved strip position and changes scene.
 */
#include "shell/MenuLoad.h"

#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "shell/MenuCatalogue.h"

namespace wt {

MenuLoad::MenuLoad(Scope& scope, App& app) : scope_(scope), app_(app) {
    app.nav.backfromPhonics = false;
    addScroll(scope);
    parentalQuestion_.offer();
    app.nav.btn_name = "settingbutton";
    app.scope.on(
        "generalisedown", [&app] { app.scenes.goTo(scenes::toSharedSounds); }, "loadspecificCS");

    loadXml(scope, appFile("mainbuttons.xml"), [this](std::optional<Xml> catalogue) {
        if (!catalogue) return;
        app_.nav.MAINBUTTONS = std::move(*catalogue);
        loadPanelSection("MainPanelfree");
    });
}

void MenuLoad::loadPanelSection(const std::string& panelName) {
    Navigation& nav = app_.nav;
    const Xml* panel = nav.MAINBUTTONS.child(panelName);
    if (!panel || !panel->child("category"))
        return scope_.log().line("mainbuttons.xml has no category in {}", panelName);

    nav.mainPanelBtn = panelName;
    // Loaded in the app's scope and capturing nav alone, because goTo below replaces this screen
    // and the songs may arrive after it has gone.
    loadXml(app_.scope, appFile("RhymeData.xml"), [&nav](std::optional<Xml> songs) {
        if (songs) nav.myXML = std::move(*songs);
    });
    // A position saved in another category means nothing in the first.
    if (std::exchange(nav.numCurr, 0) != 0) nav.btnScrollPosition = {};
    nav.btn_name = panelContext(nav);
    app_.scenes.goTo(scenes::mainPanel);
}

} // namespace wt
