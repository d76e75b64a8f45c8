#pragma once

#include "packs/App.h"
#include "player/SongRun.h"

namespace wt {

/// Plays the rhyme `rhyme_name` of the category `actualCatName`, and moves on to the next playable button.
class RhymeHost : public Screen {
public:
    /// `bespokeRhymes` has the rhymes with a player of their own, by their ids.
    RhymeHost(Scope& scope, App& app, NamedClass<SongPlayer>::Table bespokeRhymes);

    void backKey() override { unloadNR(); }

private:
    void NRLoaded(const Clip& root, const SongEntry& song, NamedClass<SongPlayer>::Factory bespoke);
    void unloadNR() { app_.scenes.goTo(scenes::mainPanel); }

    Scope& scope_;
    App& app_;
    SongRun run_{scope_};
};

} // namespace wt
