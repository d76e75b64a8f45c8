// The alphabet songs: their two packs, their sounds and their buttons on the menu.

#include "content/recipes/alphabet/LetterArt.h"

namespace wt::content {
namespace {

using namespace alphabet;

const std::string freePack = "ABCsong_Free", paidPack = "ABCsong_Purchase";

// Writes one element per row, with the times as attributes and the words as text. Blank rows go in
// as well, with empty text.
std::string lyricTable(const std::vector<LetterSheet::Row>& rows) {
    Xml table{.name = "lyrics"};
    for (const LetterSheet::Row& row : rows)
        table.children.push_back({"row",
                                  {{"tick", std::to_string(row.tick)},
                                   {"start", fmt::format("{}", row.start)},
                                   {"end", fmt::format("{}", row.end)}},
                                  row.text});
    return table.toDocument();
}

// A dolphin scene gets a splash. Otherwise the number picks one of five effects and one of three
// variants of it; as 5 and 3 share no factor, the pair repeats only after 15 numbers. For the
// first scene of A, 4 * 65 = 260 gives sparkle(2), and the next scene whoosh(0).
Audio backgroundSound(const SceneSubject& subject, int number) {
    using namespace effect;
    if (subject.props == SceneSubject::Props::Dolphin) return splash();
    return std::array{sparkle, whoosh, boing, pop, whistleUp}[number % 5](number % 3);
}

Audio crow() {
    // The marks = and - divide the words into five syllables, one for each of the five notes.
    return Song("tempo: 200\nintro: 0.5\ncock=a=doo-dle=doo | G:.5 G:.5 A B:.5 D':2").voiceAlone().pitched(5);
}

// Registers all that one letter needs: art, song, lyrics and sounds. Letters up to D are built in
// under the free pack's name, and later ones go into the paid pack.
void addLetter(Content& content, const LetterSheet& sheet) {
    const bool free = sheet.letter <= 'D';
    const auto place = [free](const std::string& path) {
        return free ? builtIn(freePack + "/" + path) : inPack(paidPack, path);
    };
    const std::string name = sheet.name();
    // The art is drawn on demand, so the lambda keeps its own copy of the sheet; the caller's list
    // of sheets is gone once its loop ends.
    const auto art = [sheet] { return letterArt(sheet); };
    content.art(place("AlphabetsSWF/" + name), art);
    if (free) content.art(inPack(freePack, "AlphabetsSWF/" + name), art);

    // Song and lyrics come from the same composition, which is what keeps the shown rows in time
    // with the singing.
    const LetterSong composed = compose(sheet);
    content.sound(place("AlphabetsSongs/" + name), composed.song.recording());
    content.file(inApp("AlphabetsLyrics/" + name + ".xml"), [rows = composed.rows] { return lyricTable(rows); });

    // The full song reads every letter's sound from its own pack.
    const Audio said = speech(sheet.spoken() + "!", {.speed = 0.75});
    content.sound(place("letterSounds/ABC_" + name), said);
    content.sound(inPack(paidPack, "letterSounds/ABC_" + name), said);

    const auto subjects = subjectsOf(sheet.letter);
    for (int i = 0; i < int(subjects.size()); ++i) {
        const SceneSubject& subject = subjects[i];
        // Subjects and verses are paired by index. A letter with fewer verses than subjects makes
        // at() throw instead of giving a scene the wrong word.
        const Audio word = speech(sheet.verses.at(i).shownWord() + "!");
        content.sound(place("ABCSounds/ABC_letter" + subject.key), word.then(subject.noise, 0.1));
        content.sound(place("BgSounds/bg_letter" + subject.key), backgroundSound(subject, 4 * sheet.letter + i));
    }
}

std::function<Shape(const Rect&)> blocksCard(Scenery scenery, std::string letters, std::string caption) {
    return [=](const Rect& box) {
        Shape blocks;
        // Every second block is raised by 34 and tilted the other way, so in "ABC" the B stands
        // higher than its neighbours.
        for (std::size_t i = 0; i < letters.size(); ++i)
            blocks.add(letterBlock(letters[i], 100), {96.0 * double(i), i % 2 ? -34.0 : 0.0}, 1, i % 2 ? 6 : -8);
        return pictureCard(box, scenery, blocks, caption);
    };
}

} // namespace

void alphabetRecipe(Content& content) {
    content.pack({freePack, "Letter Songs A to D", "Lets the letter songs run on from Z to A, and back from E to D."});
    content.pack({paidPack, "Letter Songs E to Z", "A song for each letter from E to Z, and the alphabet song."});
    alphabetFurniture(content);
    for (const LetterSheet& sheet : readLetterSheets()) addLetter(content, sheet);
    content.sound(builtIn(freePack + "/letterSounds/ABC_letterA2"), speech("ay says aeh. aeh, apple!", {.speed = 0.8}));
    content.sound(inPack(paidPack, "ABCSounds/ABC_letterR4Rooster"), crow());
    // The song is loaded once and kept in the lambda, so that the letters' cues and the recording
    // come from the same notes. The content is held by reference and must still exist when the art
    // is drawn.
    content.art(inPack(paidPack, "FullSong/abc full song"), [&content, song = Song::load("alphabet-twice")] {
        return fullSongArt(song, content.mp3Of(song.recording()));
    });

    content.menuButton({.section = Section::Learning,
                        .target = "1-LoadABC",
                        .item = "ABC",
                        .context = "ABC",
                        .card = blocksCard(Scenery::Meadow, "ABC", "ABC Songs")});
    // The only way to fetch the free pack, without which Z does not lead on to A.
    content.menuButton({.section = Section::Learning,
                        .target = "3-LoadABC",
                        .item = "letterA",
                        .pack = freePack,
                        .card = menuCard(Scenery::Beach, {"red-apple", "cat", "honeybee"}, "Songs A to D")});
}

} // namespace wt::content
