/*
 * Looks up the chosen rhyme, loads its art and runs the song on it, with the rhyme's own player if
 * the table has one. The main panel comes back when the entry or the art is missing or the player
 * refuses the art, and on the home button or back key.
 */
#include "player/RhymeHost.h"

#include "kit/Furniture.h"

namespace wt {

RhymeHost::RhymeHost(Scope& scope, App& app, NamedClass<SongPlayer>::Table bespokeRhymes) : scope_(scope), app_(app) {
    const Navigation& nav = app.nav;
    const auto song = findRhyme(nav.myXML, nav.actualCatName, nav.rhyme_name);
    if (!song) {
        scope.log().missing(fmt::format("entry {} of {} in RhymeData.xml", nav.rhyme_name, nav.actualCatName));
        unloadNR();
        return;
    }
    const auto bespoke = NamedClass<SongPlayer>::find(bespokeRhymes, nav.rhyme_name);
    // The callback keeps its own copy of the entry, which is a local here.
    scope.loadArt(findContent(scope.files(), song->art),
                  [this, song, bespoke](const Clip& root) { NRLoaded(root, *song, bespoke); });
}

void RhymeHost::NRLoaded(const Clip& root, const SongEntry& song, NamedClass<SongPlayer>::Factory bespoke) {
    if (!root) return unloadNR();
    scope_.stage().add(root);
    scope_.onTap(addNRHomeButton(scope_), [this] { unloadNR(); });
    const auto moveOn = [&app = app_] {
        if (advancesByItself(app.nav.myXML, app.nav.actualCatName)) app.playNext();
    };
    if (!run_.start(SongKind::Rhyme, root, song, moveOn, bespoke)) unloadNR();
}

} // namespace wt
