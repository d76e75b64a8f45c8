#pragma once

#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {

/// A profession or a place.
struct PlacingItem {
    std::string title; ///< without its blanks, the item's name
    /// A figure. After "head:" or "bust:" it is given a body.
    std::string subject;
    Scenery scenery;
    /// Three or four figures to place. Each is spoken as it is named, or as what follows a "=": "red-apple=apple".
    std::vector<std::string> things;
    std::string firstLine, secondLine; ///< of its song, with the syllables parted

    std::string name() const;
    Shape portrait(double height) const;
};

enum class ItemKind { Profession, Place };

/// Its art, its song, the words for its things and its entry in "RhymeData.xml".
void addPlacingItem(Content& content, const PlacingItem& item, ItemKind kind, const std::string& pack);
/// The sounds that all of them share.
void addPlacingSounds(Content& content);

} // namespace wt::content
