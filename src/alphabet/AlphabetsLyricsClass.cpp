/*
 * Plays a letter's song and turns its position into half-second ticks, which time both the karaoke
 * lines and the controller's scenes. On each frame `chkLyrics` updates the tick and shows the line
 * due at it, if there is one. `already_here_` keeps one line from being opened again while its
 * wipe runs.
 */
#include "alphabet/AlphabetsLyricsClass.h"

#include "kit/Loading.h"
#include "platform/core/Strings.h"

namespace wt::alphabet {
namespace {

constexpr Millis tickLength = 500ms;

// A row without a readable tick is dropped, an unreadable time counts as 0, and of two rows with
// the same tick the later one wins.
std::map<int, LyricLine> rowsOf(const Xml& table) {
    std::map<int, LyricLine> rows;
    for (const Xml& row : table.children) {
        const auto seconds = [&](const char* name) { return Seconds(toNumber(row.attribute(name)).value_or(0)); };
        if (const auto tick = toInt(row.attribute("tick"))) rows[*tick] = {seconds("start"), seconds("end"), row.text};
    }
    return rows;
}

} // namespace

AlphabetsLyricsClass::AlphabetsLyricsClass(Scope& scope, const Letter& letter)
    : scope_(scope), song_(soundFolder(letter.pack()) / "AlphabetsSongs" / letter.name() + ".mp3"),
      sound_channel_lyrics_(scope.play(song_)) {
    // Until the table arrives, or if there is none, `rows_` is empty: the song and its clock run
    // without text.
    loadXml(scope, appFile("AlphabetsLyrics") / letter.name() + ".xml",
            [this](const std::optional<Xml>& table) { rows_ = rowsOf(table.value_or(Xml{})); });
    scope.everyFrame([this] { chkLyrics(); });
}

void AlphabetsLyricsClass::seek(double tick, Action onEnd) {
    // The old channel is stopped first, or two copies of the song would sound together.
    stop();
    sound_channel_lyrics_ = scope_.play(song_, {.from = tick * tickLength});
    scope_.onComplete(sound_channel_lyrics_, std::move(onEnd));
}

void AlphabetsLyricsClass::chkLyrics() {
    // At 30.2 seconds the quotient is 60.4 and the tick 60; at 30.25 it is 60.5 and the tick 61.
    lyrics_pos_ = int(std::lround(sound_channel_lyrics_.position() / tickLength));
    if (const auto row = rows_.find(*lyrics_pos_); row != rows_.end()) addText(row->second);
}

void AlphabetsLyricsClass::addText(const LyricLine& line) {
    // A tick lasts many frames, so the same row is found again and again. A line that falls due
    // during another's wipe is passed over, not queued.
    if (std::exchange(already_here_, true)) return;
    // Made anew, so that every line comes to the front.
    line_.open().show(line.text, line.end - line.start, [this] { already_here_ = false; });
}

void AlphabetsLyricsClass::hideLyrics() {
    line_.close();
    already_here_ = false;
}

} // namespace wt::alphabet
