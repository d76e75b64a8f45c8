#pragma once

#include "content/recipes/Recipes.h"

/// The Christmas songs: the page that lists them, their pack, and what they share of their art.
namespace wt::content::carols {

constexpr const char* pack = "Christmas_Purchase";

/// A song's art, in the pack's `SWF` folder.
inline Place songArt(const std::string& rhymeName) { return inPack(pack, "SWF/" + rhymeName); }
/// Its vocal, in `Music`.
inline Place vocal(const std::string& name) { return inPack(pack, "Music/" + name); }
/// A tap sound, in `sounds`.
inline Place tapSound(const std::string& name) { return inPack(pack, "sounds/" + name); }

} // namespace wt::content::carols

namespace wt::content {

// The songs, each of which declares its art, vocal and tap sounds.
void jingleBellsSong(Content& content);
void merryChristmasSong(Content& content);
void twelveDaysSong(Content& content);

} // namespace wt::content
