#pragma once

#include "kit/KaraokeLine.h"
#include "player/SongCatalogue.h"

namespace wt {

/// The karaoke engine of one song: it plays the vocal, keeps the song's clock and shows its lines.
/// Its line lies over whatever is on the stage when it is made.
class GeneralLyricsDocClass {
public:
    /// Its tick comes before any per-frame handler that its owner hangs afterwards, so that they read the tick of
    /// the frame they run in.
    explicit GeneralLyricsDocClass(Scope& parent);

    /// Once. The vocal starts as soon as it has loaded.
    void addLyrics(const SongEntry& song);
    /// The vocal and the lines from their beginning, on a new channel.
    void restart();
    /// The wipe and the tick stand still; the vocal is the caller's to stop.
    void tweenPause();
    void tweenResume();

    /// White with a black highlight, for dark scenes, from the next line on.
    void swapColors(bool swapped);

    const SongEntry& song() const { return song_; }
    /// The lyric tick, in half seconds. Nothing until the vocal plays.
    std::optional<int> lyrics_pos() const { return tick_; }
    /// Of the vocal, in ticks.
    int soundLength() const;

    /// The play of the vocal that the tick follows.
    Channel _lyricsSoundChannel;

private:
    void chkLyrics();
    bool startsNow(std::size_t line) const;
    void displayText();
    void setAlready_here();

    Scope scope_;
    KaraokeLine line_{scope_};
    SongEntry song_;
    File vocal_;
    std::vector<LyricLine> lines_;
    std::optional<int> tick_;
    std::size_t cursor_ = 0;   ///< the next line to show
    bool alreadyHere_ = false; ///< a line has just been shown, and blocks the next
    bool lyricsSkip_ = false;  ///< the cursor has just jumped over a missed line
    bool ticking_ = false;
    Job latestGuard_;
};

} // namespace wt
