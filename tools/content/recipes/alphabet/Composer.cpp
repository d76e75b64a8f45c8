// Sets a letter's verses to music.

#include "content/recipes/alphabet/LetterSheet.h"
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wt::content::alphabet {
namespace {

using Row = LetterSheet::Row;

/// A note for every beat, and the chords under them.
struct Phrase {
    const char *notes, *chords;
};

// Naming, chant and clapping have four notes, and the other phrases eight. linesOf shares out
// exactly that many beats, and setTo throws if a syllable falls beyond the last note.
struct Tune {
    Phrase naming, chant, clapping, first, second, refrain;
};

constexpr Tune tunes[] = {
    {{"C E G G", "C"},
     {"A A G G", "F C"},
     {"F F E E", "F C"},
     {"F F E E D D G G", "F C G G"},
     {"F F E E D D C C", "F C G C"},
     {"G G E E F D C C", "C C G C"}},
    {{"G E G E", "C"},
     {"F D E C", "G C"},
     {"A A G E", "F C"},
     {"C D E F G A G G", "C C C G"},
     {"A G F E D E C C", "F F G C"},
     {"E G A G F D C C", "C F G C"}},
    {{"E D C E", "C"},
     {"G G A G", "C"},
     {"F A G E", "F C"},
     {"E E F G A G D D", "C C F G"},
     {"D E F A G D E E", "G F G C"},
     {"C E G A G D C C", "C C G C"}},
};
// Tune, lead and backing are each chosen by the letter's index modulo the length of their list.
// With 3, 7 and 4 entries a combination returns only after 84 letters, so no two letters share all
// three.
constexpr std::array leads = {"marimba", "flute", "glockenspiel", "clarinet", "steel-drum", "kalimba", "recorder"};
constexpr std::array backings = {"guitar", "piano", "pizzicato", "harp"};

// As long as a refrain, whose eight notes the interlude plays without words.
constexpr double interludeBeats = 8;
constexpr double leadIn = 0.6;        // seconds from the start of a scene to its verse
constexpr double breath = 0.2;        // seconds between two wipes
constexpr double shortestBeat = 0.42; // seconds; rather than go faster, the couplet is sung in double time

/// A line in the notation of a song.
struct Line {
    std::string source;
    double beats = 0;
};

/// Words, and the beats that their syllables share. The last syllable takes what the others leave.
using Parts = std::vector<std::pair<std::string, double>>;

// Spaces, hyphens and equals signs each part two syllables, so "Sing it with me:" has four.
int syllablesIn(const std::string& words) {
    return 1 + int(std::ranges::count_if(words, [](char c) { return c == ' ' || c == '-' || c == '='; }));
}

// Fits words to a phrase. A part takes whole beats if its syllables fit, else half beats, else
// equal shares, and the last syllable is held for the rest. Eleven syllables on eight beats give
// ten half beats and a last note of three. The pitch is that of the beat a syllable falls in, so
// two on one beat repeat a note. The pace divides the lengths but not the choice of pitches.
Line setTo(const Phrase& phrase, const Parts& parts, double pace = 1) {
    const auto pitches = split(phrase.notes, " ");
    std::string words, notes;
    double beat = 0;
    for (const auto& [text, beats] : parts) {
        const int count = syllablesIn(text);
        const double step = count <= beats ? 1 : count <= 2 * beats ? 0.5 : beats / count;
        for (int i = 0; i < count; ++i)
            notes += fmt::format(" {}:{}", pitches.at(std::size_t(beat + i * step)),
                                 (i + 1 < count ? step : beats - i * step) / pace);
        words += text + " ";
        beat += beats;
    }
    return {fmt::format("{}|{} | {}\n", words, notes, phrase.chords), beat / pace};
}

// The order matters, because a line's position here is the second half of the key into the sheet's
// fixed rows. Four lines are always present; a fifth adds the chant and a sixth the clapping.
std::vector<Line> linesOf(const LetterSheet& sheet, const LetterSheet::Verse& verse, const Tune& tune, double pace) {
    const auto letter = [&](const char* mark) { return fmt::format("{}{}/{}", sheet.letter, mark, sheet.sung); };
    std::vector<Line> lines{setTo(tune.naming, {{letter(""), 1}, {"is for", 1}, {verse.word + ",", 2}})};
    if (verse.lines > 4)
        lines.push_back(setTo(tune.chant, {{letter(","), 1}, {letter(","), 1}, {verse.word + "!", 2}}));
    if (verse.lines > 5) lines.push_back(setTo(tune.clapping, {{"Clap your hands now!", 4}}));
    lines.push_back(setTo(tune.first, {{verse.couplet[0], 8}}, pace));
    lines.push_back(setTo(tune.second, {{verse.couplet[1], 8}}, pace));
    lines.push_back(setTo(tune.refrain, {{"Sing it with me:", 4}, {letter(""), 1}, {"for", 1}, {verse.word + "!", 2}}));
    return lines;
}

/// The beat on which each line begins, and last the one on which they end.
std::vector<double> beatsOf(const std::vector<Line>& lines) {
    std::vector<double> beats{0};
    for (const Line& line : lines) beats.push_back(beats.back() + line.beats);
    return beats;
}

/// The time of a beat, with an even tempo between those whose times are known.
double timeOf(const std::map<double, double>& known, double beat) {
    const auto after = known.lower_bound(beat);
    if (after->first == beat) return after->second;
    const auto before = std::prev(after);
    return std::lerp(before->second, after->second, (beat - before->first) / (after->first - before->first));
}

double tenths(double seconds) { return std::round(seconds * 10) / 10; }
// A tick is half a second: tick 9 shows an empty row from 4.5 to 5 s.
Row blankRow(int tick) { return {tick, tick / 2.0, tick / 2.0 + 0.5}; }
std::string tempo(double beats, double seconds) { return fmt::format("tempo: {}\n", 60 * beats / seconds); }

// Writes a song whose tempo changes from line to line, so that the singing meets the times on the
// sheet. The constructor adds the verses in order, collecting notation in source_ and timed rows
// in rows_. Then finish() parses the notation, checks it against the rows and fills in their
// words.
class Composer {
public:
    explicit Composer(const LetterSheet& sheet) : sheet_(sheet) {
        for (int verse = 0; verse < int(sheet.verses.size()); ++verse) addVerse(verse);
    }

    LetterSong finish() {
        Song song(source_);
        auto row = rows_.begin();
        for (const Song::Line& line : song.lines()) {
            if (line.text.empty()) continue;
            // Rows start on rounded tenths, up to 0.05 s from the exact time, so the tolerance is
            // just above that. Instrumental lines have no text and use up no row.
            if (std::abs(line.start - row->start) > 0.06)
                throw std::runtime_error(fmt::format("\"{}\" is not sung when it is shown", line.text));
            row++->text = line.text;
        }
        // Blanks join only now, because the loop above pairs sung lines with rows by position.
        // Sorting then puts them in their places.
        for (const int tick : blanks_) rows_.push_back(blankRow(tick));
        std::ranges::sort(rows_, {}, &Row::tick);
        return {std::move(song), rows_};
    }

private:
    // A fixed first line decides the start of its verse. Otherwise the first verse follows
    // firstTick, and later ones their scene, whose ticks are listed from the second verse on.
    double startOf(int verse) const {
        if (const auto fixed = sheet_.fixed.find({verse, 0}); fixed != sheet_.fixed.end()) return fixed->second.start;
        return verse == 0 ? sheet_.firstTick / 2.0 + 0.1 : sheet_.sceneTicks.at(verse - 1) / 2 + leadIn;
    }

    std::string instrumental() const { return fmt::format("| {} | {}\n", tune_.refrain.notes, tune_.refrain.chords); }

    /// A vamp, and the refrain's tune as often as there is time for.
    void addIntroduction(double seconds, double beatLength) {
        // The beats are rounded to an even number, and at least two remain for the vamp. With 12.1
        // s and beats of 0.6 s there are 20 beats: two refrains of 8 and a vamp of 4. The tempo
        // then stretches them to fill the 12.1 s exactly.
        const int beats = 2 * std::max(1, int(std::lround(seconds / beatLength / 2)));
        const int refrains = (beats - 2) / int(interludeBeats);
        // This assigns and does not append, so it has to run before any line is added: the header
        // comes first.
        source_ = fmt::format("title: {}\nbar: 2\nlead: {}\nbacking: {}\nintro: {}\n{}", sheet_.name(),
                              leads[index_ % leads.size()], backings[index_ % backings.size()],
                              beats - refrains * interludeBeats, tempo(beats, seconds));
        for (int i = 0; i < refrains; ++i) source_ += instrumental();
    }

    void addVerse(int number) {
        const LetterSheet::Verse& verse = sheet_.verses[number];
        const bool closing = &verse == &sheet_.verses.back();
        const double start = startOf(number), lastLineStart = sheet_.lastTick / 2.0 + 0.2;
        auto lines = linesOf(sheet_, verse, tune_, 1);
        const std::size_t last = lines.size() - 1;
        // The closing verse has a set time for its last line, so a long couplet could force a
        // rush. If 20 beats have to fit into 8 s, a beat lasts 0.4 s; at double pace the couplet
        // takes 8 beats instead of 16, which leaves 12 beats of 0.67 s.
        if (closing && (lastLineStart - start) / beatsOf(lines)[last] < shortestBeat)
            lines = linesOf(sheet_, verse, tune_, 2);
        const auto beats = beatsOf(lines);

        // Pins beats of this verse to seconds; timeOf spreads the others evenly between them. Both
        // branches below pin a beat at or past the end of the last line, which timeOf relies on.
        std::map<double, double> known{{0, start}};
        for (const auto& [place, row] : sheet_.fixed) {
            if (place.first != number) continue;
            known[beats.at(place.second)] = row.start;
            known[beats.at(place.second + 1)] = row.end + 2 * breath; // a line that is due during a wipe is dropped
        }
        if (closing) {
            known[beats[last]] = lastLineStart;
            // The last note may be held past the end of its wipe.
            known[beats.back()] = std::max(sheet_.lastEnd, lastLineStart + lines[last].beats * shortestBeat);
        } else {
            // The interlude belongs to the same stretch, so verse and interlude share a tempo
            // unless fixed rows part them.
            known[beats.back() + interludeBeats] = startOf(number + 1);
        }

        if (number == 0) addIntroduction(start, timeOf(known, 1) - start);
        for (std::size_t i = 0; i <= last; ++i) {
            const double from = timeOf(known, beats[i]), to = timeOf(known, beats[i + 1]);
            source_ += tempo(lines[i].beats, to - from) + lines[i].source;
            const auto fixed = sheet_.fixed.find({number, int(i)});
            const double end = closing && i == last ? sheet_.lastEnd : tenths(to - breath);
            // A fixed row is taken as it stands. For others the tick is the half second in which
            // the line starts: 12.3 s gives tick 24.
            rows_.push_back(fixed != sheet_.fixed.end() ? fixed->second
                                                        : Row{int(2 * tenths(from)), tenths(from), end});
        }
        // The first tick that begins after the wipe ends: 17.8 s gives tick 36, which is 18 s. It
        // reads the verse's last row, so that must have been added.
        if (verse.blankAfter) blanks_.push_back(int(2 * rows_.back().end) + 1);
        if (!closing)
            source_ += tempo(interludeBeats, startOf(number + 1) - timeOf(known, beats.back())) + instrumental();
    }

    // Members are initialised in this order, and index_ needs sheet_ as tune_ needs index_. The
    // sheet is only referred to and must outlive the composer.
    const LetterSheet& sheet_;
    std::size_t index_ = std::size_t(sheet_.letter - 'A');
    const Tune& tune_ = tunes[index_ % std::size(tunes)];
    std::string source_;
    std::vector<Row> rows_; ///< of the sung lines
    std::vector<int> blanks_ = sheet_.furtherBlanks;
};

} // namespace

LetterSong compose(const LetterSheet& sheet) { return Composer(sheet).finish(); }

} // namespace wt::content::alphabet
