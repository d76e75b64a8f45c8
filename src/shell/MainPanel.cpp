/*
 * Shows one category's buttons and decides for each tap whether to play an item or fetch its pack.
 * Art loads in three stages, and the buttons become active only after the last. The menu items,
 * buttons_ and waiting_ share one index k, so their order must stay the same. The playlist in the
 * navigation context holds the indexes that can be played now; it is rebuilt after a download, and
 * the matching buttons are then released.
 */
#include "shell/MainPanel.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "shell/MenuCatalogue.h"

namespace wt {
namespace {

// An index past the last category gives an empty element instead of reading beyond the list.
Xml currentCategory(const Navigation& nav) {
    const auto categories = categoriesOf(nav);
    return nav.numCurr < int(categories.size()) ? *categories[nav.numCurr] : Xml{};
}

} // namespace

MainPanel::MainPanel(Scope& scope, App& app)
    : scope_(scope), app_(app), loadingCover_(scope.show("loadingCover")), layout_(scope, currentCategory(app.nav)) {
    stretchOverScreen(scope, loadingCover_);
    Navigation& nav = app.nav;
    nav.rhyme_name.clear();
    nav.alldownloadedsongs.clear();
    nav.items.clear();
    for (const Xml* button : layout_.buttonElements()) nav.items.push_back(MenuItem::from(*button));

    // The calls are nested so that a stage starts only after the previous one has been placed,
    // whichever file arrives first. The loading cover stays up until onbtninnerLoaded() removes
    // it.
    loadAll(scope_, layout_.backgroundFiles(), [this](const std::vector<Clip>& backgrounds) {
        layout_.placeBackgrounds(backgrounds);
        loadAll(scope_, layout_.logoFiles(), [this](const std::vector<Clip>& logos) {
            layout_.placeLogos(logos);
            loadAll(scope_, layout_.buttonFiles(), [this](const std::vector<Clip>& roots) { onbtninnerLoaded(roots); });
        });
    });
}

void MainPanel::onbtninnerLoaded(const std::vector<Clip>& roots) {
    const Navigation& nav = app_.nav;
    buttons_ = layout_.placeButtons(roots);
    waiting_.resize(buttons_.size());
    fillPlaylist();
    for (int k = 0; k < int(buttons_.size()); ++k) {
        const bool disabled = nav.items[k].disabled();
        // An enabled button waits exactly when it is missing from the playlist, so fillPlaylist()
        // has to run before this loop.
        setWaiting(k, !disabled && std::ranges::count(nav.alldownloadedsongs, k) == 0);
        if (disabled) continue;
        // waiting_[k] is read at the time of the tap, so a finished download turns the same
        // handler from fetching to playing.
        scope_.onTap(buttons_[k],
                     [this, k] { waiting_[k] ? downloadsong(app_.nav.items[k].downloadname) : playsong(k); });
    }
    scope_.on("contentDownloadedGeneralized", [this] { downCompleted(); });

    loadingCover_.unload();
    const Scrolling axis = layout_.vertical() ? Scrolling::Vertical : Scrolling::Horizontal;
    scrollOverScreen(scope_, scroller_, layout_.content(), axis, nav.btnScrollPosition);
    parentalQuestion_.offer();
}

// An item without a pack name needs no download and counts as ready. If item 0 is ready, 1
// disabled, 2 not yet fetched and 3 has no pack, the list becomes {0, 3}.
void MainPanel::fillPlaylist() {
    Navigation& nav = app_.nav;
    nav.alldownloadedsongs.clear();
    for (int k = 0; k < int(nav.items.size()); ++k) {
        const std::string& pack = nav.items[k].downloadname;
        if (!nav.items[k].disabled() && (pack.empty() || app_.downloads.checkingFileInDevice(pack)))
            nav.alldownloadedsongs.push_back(k);
    }
}

void MainPanel::setWaiting(int k, bool waiting) {
    waiting_[k] = waiting;
    buttons_[k].child("downbtn").setVisible(waiting);
}

void MainPanel::playsong(int k) {
    Navigation& nav = app_.nav;
    nav.btnScrollPosition = scroller_.givescrollPosition();
    // This is the place in the playlist, not on the panel: with the list {0, 3}, tapping button 3
    // gives 1. The tap handler calls this only for buttons that are not waiting, which keeps k in
    // the list.
    nav._songPos = int(std::ranges::find(nav.alldownloadedsongs, k) - nav.alldownloadedsongs.begin());
    const std::string target = nav.selectCurrent();
    scope_.sound().stopAll();
    app_.scenes.hopTo(target);
}

void MainPanel::downloadsong(const std::string& pack) {
    if (app_.downloads.checkingFileInDevice(pack)) return;
    Navigation& nav = app_.nav;
    // The shared-sounds step goes by the context, which the last screen may have left at anything.
    nav.btn_name = isStory(pack) ? "stories" : panelContext(nav);
    nav.downFileName = pack;
    // A folder that exists although the check above failed skips the download and goes on to the
    // shared-sounds step.
    scope_.files().exists(packFolder(pack)) ? app_.scenes.goTo(scenes::toSharedSounds) : app_.downloadFiles(pack);
}

// The playlist is refreshed first because only its entries are examined. Several buttons may name
// the same pack, so the loop does not stop at the first match.
void MainPanel::downCompleted() {
    fillPlaylist();
    const Navigation& nav = app_.nav;
    for (const int k : nav.alldownloadedsongs)
        if (nav.items[k].downloadname == nav.downFileName) setWaiting(k, false);
}

void MainPanel::exitFromCategory() {
    Navigation& nav = app_.nav;
    scope_.sound().stopAll();
    nav.alldownloadedsongs.clear();
    nav.items.clear();
    // With a single category the strip would offer no choice, so the way back leads straight to
    // the menu.
    app_.scenes.goTo(categoriesOf(nav).size() > 1 ? scenes::categoryStrip : scenes::menuLoad);
}

} // namespace wt
