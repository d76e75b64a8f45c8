#pragma once

#include "content/recipes/Recipes.h"

#include <utility>

namespace wt::content {

/// A word and its picture, written "cow" or "ap-ple:red-apple". Hyphens part the word's syllables, and without a
/// figure's name after it, the word is that name.
struct Thing {
    Thing(const char* text = "");
    Shape draw(double size) const { return figure(figureName, size); }

    std::string word, syllables, figureName;
};

/// One activity of a letter.
struct PhonicsItem {
    std::string name;
    std::string type; ///< `ACTIVITYTYPE`
    Thing subject;
    Scenery scenery = Scenery::Meadow;
    Thing prop; ///< for the types that need a second thing; the table of items says which

    char letter() const { return name.front(); }
};

/// Four a letter, in the order of the playlist.
const std::vector<PhonicsItem>& phonicsItems();
/// Subjects of other letters, the same for the same item: things to leave alone.
std::vector<Thing> distractorsFor(const PhonicsItem& item, int count);

/// What the template of a type makes of an item.
struct PhonicsPlay {
    int number = 0;
    std::string instruction;        ///< as it is spoken
    std::vector<std::string> slots; ///< `SOUNDARRAY`
    std::vector<std::string> words; ///< sounds of the pack's `Music` folder that say their names and then pause
    std::vector<std::pair<std::string, Audio>> effects; ///< its other sounds
    std::vector<std::string> needs;                     ///< shared sounds
    std::string areaName = "ccontent";                  ///< or "bg"
    std::function<Movie()> area;                        ///< begin it with `phonicsArea`
};

/// A play area is wider than any screen, so that it is fitted by its height. Its origin is its top-left corner...
constexpr Rect phonicsBox{0, 0, 1800, 800};
/// ...and every screen shows this part of it, which is clear of the word and of the home button.
constexpr Rect phonicsRoom{400, 130, 1000, 640};

/// The backdrop, which is the bottom-most child, and the item's word at `wordAt`. Nothing may stick out of `box` on
/// frame 1, since the area is fitted by its size.
Movie phonicsArea(const PhonicsItem& item, const Rect& box = phonicsBox, Point wordAt = {900, 64});
/// The word on a plate, with the letter picked out in red. Centred.
Shape wordPlate(const PhonicsItem& item, double size = 64);

/// A hand that shows the way over and over, under the name that the type hides at the first touch.
void addDragHint(Movie& area, Point from, Point to, std::string_view name = "feedArrow");
void addTapHint(Movie& area, Point at, std::string_view name = "tapArrow");
/// The star burst, for the types that have one.
Placed addStar(Movie& area, std::string_view name = "tapAnim");

// A template a type, each beside the type's activities for the wall. `Phonics.cpp` lists them.
PhonicsPlay collectAllPhonics(const PhonicsItem& item);
PhonicsPlay collectMovingPhonics(const PhonicsItem& item);
PhonicsPlay sortingPhonics(const PhonicsItem& item);
PhonicsPlay feedingPhonics(const PhonicsItem& item);
PhonicsPlay oneToOnePhonics(const PhonicsItem& item);
PhonicsPlay jigsawPhonics(const PhonicsItem& item);

// Those of the tap and gesture types, in `TapTemplates.cpp`.
PhonicsPlay whackPhonics(const PhonicsItem& item);
PhonicsPlay oddOneOutPhonics(const PhonicsItem& item);
PhonicsPlay tapToPlayPhonics(const PhonicsItem& item);
PhonicsPlay tapToProgressPhonics(const PhonicsItem& item);
PhonicsPlay tapMovingPhonics(const PhonicsItem& item);
PhonicsPlay sequencePhonics(const PhonicsItem& item);
PhonicsPlay scrubPhonics(const PhonicsItem& item);
PhonicsPlay dragToPlayPhonics(const PhonicsItem& item);
PhonicsPlay colouringPhonics(const PhonicsItem& item);

// The other parts of the phonics recipe.
std::string phonicsPackOf(char letter);
/// Its name, spelt for the voice.
std::string spokenLetter(char letter);
void addLetterSong(Content& content, char letter);
void addPhonicsPage(Content& content);

} // namespace wt::content
