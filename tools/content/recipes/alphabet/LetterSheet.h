#pragma once

#include "content/music/Song.h"

#include <map>

namespace wt::content::alphabet {

/// One letter of data/alphabet/letters.txt, which describes the fields. Ticks are half seconds.
struct LetterSheet {
    struct Verse {
        std::string word; ///< as in a song: "ap-ple"
        std::array<std::string, 2> couplet;
        int lines = 5;
        bool blankAfter = false;

        std::string shownWord() const;
    };
    struct Row {
        int tick = 0;
        double start = 0, end = 0;
        std::string text;
    };

    char letter = 'A';
    std::string sung; ///< its name, as in a song
    std::vector<double> sceneTicks;
    int firstTick = 0, lastTick = 0;
    double lastEnd = 0;
    std::vector<Verse> verses;
    std::map<std::pair<int, int>, Row> fixed; ///< by verse and line, from 0
    std::vector<int> furtherBlanks;

    std::string name() const { return std::string("letter") + letter; }
    std::string spoken() const;
};

std::vector<LetterSheet> readLetterSheets();

struct LetterSong {
    Song song;
    std::vector<LetterSheet::Row> rows;
};

/// Sets the sheet to a tune, at whatever tempo lets each line begin when it must.
LetterSong compose(const LetterSheet& sheet);

} // namespace wt::content::alphabet
