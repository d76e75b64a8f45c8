/*
 * Runs one item through two stages on the same art root: a placing activity, then its song. The
 * activity raises `callRemoveBtn` and then `playSong`, which closes it and starts the song. When
 * the song completes or is skipped, `playNext` takes over; a missing entry or unusable art leads
 * back to the main panel.
 */
#include "player/professions/ProfessionItem.h"

#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt {

ProfessionItem::ProfessionItem(Scope& scope, App& app) : scope_(scope), app_(app) {
    Navigation& nav = app.nav;
    // Taking the pick also clears it, so a later item without a pick falls back to the current
    // rhyme and pack.
    item_ = std::exchange(nav.pickedProfession, {}).value_or(PanelItem{nav.rhyme_name, nav.currentPack()});
    const auto entry = findItem(nav.myXML, nav.actualCatName, item_.name);
    if (!entry) {
        scope.log().missing(fmt::format("item {} of {} in RhymeData.xml", item_.name, nav.actualCatName));
        gotoMainProf();
        return;
    }
    entry_ = *entry;
    scope.loadArt(artFile(downloadFolder() / item_.pack / "SWF" / item_.name),
                  [this](const Clip& root) { startActivity(root); });
}

void ProfessionItem::startActivity(const Clip& root) {
    scope_.baseLayer().add(root);
    addHomeButtonProf();
    scope_.on("callRemoveBtn", [this] { home_.unload(); });
    scope_.on("playSong", [this, root] { startSong(root); });
    if (!activity_.open().setGame(entry_.sounds, root, scenes::professionActivity.scene)) gotoMainProf();
}

void ProfessionItem::startSong(const Clip& root) {
    if (!activity_) return;
    activity_.close();
    app_.scenes.goTo(scenes::professionSong);
    // The activity has fitted the root itself, and the song lays its layers out in the stage's pixels.
    root.setScale(1);
    root.moveTo({});
    const SongEntry song{.vocal = item_.pack + "/Music/" + item_.name, .lyrics = entry_.lyrics, .type = "BUTTON"};
    song_.start(SongKind::Profession, root, song, [this] { SoundCompleted_Professions(); });
    // `callRemoveBtn` has unloaded the first home button, so the song needs a new one.
    addHomeButtonProf();
    scope_.onTap(addBtnToSkip(scope_), [this] { SoundCompleted_Professions(); });
}

void ProfessionItem::addHomeButtonProf() {
    home_ = showAt(scope_, "btnhome", 0.12, {15, 15});
    scope_.onTap(home_, [this] { gotoMainProf(); });
}

void ProfessionItem::gotoMainProf() {
    scope_.sound().stopAll();
    app_.scenes.goTo(scenes::mainPanel);
}

void ProfessionItem::SoundCompleted_Professions() {
    scope_.sound().stopAll();
    app_.playNext(scenes::professionHop);
}

} // namespace wt
