/*
 * Holds the timing and placing of the 26 letters and finds a letter by neighbour or by name. The
 * lookups give out elements of the one table, not copies, so that their addresses can be compared.
 */
#include "alphabet/Letters.h"

#include "packs/PackLayout.h"

#include <algorithm>

namespace wt::alphabet {

// Must stay in order from A to Z, since neighbours are found by position. B is the one letter
// whose two lists differ: scene 1 gives way at tick 55, 27.5 seconds in, and scene 2 begins at 56.
const std::array<Letter, 26> letters = {{
    {'A', {51, 99, 147}, {51, 99, 147}, 0.4, 0.1},    {'B', {56, 106, 156}, {55, 105, 154}, 0.4, 0.1},
    {'C', {61, 113, 165}, {61, 113, 165}, 0.55, 0.1}, {'D', {50, 95, 141}, {50, 95, 141}, 0.4, 0.1},
    {'E', {65, 103, 143}, {65, 103, 143}, 0.5, 0.15}, {'F', {58, 106, 154}, {58, 106, 154}, 0.55, 0.1},
    {'G', {64, 126, 187}, {64, 126, 187}, 0.45, 0.1}, {'H', {53, 99, 145}, {53, 99, 145}, 0.4, 0.1},
    {'I', {60, 109, 158}, {60, 109, 158}, 0.4, 0.1},  {'J', {51, 99, 147}, {51, 99, 147}, 0.5, 0.1},
    {'K', {51, 94, 138}, {51, 94, 138}, 0.35, 0.1},   {'L', {56, 99, 143}, {56, 99, 143}, 0.5, 0.15},
    {'M', {47, 88, 129}, {47, 88, 129}, 0.45, 0.1},   {'N', {64, 120, 176}, {64, 120, 176}, 0.4, 0.1},
    {'O', {57, 102, 146}, {57, 102, 146}, 0.5, 0.1},  {'P', {74, 137, 201}, {74, 137, 201}, 0.35, 0.1},
    {'Q', {57, 108, 159}, {57, 108, 159}, 0.45, 0.1}, {'R', {65, 115, 167}, {65, 115, 167}, 0.45, 0.1},
    {'S', {62, 114, 167}, {62, 114, 167}, 0.45, 0.1}, {'T', {51, 89, 126}, {51, 89, 126}, 0.5, 0.1},
    {'U', {57, 107, 159}, {57, 107, 159}, 0.45, 0.1}, {'V', {55, 103, 151}, {55, 103, 151}, 0.45, 0.1},
    {'W', {78, 137, 197}, {78, 137, 197}, 0.35, 0.1}, {'X', {77, 139, 203}, {77, 139, 203}, 0.45, 0.1},
    {'Y', {71, 124, 176}, {71, 124, 176}, 0.4, 0.1},  {'Z', {69, 123, 176}, {69, 123, 176}, 0.5, 0.15},
}};

const Letter& Letter::next() const { return letters[(character - 'A' + 1) % letters.size()]; }
// Adding 26 first keeps the sum from going below zero: A gives (0 + 26 - 1) % 26 = 25, which is Z.
const Letter& Letter::previous() const { return letters[(character - 'A' + letters.size() - 1) % letters.size()]; }

const Letter* letterNamed(std::string_view name) {
    const auto found = std::ranges::find(letters, name, &Letter::name);
    return found == letters.end() ? nullptr : &*found;
}

File soundFolder(const std::string& pack) {
    return pack == freePack ? appFile("contentInApp") / pack : packFolder(pack);
}

} // namespace wt::alphabet
