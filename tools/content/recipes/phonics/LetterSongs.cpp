// A song for each letter: its sound, and a line and a scene for each of its words.

#include "content/recipes/phonics/PhonicsTemplate.h"
#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {
namespace {

/// The names of the letters and their sounds, spelt so that the voice says them.
struct Spelling {
    const char *name, *sound;
};
// Looked up by `letter - 'a'`, so the order must stay alphabetical and the letters passed in must
// be small ones. A hyphen parts syllables and an equals sign parts words that are sung on one
// note, as in "dou-ble=you".
constexpr Spelling spellings[] = {
    {"eigh", "aeh"}, {"bee", "buh"},   {"sea", "kuh"}, {"dee", "duh"}, {"ee", "ehh"},          {"eff", "fuh"},
    {"jee", "guh"},  {"aitch", "huh"}, {"eye", "ihh"}, {"jay", "juh"}, {"kay", "kuh"},         {"ell", "luh"},
    {"emm", "muh"},  {"enn", "nuh"},   {"oh", "awh"},  {"pea", "puh"}, {"cue", "kwuh"},        {"ar", "ruh"},
    {"ess", "suh"},  {"tea", "tuh"},   {"you", "uhh"}, {"vee", "vuh"}, {"dou-ble=you", "wuh"}, {"ex", "ksuh"},
    {"why", "yuh"},  {"zee", "zuh"},
};

/// Every line has this rhythm: "B is for bear, b, b, bear!" A word's syllables share its beats and its note.
constexpr std::array<double, 7> rhythm = {1, 0.5, 0.5, 2, 1, 1, 2};

struct Tune {
    const char *lead, *backing;
    std::array<const char*, 3> lines; ///< the call, the answer and the ending: seven notes, and chords
};
constexpr Tune tunes[] = {
    {"marimba", "guitar", {"C D E G A A G | C C F C", "F F F E D D G | F C G G", "A G F E D D C | F C G C"}},
    {"flute", "piano", {"G E E G E E D | C C C G", "F D D F G G E | G G G C", "E F G A G B, C | C F G C"}},
    {"glockenspiel", "harp", {"E E D C E G A | C C C F", "A A G E F E D | F C F G", "G G F E F D C | G C G C"}},
};

// Writes one line of song source as words, notes and chords with bars between them. `tune` must
// have exactly seven notes before its bar, since the notes are picked by the word's position; the
// chords are copied from the bar onwards.
std::string sungLine(const std::array<std::string, rhythm.size()>& words, const std::string& tune) {
    const auto pitches = split(tune, " ");
    std::string notes;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto isBreak = [](char c) { return contains("-= ", {&c, 1}); };
        // Each hyphen, equals sign or space adds a syllable. The beats are split into one share
        // more than there are syllables, and the last syllable takes two shares. "ap-ple," on two
        // beats becomes 4/6 and 8/6, which add up to 2. Numerator and denominator are both doubled
        // so that the half beats stay whole numbers.
        const int syllables = 1 + int(std::ranges::count_if(words[i], isBreak));
        // The last syllable is held for twice as long as the others.
        for (int s = 1; s <= syllables; ++s)
            notes += fmt::format("{}:{}/{} ", pitches[i], int(2 * rhythm[i]) * (s == syllables ? 2 : 1),
                                 2 * (syllables + 1));
    }
    return join({words.begin(), words.end()}, " ") + " | " + notes + tune.substr(tune.find('|')) + "\n";
}

Song letterSong(char letter, const std::vector<PhonicsItem>& items) {
    const Spelling& spelling = spellings[letter - 'a'];
    const Tune& tune = tunes[(letter - 'a') % std::size(tunes)];
    const char capital = char(std::toupper(letter));
    // The part before the slash is the text and the part after it what the voice says, so for b
    // these are "B/bee" and "b,/buh". The comma stays on the text's side.
    const std::string name = fmt::format("{}/{}", capital, spelling.name),
                      sound = fmt::format("{},/{}", letter, spelling.sound);

    std::string source =
        fmt::format("title: {}\ntempo: 104\nlead: {}\nbacking: {}\n", capital, tune.lead, tune.backing);
    source += sungLine({name, "makes", "a", "sound:", sound, sound, fmt::format("{}!/{}", letter, spelling.sound)},
                       tune.lines[0]);
    // The opening has used the first melody, so `++i % 2` gives the first item the second one and
    // then alternates. The third is kept for the ending. A word that doesn't start with its letter
    // is sung with "in", as in "X is in tax-i".
    for (std::size_t i = 0; const PhonicsItem& item : items) {
        const std::string& word = item.subject.syllables;
        // Twice over, a very long name would not fit the karaoke line at 4:3.
        const std::string echo = item.subject.word.size() > 12 ? split(word, " ").front() : word;
        source += "scene\n" +
                  sungLine({name, "is", word.front() == letter ? "for" : "in", word + ",", sound, sound, echo + "!"},
                           tune.lines[++i % 2]);
    }
    return Song(source + "scene\n" +
                sungLine({"Sing", "it", "with", "me:", sound, sound, fmt::format("{}!/{}", capital, spelling.name)},
                         tune.lines[2]));
}

