/*
 * Lays out one button per category in a row that scrolls sideways, and opens the main panel on the
 * one tapped. Names and art files are gathered in the same pass, so an index into the loaded clips
 * also finds the name. The scroll position is kept in the navigation context, which lets the strip
 * reopen where it was left.
 */
#include "shell/CategoryStrip.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "platform/core/Strings.h"
#include "shell/MenuCatalogue.h"

namespace wt {

CategoryStrip::CategoryStrip(Scope& scope, App& app) : scope_(scope), app_(app) {
    std::vector<File> files;
    for (const Xml* category : categoriesOf(app.nav)) {
        const std::string path = category->attribute("btnswf");
        files.push_back(menuArt(path));
        // Keeps the file name up to its first dot: "menu/songs.swf" becomes "songs".
        stripNames_.push_back(split(split(path, "/").back(), ".").front());
    }
    loadAll(scope, files, [this](const std::vector<Clip>& roots) { onCatgInnerLoaded(roots); });
}

void CategoryStrip::onCatgInnerLoaded(const std::vector<Clip>& roots) {
    const double W = scope_.W(), H = scope_.H();
    const Clip content = scope_.newClip();
    double x = 0.035 * W, btnwidth = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const Clip button = roots[i].need("button");
        // A clip without a button takes no space, but i still advances, so later buttons keep
        // their own names.
        if (!button) continue;
        content.add(button);
        scope_.onTap(button, [this, i] { loadBtnPanel(stripNames_[i]); });
        scalingheight(scope_, button, 0.8);
        // The first button's width sets the step for the whole row. With W = 1000 and a width of
        // 200, the buttons start at 35, 252 and 469.
        if (btnwidth == 0) btnwidth = button.width();
        button.moveTo({x, 0.13 * H});
        x += btnwidth + 0.017 * W;
    }
    // Sits after the last button so that the content, and with it the scrolling, extends a little
    // past it.
    const Clip spacer = scope_.create("extraspace");
    scalingwidth(scope_, spacer, 0.02);
    spacer.moveTo({x, 0.1 * H});
    content.add(spacer);

    addScroll(scope_);
    scrollOverScreen(scope_, scroller_, content, Scrolling::Horizontal, app_.nav.catScrollPosition);
    scope_.onTap(addBackButton(scope_), [this] { exitFromFrame2toframe1(); });
}

void CategoryStrip::loadBtnPanel(const std::string& stripName) {
    Navigation& nav = app_.nav;
    nav.catScrollPosition = scroller_.givescrollPosition();
    // The saved position belongs to the previously opened category, so the new one must not
    // inherit it.
    nav.btnScrollPosition = {};
    for (int i = 0; i < int(stripNames_.size()); ++i)
        if (stripNames_[i] == stripName) nav.numCurr = i;
    app_.scenes.goTo(scenes::mainPanel);
}

} // namespace wt
