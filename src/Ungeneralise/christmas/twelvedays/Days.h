#pragma once

#include "Ungeneralise/SongScene.h"
#include "Ungeneralise/christmas/twelvedays/Timetable.h"

namespace wt::twelvedays {

/// Where a day's root goes, from the root's height h: at the top, at the bottom (H - h), or (H - h) / share.
struct Height {
    double share; ///< 0 for the top, 1 for the bottom

    double y(double H, double rootHeight) const { return share == 0 ? 0 : (H - rootHeight) / share; }
};
/// The tablet's rule and the other one.
struct Placing {
    Height iPad, other;
};

struct Day {
    std::string_view clip;
    std::vector<std::string_view> sounds;
    Placing live;
    std::optional<Placing> playBack; ///< none: the root stays where the day after put it
};
/// Day 1 first.
extern const std::array<Day, days> dayFacts;

/// The sound `k` of the day's list for a clip, as a deed.
using SoundDeed = std::function<Deed(int k)>;

/// Prepares a day's figures and arms its taps, frame rules and movers. W and H are in pixels, and are used in the
/// scene's units where a rule mixes them in.
void armDay(int day, SongScene& scene, const SoundDeed& sound, Point screen);
/// What a play-back of the day does to its fresh scene clip; `place` fits and places it, at the moment at which that
/// belongs.
void resetDay(int day, SongScene& scene, const Action& place);

} // namespace wt::twelvedays
