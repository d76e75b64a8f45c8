#pragma once

#include "content/recipes/rhymes/RhymeTemplate.h"

/// Clips for `Scene::tagged`, each with the tags that it needs. docs/art-tags.md says what the player makes of them.
namespace wt::content {

/// "_OS": it moves by itself, and a tap only makes its sound.
Movie onlySound(const Art& art, const std::string& sharedSound);

/// "_INNER": a figure that travels by `way` in that many frames, and waits whenever it is tapped.
Movie traveller(const Shape& shape, const std::string& sharedSound, Point way, int frames);

/// "_ONLYR_INNER": a figure that swells at each of these lyric ticks, and answers taps in between.
Movie cued(const Shape& shape, const std::string& sharedSound, const std::vector<int>& ticks);
/// The lyric ticks at which the song sings that word.
std::vector<int> ticksOf(const Song& song, std::string_view word);

/// "_INNER", at the left edge of the scene: a figure that starts `from` there, and that the player moves sideways.
/// `mover` is "_RUNN" or "_RUNP".
Movie crossing(const Shape& shape, const std::string& sharedSound, std::string_view mover, double from);

/// "_SYNC_D": it hangs from the origin and sways, and swings out to whichever side is tapped.
Movie swinging(const Shape& shape, const std::string& sharedSound);

/// "_INNER": things in a row on a tray, which all jump when one is tapped.
Movie trayOf(const std::vector<Shape>& things, const std::string& sharedSound);

} // namespace wt::content
