#pragma once

#include "kit/Sounds.h"
#include "packs/PackLayout.h"

namespace wt {

/// A spoken word or instruction of the shared sounds.
inline File gameWord(std::string_view name) { return sharedSound("zz_Games/" + std::string(name)); }
/// A track of a game's own folder: "Games014_Purchase".
inline File gameMusic(std::string_view folder, std::string_view name) {
    return packFolder(folder) / "Music" / name + ".mp3";
}

/// "One" to "Twenty"; any other number is silence.
inline File numberWord(int number) {
    constexpr std::array words = {"One",     "Two",     "Three",     "Four",     "Five",     "Six",      "Seven",
                                  "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen", "Fourteen",
                                  "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen", "Twenty"};
    return gameWord(number >= 1 && number <= int(words.size()) ? words[number - 1] : "");
}

} // namespace wt
