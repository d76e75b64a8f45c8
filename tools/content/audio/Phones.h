#pragma once

#include <string>
#include <vector>

namespace wt::content {

/// One speech sound of a text.
struct Phone {
    std::string name;
    bool vowel = false;
    int word = -1;     ///< among the blank-separated words of the text; -1 for a pause
    std::string label; ///< its context, as the voice model wants it
};

/// Asks Festival how the text is pronounced. data/pronunciation.txt holds over its dictionary.
std::vector<Phone> phonesOf(const std::string& text);
/// The lines of data/pronunciation.txt that bear on the text, for the keys of sounds.
std::string pronunciationsIn(const std::string& text);

} // namespace wt::content