// Returns one scene for the opening, one for each item and a finale, in the same order as the
// lines of letterSong(), which starts a new scene before each line but the first. Change both
// together.
std::vector<Scene> scenesOf(char letter, const std::vector<PhonicsItem>& items) {
    const auto glyph = [letter](bool capital, double size) {
        // Capital and small letter take neighbouring entries, so their colour numbers differ. For
        // b the small letter gets 4 and the capital 5; number 2 is left out.
        const Color color = brightColor(std::array{0, 1, 3, 4, 5}[(letter + capital) % 5]);
        return lettering(std::string(1, capital ? char(std::toupper(letter)) : letter), size, color)
            .rimmed(palette::white, size * 0.05);
    };
    std::vector<Scene> scenes = {Scene(Scenery::Stage)
                                     .actor(glyph(true, 420), {-190, 0}, "boing/Boing")
                                     .actor(glyph(false, 380), {190, 20}, "laugh/Giggle", Gesture::Wiggle)};
    Scene finale = Scene(Scenery::Meadow).actor(glyph(true, 280), {0, -130}, "Sfx/Sparkle", Gesture::Twirl);
    // Centres the finale's row, with 230 units from one figure to the next: four items stand at
    // -345, -115, 115 and 345.
    for (double x = -115.0 * double(items.size() - 1); const PhonicsItem& item : items) {
        scenes.push_back(Scene(item.scenery)
                             .decor(wordPlate(item), {140, -220})
                             .actor(glyph(true, 290), {-270, 0}, "Sfx/Sparkle", Gesture::Wiggle)
                             .actor(item.subject.draw(340), {140, 30}, "boing/Boing"));
        finale.actor(item.subject.draw(180), {std::exchange(x, x + 230), 110}, "boing/Boing");
    }
    // The vector takes a copy, so the finale can go in only after the loop has added the last
    // figure to it.
    scenes.push_back(finale);
    return scenes;
}

} // namespace

// Turns a spelling into plain text for speech: hyphens vanish and equals signs become spaces, so
// "dou-ble=you" is read as "double you".
std::string spokenLetter(char letter) {
    return join(split(join(split(spellings[letter - 'a'].name, "-"), ""), "="), " ");
}

void addLetterSong(Content& content, char letter) {
    // A copy, because the shared table must keep the items that are erased here. Besides the other
    // letters' items, "letter M" goes too, so the song for m has one word fewer than its pack has
    // activities.
    std::vector<PhonicsItem> items = phonicsItems();
    std::erase_if(items, [letter](const PhonicsItem& item) {
        return item.letter() != letter || item.subject.word.starts_with("letter");
    });
    const Song song = letterSong(letter, items);
    const std::string pack = phonicsPackOf(letter), art = fmt::format("{}/SWF/song_{}", pack, letter),
                      vocal = fmt::format("{}/Music/song_{}", pack, letter);
    // Captures copies of the song, letter and items, since the art may be drawn after this
    // function has ended. The paths in `art` and `vocal` are used again in the section below, so
    // the files and their entries stay in step.
    content.art(inArchive(pack, art), [=] { return songArt(song, scenesOf(letter, items)); });
    content.sound(inArchive(pack, vocal), song.recording());
    content.rhymeSection("PHONICS").children.push_back(
        {.name = std::string(1, letter),
         .children = {{"SWF", {{"NUMTIMES", "1"}, {"TYPE", "CONTINUE"}}, art + ".art"},
                      {"LYRICS", {{"NAME", vocal}}, song.timedLyrics()}}});
}

} // namespace wt::content
