#pragma once

#include "packs/App.h"
#include "player/NamedClass.h"
#include "player/SongClass.h"

namespace wt {

/// Makes the song class of `rhyme_name`, loads its art, and pauses, resumes and leaves it.
class SongClassHost : public Screen {
public:
    /// The classes are named like "Ungeneralise.christmas.DocClassjingleBells".
    SongClassHost(Scope& scope, App& app, NamedClass<SongClass>::Table songClasses);

private:
    void onRhymesLoaded(const Clip& root);
    void pause();
    void resume(Millis lyricsPos);
    void gotoHomeFromRhyme() { app_.scenes.goTo(scenes::mainPanel); }

    Scope& scope_;
    App& app_;
    Slot<SongClass> rhymeAs_{scope_};
    Scope paused_{scope_};
};

} // namespace wt
