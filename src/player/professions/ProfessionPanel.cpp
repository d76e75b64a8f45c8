/*
 * Lays out the item buttons of one art file as a grid in a sideways scroller and ties each to its
 * pack. A button's name supplies its item and index, and the index decides both its place in the
 * grid and its pack. A tap opens the item or starts its download. Sizes must be set before
 * positions, since the step between cells is measured on the first button.
 */
#include "player/professions/ProfessionPanel.h"

#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"
#include "player/professions/DeviceScreen.h"

namespace wt {
namespace {

constexpr int columns = 20, rows = 3;

struct ItemPack {
    int firstIndex;
    const char* name;
};
// Sorted from the highest first index down, because packOf takes the first that fits: 12 fails 30
// and matches 3. The entry at 0 guarantees a match for the indexes that collectButtons lets in.
constexpr ItemPack itemPacks[] = {
    {30, "Profession_MtoZ_Purchase"},
    {3, "Profession_AtoL_Purchase"},
    {0, "Profession_A_Free"},
};

std::string packOf(int index) {
    return std::ranges::find_if(itemPacks, [index](const ItemPack& pack) { return index >= pack.firstIndex; })->name;
}

} // namespace

ProfessionPanel::ProfessionPanel(Scope& scope, App& app) : scope_(scope), app_(app) {
    scope.loadArt(artFile(appFile("AllButtons/profession")), [this](const Clip& root) { calledfunction(root); });
}

void ProfessionPanel::calledfunction(const Clip& root) {
    if (!root.need("birds2Home/bg")) return backFromStHome1();
    const DeviceScreen screen(scope_);
    const Clip grid = root.child("birds2Home");
    screen.fit(grid);
    fitHeight(root, DeviceScreen::overscan * screen.H);

    const Rect viewport{0, 0, screen.W, screen.H};
    const Clip container = RectangleSprite(scope_, 0xFFFFFF, viewport, 0);
    scope_.stage().add(container);
    container.add(root);
    scroller_.verticalScrollingEnabled = false;
    scroller_.addScrollControll(root, container, viewport);
    scroller_.scrollTo({});

    collectButtons(grid);
    positioningButtons(grid.child("bg").height());
    checkProfDownload();
    scope_.on("contentDownloadedGeneralized", [this] { checkProfDownload(); });
    scope_.onTap(addBackButton(scope_), [this] { backFromStHome1(); });
}

void ProfessionPanel::collectButtons(const Clip& grid) {
    const Rect bg = grid.child("bg").bounds();
    for (const Clip& button : childrenNamed(grid, "btn")) {
        button.setWidth(std::ceil(bg.width / columns));
        button.setHeight(std::ceil(bg.height / rows));
        const auto parts = split(button.name(), "_"); // btn_{item}_{index}
        // A button without a valid index stays out of the map, so it is neither placed nor given a
        // tap; a repeated index replaces the earlier button.
        if (const int index = parts.size() > 2 ? toInt(parts[2]).value_or(-1) : -1; index >= 0)
            profArr_[index] = {button, parts[1]};
    }
}

void ProfessionPanel::positioningButtons(double gridHeight) const {
    if (profArr_.empty()) return;
    const Rect cell = profArr_.begin()->second.clip.bounds();
    Point centre{cell.width / 2, cell.height / 2};
    for (const auto& [index, button] : profArr_) {
        button.clip.moveTo(centre);
        centre.y += cell.height;
        // Cells fill column by column: with a height of 600 and cells of 200, centres fall at 100,
        // 300 and 500, and 700 starts the next column.
        if (centre.y > gridHeight) centre = {centre.x + cell.width, cell.height / 2};
    }
}

void ProfessionPanel::checkProfDownload() {
    // `available` is captured when a tap is wired, so a finished download needs fresh handlers,
    // and the old ones must go first or a tap would run both.
    taps_.clear();
    for (const auto& [index, button] : profArr_) {
        const PanelItem picked{button.item, packOf(index)};
        const bool available = app_.downloads.checkingFileInDevice(picked.pack);
        button.clip.need("downloadProf").setVisible(!available);
        taps_.onTap(button.clip, [&app = app_, picked, available] {
            if (!available) return app.downloadFiles(picked.pack);
            app.nav.pickedProfession = picked;
            app.scenes.goTo(scenes::professionActivity);
        });
    }
}

void ProfessionPanel::backFromStHome1() {
    scope_.sound().stopAll();
    app_.scenes.goTo(scenes::menuLoad);
}

} // namespace wt
