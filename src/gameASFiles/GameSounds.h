#pragma once

#include "kit/Sounds.h"
#include "packs/PackLayout.h"

namespace wt {

/// A track of a game's own folder: "Games014_Purchase".
inline File gameMusic(std::string_view folder, std::string_view name) {
    return packFolder(folder) / "Music" / name + ".mp3";
}

} // namespace wt
