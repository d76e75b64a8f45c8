/*
 * Runs a song whose class is made by name, and pauses, resumes and leaves it. The name is looked
 * up first; then the art loads, the class starts the song on it, and its buttons are wired.
 * Pausing puts a cover and a button in a scope of their own, and a tap on either starts the vocal
 * again where it stood.
 */
#include "player/SongClassHost.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt {

SongClassHost::SongClassHost(Scope& scope, App& app, NamedClass<SongClass>::Table songClasses)
    : scope_(scope), app_(app) {
    const Navigation& nav = app.nav;
    const std::string className = fmt::format("Ungeneralise.{}.DocClass{}", nav.actualCatName, nav.rhyme_name);
    const auto make = NamedClass<SongClass>::find(songClasses, className);
    if (!make) {
        scope.log().missing("class " + className);
        gotoHomeFromRhyme();
        return;
    }
    rhymeAs_.openWith(make);
    scope.loadArt(artFile(downloadFolder() / nav.currentPack() / "SWF" / nav.rhyme_name),
                  [this](const Clip& root) { onRhymesLoaded(root); });
}

void SongClassHost::onRhymesLoaded(const Clip& root) {
    scope_.stage().add(root);
    if (!root || !rhymeAs_->loadRhyme(root, app_.nav.rhyme_name)) return gotoHomeFromRhyme();
    // Read only now, as loadRhyme makes these clips.
    const Clip endView = rhymeAs_->replayAndMenuBtn;
    for (const Clip& home : {rhymeAs_->homebtn, endView.child("btnhome")}) {
        addEffect(scope_, home);
        scope_.onTap(home, [this] { gotoHomeFromRhyme(); });
    }
    addEffect(scope_, endView.child("btnreplay"));
    scope_.onTap(rhymeAs_->pausebtn, [this] { pause(); });
}

void SongClassHost::pause() {
    freezeShortly(paused_);
    const Channel vocal = rhymeAs_->vocal().sound_channel_rhyme;
    // Read before the stop, as this is where resume starts the new channel.
    const Millis lyricsPos = vocal.position();
    rhymeAs_->tweenPause();
    vocal.stop();
    for (const Clip& control : {addCover(paused_), showAt(paused_, "btnResume", 0.2, screenCentre(scope_))})
        paused_.onTap(control, [this, lyricsPos] { resume(lyricsPos); });
}

void SongClassHost::resume(Millis lyricsPos) {
    // Takes away the cover and the button. The position comes by value, so it outlives the handler
    // that held it.
    paused_.clear();
    SongClass::Vocal& vocal = rhymeAs_->vocal();
    vocal.sound_channel_rhyme = scope_.play(vocal._sound, {.from = lyricsPos});
    rhymeAs_->tweenResume();
    // Only a song that has been resumed moves on; any other ends in its class's own end view.
    scope_.onComplete(vocal.sound_channel_rhyme, [this] { app_.playNext(); });
}

} // namespace wt
