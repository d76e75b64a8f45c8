#pragma once

#include "packs/App.h"

#include <span>

namespace wt {

enum class EntrySound { Unchanged, Silence, Music, SilenceThenMusic };

/// What entering a frame does. A row with a screen first tears down the one showing.
struct SceneRow {
    SceneFrame where;
    std::optional<IdleMode> idle; ///< nothing leaves the mode as it is
    EntrySound sound = EntrySound::Unchanged;
    std::unique_ptr<Screen> (*screen)(Scope&, App&) = nullptr;
    void (*script)(App&) = nullptr; ///< runs before the screen is made
};

std::span<const SceneRow> sceneTable();

} // namespace wt
