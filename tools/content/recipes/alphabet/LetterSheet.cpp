/*
 * Turns the letter table into LetterSheet records, one line at a time. A "letter" line opens a new
 * sheet and makes its verses empty; the "verse", "fix" and "blank" lines after it fill in the
 * latest sheet, so they must follow the letter they belong to. Lines with another first field are
 * passed over.
 */
#include "content/recipes/alphabet/LetterSheet.h"

#include "content/Sources.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace wt::content::alphabet {
namespace {

// Doubled spaces split into empty pieces, which are skipped; an empty field gives an empty list.
std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " "))
        if (!word.empty()) numbers.push_back(toNumber(word).value());
    return numbers;
}

// Hyphens go first, so that one put between words survives: "ap-ple=pie" becomes "applepie" only
// in its syllables, and "apple-pie" when betweenWords is "-".
std::string joinedUp(const std::string& syllables, std::string_view betweenWords) {
    return join(split(join(split(syllables, "-"), ""), "="), betweenWords);
}

LetterSheet heading(const std::vector<std::string>& fields) {
    const auto last = numbersIn(fields.at(4));
    LetterSheet sheet{.letter = fields.at(1).at(0),
                      .sung = fields.at(1).substr(2),
                      .sceneTicks = numbersIn(fields.at(2)),
                      .firstTick = toInt(fields.at(3)).value(),
                      .lastTick = int(last.at(0)),
                      .lastEnd = last.at(1)};
    // The heading alone decides how many verses there are, and it counts them from 1.
    for (const double lines : numbersIn(fields.at(5))) sheet.verses.push_back({.lines = int(lines)});
    for (const double verse : numbersIn(fields.at(6))) sheet.verses.at(std::size_t(verse) - 1).blankAfter = true;
    return sheet;
}

} // namespace

std::string LetterSheet::Verse::shownWord() const { return joinedUp(word, "-"); }
std::string LetterSheet::spoken() const { return joinedUp(sung, " "); }

std::vector<LetterSheet> readLetterSheets() {
    std::vector<LetterSheet> sheets;
    std::size_t versesRead = 0;
    for (const std::string& line : split(readSource("data/alphabet/letters.txt"), "\n")) {
        auto fields = split(line, "|");
        for (std::string& field : fields) field = std::string(wt::trimmed(field));
        if (fields[0] == "letter") {
            sheets.push_back(heading(fields));
            versesRead = 0;
        } else if (fields[0] == "verse") {
            // A verse line beyond the number promised in the heading throws here.
            LetterSheet::Verse& verse = sheets.back().verses.at(versesRead++);
            verse.word = fields.at(1);
            verse.couplet = {fields.at(2), fields.at(3)};
        } else if (fields[0] == "fix") {
            const auto place = numbersIn(fields.at(1)), times = numbersIn(fields.at(3));
            // The table counts verse and line from 1, the map from 0: "2 3" is kept under {1, 2}.
            sheets.back().fixed[{int(place.at(0)) - 1, int(place.at(1)) - 1}] = {toInt(fields.at(2)).value(),
                                                                                 times.at(0), times.at(1)};
        } else if (fields[0] == "blank") {
            sheets.back().furtherBlanks.push_back(toInt(fields.at(1)).value());
        }
    }
    return sheets;
}

} // namespace wt::content::alphabet
