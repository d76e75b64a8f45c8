/*
 * Picks a random word of praise and returns it as a sound file, which StripGame plays when it
 * reports a level.
 */
#pragma once

#include "gameASFiles/GameSounds.h"
#include "kit/Chance.h"

namespace wt::strip {

/// Drawn anew each time, so a word may come twice in a row.
inline File anyPraise(Random& random) {
    // Each entry goes to gameWord unchanged, so spelling, capitals and apostrophes are part of the
    // name.
    constexpr std::array arrGoodSnds = {
        "Amazing",     "Awesome",      "Bravo",       "Brilliant",  "Excellent",    "Fantastic",      "Good_Going",
        "Good_Job",    "Great_effort", "Great_going", "Great_job",  "Great_work",   "Keep_it_up",     "Marvelous",
        "Nice_one",    "Nice_work",    "Outstanding", "Remarkable", "Sensational",  "Spectacular",    "Super",
        "Super_Duper", "Super_job",    "Superb",      "Terrific",   "that's_great", "that's_perfect", "that's_the_way",
        "very_good",   "way_to_go",    "well_done",   "wonderful",  "You_Rock"};
    return gameWord(anyOf(random, arrGoodSnds));
}

} // namespace wt::strip
