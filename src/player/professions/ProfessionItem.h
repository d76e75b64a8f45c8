#pragma once

#include "packs/App.h"
#include "player/SongRun.h"
#include "player/professions/activity.h"

namespace wt {

/// One profession or place: its placing activity, and then its song. Both play on one art file, so this screen stays
/// up while the machine moves on to the song's frame.
class ProfessionItem : public Screen {
public:
    ProfessionItem(Scope& scope, App& app);

private:
    void startActivity(const Clip& root);
    void startSong(const Clip& root);
    void addHomeButtonProf();
    void gotoMainProf();
    void SoundCompleted_Professions();

    Scope& scope_;
    App& app_;
    PanelItem item_;
    ItemEntry entry_;
    Slot<activity> activity_{scope_};
    SongRun song_{scope_};
    Clip home_;
};

} // namespace wt
