/*
 * Plays a vocal and, on each frame, reads its position as a tick and looks for the table row of
 * exactly that tick. The vocal and the lines have scopes of their own, so the lines can go while
 * the vocal sounds on.
 */
#include "Ungeneralise/christmas/ChristmasLyricsClass.h"

namespace wt {
namespace {

constexpr Color black = 0x000000, white = 0xFFFFFF;
constexpr double halfSecond = 500; // ms a tick

} // namespace

// 1250 ms gives 2.5 and so tick 2.
int lyricTick(const Channel& vocal) { return int(std::floor(double(vocal.position().count()) / halfSecond)); }

void ChristmasLyricsClass::add_lyrics(const File& vocal_, LineTable table) {
    vocal.sound_channel_rhyme.stop(); // a resumed vocal belongs to the host's scope
    voice_.clear();
    removelyric();
    vocal._sound = vocal_;
    vocal.sound_channel_rhyme = voice_.play(vocal._sound);
    table_ = table;
    lyrics_pos_ = 0;
    line_.emplace(lines_);
    lines_.everyFrame([this] { fn_check(); });
}

void ChristmasLyricsClass::removelyric() {
    line_.reset();
    lines_.clear();
    // A wipe cut short here may not report its end, and the flag left up would hold back later
    // lines.
    already_here_ = false;
}

void ChristmasLyricsClass::tweenPause() const {
    if (line_) line_->pauseWipe();
}

void ChristmasLyricsClass::tweenResume() const {
    if (line_) line_->resumeWipe();
}

void ChristmasLyricsClass::fn_check() {
    lyrics_pos_ = lyricTick(vocal.sound_channel_rhyme);
    const auto row = std::ranges::lower_bound(table_, lyrics_pos_, {}, &ChristmasLine::tick);
    if (row != table_.end() && row->tick == lyrics_pos_) addText(*row);
}

void ChristmasLyricsClass::addText(const ChristmasLine& row) {
    if (already_here_) return;
    already_here_ = true;
    line_->setColors(swapped_ ? white : black, swapped_ ? black : white);
    line_->show(row.text, row.wipe, [this] { already_here_ = false; });
}

} // namespace wt
