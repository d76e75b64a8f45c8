// The spoken names of the Christmas games' pictures and treats.

#include "content/recipes/games/christmas/ChristmasTemplate.h"

namespace wt::content::christmas {

// The name goes into the path unchanged, with its case and spaces, so "santa bag" gives
// "zz_Games/santa bag Zorvy". Whoever uses a word must spell it exactly as it was registered.
std::string pictureWord(std::string_view name) { return fmt::format("zz_Games/{} Zorvy", name); }

void pictureWords(Content& content) {
    for (const char* name :
         {"angel", "bell",        "bun",      "burger",      "cake",     "candle",  "candy",   "cookie", "donut",
          "gift",  "gingerbread", "glove",    "grapes",      "jelly",    "lantern", "meat",    "muffin", "pastry",
          "pizza", "pudding",     "reindeer", "santa claus", "sausages", "sleigh",  "snowman", "Star",   "stocking"})
        content.shared(pictureWord(name), speech(std::string(name) + "!"));
    // Here the key does not read as the words to say, so the text stands beside it. The key still
    // makes the path, odd spellings included, and respelling it would give another sound name.
    const std::pair<const char*, const char*> spelt[] = {
        {"candycane", "Candy cane!"},
        {"chirstmas ball", "Christmas ball!"},
        {"chocolatebar", "Chocolate bar!"},
        {"christmastree", "Christmas tree!"},
        {"hotdog", "Hot dog!"},
        {"santa bag", "Santa's bag!"},
        {"santa coat", "Santa's coat!"},
        {"santahat", "Santa's hat!"},
        {"Teddybear", "Teddy bear!"},
    };
    for (const auto& [name, text] : spelt) content.shared(pictureWord(name), speech(text));
}

} // namespace wt::content::christmas
