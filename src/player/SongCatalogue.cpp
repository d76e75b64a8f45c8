/*
 * Reads songs and items out of the catalogue's XML. A category is a section found by name, and its
 * entries are searched in order, so the first match wins; a missing section or entry gives
 * nothing.
 */
#include "player/SongCatalogue.h"

#include "platform/core/Strings.h"

namespace wt {

// Without a readable NUMTIMES, plays is 0 and not the field's default of 1.
SongEntry SongEntry::from(const Xml& swf, const Xml& lyrics) {
    return {swf.text, lyrics.attribute("NAME"), lyrics.text, toNumber(swf.attribute("NUMTIMES")).value_or(0),
            swf.attribute("TYPE")};
}

std::optional<SongEntry> findRhyme(const Xml& catalogue, std::string_view category, std::string_view id) {
    const Xml* section = catalogue.child(upperCase(category));
    if (!section) return std::nullopt;
    // The two kinds are paired by position, whatever their names.
    const auto swfData = section->childrenNamed("SWF"), lyricsData = section->childrenNamed("LYRICS");
    // An SWF with no LYRICS at its position is paired with an empty element.
    for (std::size_t i = 0; i < swfData.size(); ++i)
        if (swfData[i]->attribute("NAME") == id)
            return SongEntry::from(*swfData[i], i < lyricsData.size() ? *lyricsData[i] : Xml{});
    return std::nullopt;
}

bool advancesByItself(const Xml& catalogue, std::string_view category) {
    const Xml* section = catalogue.child(upperCase(category));
    const std::string property = section ? section->attribute("PROPERTY") : "";
    return property == "SINGLE" || property == "MULTI";
}

std::optional<ItemEntry> findItem(const Xml& catalogue, std::string_view category, std::string_view name) {
    // Only the exact lower-case word picks the professions; anything else is looked up among the
    // places.
    const Xml* section = catalogue.child(category == "profession" ? "PROFESSION" : "PLACES");
    if (!section) return std::nullopt;
    for (const Xml* item : section->childrenNamed("SWF"))
        if (item->attribute("Name") == name) return ItemEntry{split(item->attribute("Sounds"), ","), item->text};
    return std::nullopt;
}

} // namespace wt
