/*
 * Keeps one table of how the games get from their home picture into play, and looks up a game's
 * entry by its class name. Fields that an entry leaves out keep the defaults of Opening and
 * Loading, so an entry without a loading clip starts play at once. The table holds vectors and is
 * built at program start, so lookups belong after static initialisation.
 */
#include "gameASFiles/christmas/Openings.h"

#include <algorithm>
#include <cassert>

namespace wt::christmas {
namespace {

using enum Origin;

// clang-format off
const Opening openings[] = {
    {"SantasSurpriseGifts", "Games051_Purchase", "SantasSurpriseGiftsBG", "homeBg", Centre,
     {.clip = "loadingScreen", .origin = TopLeftCentred}},
    {"SnowmanDecoration", "Games061_Purchase", "SnowmanDecorationBG", "playBtn", Centre,
     {.clip = "loadingScreen", .lingers = true}},
    {"ChompingChristmasTrip", "Games064_Purchase", "ChompingChristmasTripBG", "homeScreen", Centre,
     {.clip = "loadingScreen", .alsoPlayed = {"ld", "gft"}, .clock = "ld"}},
    {"ChristmasColoring", "Games047_Purchase", "ChristmasColoringBG", ""},
    {"ChristmasTreeDecoration", "Games060_Purchase", "xmas game (used)", "playBtn"},
    {"ChompingMonsters", "Games008_Purchase", "ChompingMonstersBG", "HomeScreen", TopLeft},
    {"ChristmasPeekaboo", "Games062_Purchase", "ChristmasPeekabooBG", "homescr", Centre,
     {.clip = "loadscr", .labelsAreSounds = true}},
    {"JoinTheDotsChristmas", "Games049_Purchase", "JoinTheDotsChristmasBG", "homeScreen", Centre,
     {.clip = "loading", .framesCut = 1, .cueSound = "Sfx/SfxWindChime5", .cueLabel = "obj"}},
    {"ChristmasPiano", "Games050_Purchase", "ChristmasPianoBG", "homescr", Centre,
     {.clip = "loadscr", .alsoPlayed = {"inLoadingScreen/loadingBar"}}},
    {"SantasBalloonAdventure", "Games063_Purchase", "SantasBalloonAdventureBG", "homescreen", Centre,
     {.clip = "loadscr", .rootFrame = 2, .rootFrameAfter = 3, .cueSound = "whistle/WhistleDouble4", .cueFrame = 76}},
    {"ChristmasTreats", "Games048_Purchase", "ChristmasTreatsBG", "HomeScreen", TopLeft},
};
// clang-format on

} // namespace

// Compares whole names, case included. The reference points into the static table, so it stays
// valid until the program ends and callers need no copy.
const Opening& openingOf(std::string_view className) {
    const auto found = std::ranges::find(openings, className, &Opening::className);
    // With NDEBUG defined this test is gone, so callers have to pass a name that is in the table.
    assert(found != std::end(openings));
    return *found;
}

} // namespace wt::christmas
