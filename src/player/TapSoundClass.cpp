/*
 * Turns a tap label into a shared sound file and plays it in the class's own scope; a label that
 * names no sound is passed over.
 */
#include "player/TapSoundClass.h"

#include "kit/Sounds.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

/// Labels number them from 1.
constexpr std::array<std::string_view, 20> soundFolders = {
    "actions",     "animals", "birds",        "boing", "eating",          "emotions", "house",
    "instruments", "laugh",   "other sounds", "Sfx",   "springs&strings", "switch",   "vehicle",
    "vocals",      "water",   "whistle",      "xtra",  "y_activities",    "zz_Games"};

} // namespace

std::optional<File> tapSoundFile(std::string_view label) {
    const auto parts = split(label, "_");
    // `OPS_2_x` splits into `OPS`, `2` and `x` and gives `animals/x`. Too few parts, or a second
    // part that is no number, leave 0, which the range check turns away.
    const int folder = parts.size() < 3 ? 0 : toInt(parts[1]).value_or(0);
    if (folder < 1 || folder > int(soundFolders.size())) return std::nullopt;
    return sharedSound(fmt::format("{}/{}", soundFolders[folder - 1], parts[2]));
}

void TapSoundClass::loadAndPlaySound(std::string_view label) {
    if (const auto file = tapSoundFile(label)) scope_.play(*file);
}

} // namespace wt
