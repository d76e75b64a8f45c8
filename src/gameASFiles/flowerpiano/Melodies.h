#pragma once

#include "platform/storage/File.h"

#include <string_view>
#include <vector>

namespace wt::flowerpiano {

constexpr int petalCount = 8;

/// A note's value is 1 to 8 for the petals' own notes, and 9 to 15 for petals 2 to 8 an octave up.
constexpr int petalOf(int value) { return value > petalCount ? value - 7 : value; }
File noteSound(int value);

struct Melody {
    std::string_view title;
    std::vector<int> notes;
    std::vector<double> times; ///< of each note, in seconds
};

/// In the order of the leaves.
const std::vector<Melody>& melodies();

} // namespace wt::flowerpiano
