/*
 * Keeps a song's vocal, its clock and its lines in step. The clock is the channel's position in
 * half-second ticks, read on each frame while ticking_ holds; chkLyrics compares it with the
 * starts of the line at the cursor and the one after. Showing a line moves the cursor on and
 * blocks the next until the wipe or a guard frees it.
 */
#include "player/GeneralLyricsDocClass.h"

#include "packs/PackLayout.h"

namespace wt {
namespace {

constexpr Millis lyricTick = 500ms;
/// The longest that a line blocks the next.
constexpr Millis guardTime = 1000ms;

// 740 ms is tick 1, and 750 ms is tick 2.
int nearestTick(Millis time) { return int(std::floor(time / lyricTick + 0.5)); }

} // namespace

GeneralLyricsDocClass::GeneralLyricsDocClass(Scope& parent) : scope_(parent) {
    scope_.everyFrame([this] {
        if (ticking_) chkLyrics();
    });
}

void GeneralLyricsDocClass::addLyrics(const SongEntry& song) {
    song_ = song;
    lines_ = parseTimedLyrics(song.lyrics);
    vocal_ = findContent(scope_.files(), song.vocal + ".mp3");
    scope_.after(0ms, [this] {
        restart();
        ticking_ = _lyricsSoundChannel.playing();
    });
}

void GeneralLyricsDocClass::restart() {
    cursor_ = 0;
    if (tick_) tick_ = 0;
    _lyricsSoundChannel.stop();
    _lyricsSoundChannel = scope_.play(vocal_);
    if (song_.type == "BUTTON") scope_.onComplete(_lyricsSoundChannel, [this] { restart(); });
}

void GeneralLyricsDocClass::tweenPause() {
    line_.pauseWipe();
    ticking_ = false;
}

void GeneralLyricsDocClass::tweenResume() {
    line_.resumeWipe();
    if (soundLength() > 0) ticking_ = true;
}

void GeneralLyricsDocClass::swapColors(bool swapped) {
    constexpr Color black = 0x000000, white = 0xFFFFFF;
    swapped ? line_.setColors(white, black) : line_.setColors(black, white);
}

int GeneralLyricsDocClass::soundLength() const { return nearestTick(_lyricsSoundChannel.length()); }

// The tick is rounded and a start is floored, so a line comes up a quarter to three quarters of a second early.
bool GeneralLyricsDocClass::startsNow(std::size_t line) const {
    return line < lines_.size() && tick_ == std::floor(lines_[line].start / lyricTick);
}

void GeneralLyricsDocClass::chkLyrics() {
    tick_ = nearestTick(_lyricsSoundChannel.position());
    if (startsNow(cursor_)) {
        displayText();
        latestGuard_ = scope_.after(guardTime, [this] { setAlready_here(); });
    }
    if (startsNow(cursor_ + 1)) {
        if (!std::exchange(lyricsSkip_, true)) ++cursor_;
        displayText();
    }
}

void GeneralLyricsDocClass::displayText() {
    if (std::exchange(alreadyHere_, true)) return;
    // In range, as chkLyrics comes here only after startsNow has found this line or the one after
    // it.
    const LyricLine& line = lines_[cursor_++];
    line_.show(line.text, line.end - line.start, [this] { alreadyHere_ = false; });
}

void GeneralLyricsDocClass::setAlready_here() {
    alreadyHere_ = lyricsSkip_ = false;
    latestGuard_.cancel();
}

} // namespace wt
