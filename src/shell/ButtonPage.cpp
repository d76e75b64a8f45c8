/*
 * Builds a page of buttons from the art file named in the navigation context and sends taps on to
 * a scene. Once the art has loaded, the children of its button clip are matched to their roles by
 * position, then hidden or shown by whether the pack is on the device. Placement comes after that,
 * with extra layout for the alphabet page. A tapped item is recorded in the context before the
 * scene changes, so the next scene can read it.
 */
#include "shell/ButtonPage.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "shell/MenuCatalogue.h"

namespace wt {
namespace {

// The children of `buttons`: a marker, the pack's download button, one that is never shown, and then the items, of
// which the first four can be played without the pack.
constexpr std::size_t markerIndex = 0, downloadIndex = 1, firstItem = 3, freeItems = 4;

} // namespace

ButtonPage::ButtonPage(Scope& scope, App& app) : scope_(scope), app_(app) {
    // Done before the art is requested, so the marker folder is already there when
    // checkAllDownload() asks about the pack.
    if (const File alphabet = packFolder("ABCsong_Purchase"); scope.files().exists(alphabet))
        scope.files().makeFolder(markerIn(alphabet));
    scope.loadArt(artFile(menuArt(app.nav.btn_name)), [this](const Clip& root) { onButtonLoaded(root); });
}

void ButtonPage::onButtonLoaded(const Clip& root) {
    // Nothing has been put on the stage yet, so art without these two parts can simply be dropped
    // for the menu.
    if (!root.needAll({"background", "buttons"})) return gotoHome();
    scope_.stage().add(root);
    const Clip backBtn = addBackButton(scope_);
    scope_.onTap(backBtn, [this] { gotoHome(); });
    addEffect(scope_, backBtn);

    const Clip background = root.child("background"), buttons = root.child("buttons");
    checkAllDownload(buttons.children());
    coverScreen(scope_, background, 1.1, 1.1);
    background.moveTo(screenCentre(scope_));
    buttons.moveTo(screenCentre(scope_));
    if (app_.nav.btn_name == "ABC") layOutAlphabet(buttons, root.need("logo"));
}

// Relies on the buttons being centred already, as it changes only their y. On a narrow screen with
// H = 1000, the logo spans 25 to 275; buttons 600 high then get y = 275 + 300 + 50 = 625. A wide
// screen hides the logo and leaves the buttons in the middle.
void ButtonPage::layOutAlphabet(const Clip& buttons, const Clip& logo) const {
    const double W = scope_.W(), H = scope_.H();
    const bool wide = isWide(scope_);
    scalingheight(scope_, buttons, wide ? 0.7 : 0.6);
    if (buttons.width() > W) scalingwidth(scope_, buttons, 0.9);
    scalingheight(scope_, logo, 0.25);
    logo.moveTo({W / 2 - logo.width() / 2, 0.025 * H});
    logo.setVisible(!wide);
    if (!wide) buttons.setY(logo.y() + logo.height() + buttons.height() / 2 + 0.05 * H);
}

// The order of children in the art is the contract here. Fewer than three means the fixed parts
// are incomplete, so nothing is wired; exactly three is valid and has no items. Without the pack,
// indexes 3 to 6 stay visible and later ones are hidden.
void ButtonPage::checkAllDownload(const std::vector<Clip>& btnArr) {
    if (btnArr.size() < firstItem) return;
    const Clip& download = btnArr[downloadIndex];
    const bool complete = app_.downloads.checkingFileInDevice(download.name());
    if (complete) btnArr[markerIndex].hide();
    btnArr[firstItem - 1].hide();
    download.setVisible(!complete);
    download.gotoAndStop(1);
    scope_.onTap(download, [this, download] { app_.downloadFiles(download.name()); });

    for (std::size_t i = firstItem; i < btnArr.size(); ++i) {
        const Clip& item = btnArr[i];
        item.setVisible(complete || i < firstItem + freeItems);
        addFeel(scope_, item);
        scope_.onTap(item, [this, item] { btnClick(item.name()); });
    }
}

void ButtonPage::btnClick(const std::string& item) {
    app_.nav.rhyme_name = item;
    if (app_.nav.btn_name != "ABC") return app_.scenes.goTo(scenes::toSongClass);
    app_.scenes.goTo(item == "songsBtn" ? scenes::alphabetSong : scenes::letterSong);
}

} // namespace wt
