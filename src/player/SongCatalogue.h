#pragma once

#include "platform/storage/Xml.h"

/// Reading "RhymeData.xml".
namespace wt {

/// One song. Its paths are relative to the download folder and to `contentInApp`.
struct SongEntry {
    std::string art;
    std::string vocal; ///< without ".mp3"
    std::string lyrics;
    double plays = 1;
    std::string type; ///< "CONTINUE": scenes turn by themselves; "BUTTON": the child turns them, and the vocal loops

    static SongEntry from(const Xml& swf, const Xml& lyrics);
};

/// `category` is in any case.
std::optional<SongEntry> findRhyme(const Xml& catalogue, std::string_view category, std::string_view id);
/// Whether the end of one of the category's songs starts the next playable button.
bool advancesByItself(const Xml& catalogue, std::string_view category);

/// A profession or a place.
struct ItemEntry {
    std::vector<std::string> sounds; ///< background loop, right drop, wrong drop
    std::string lyrics;
};
std::optional<ItemEntry> findItem(const Xml& catalogue, std::string_view category, std::string_view name);

} // namespace wt
