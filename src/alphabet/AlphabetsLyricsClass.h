#pragma once

#include "alphabet/Letters.h"
#include "kit/KaraokeLine.h"
#include "platform/Slot.h"

#include <map>

namespace wt::alphabet {

/// A letter's song, its clock and its karaoke line.
class AlphabetsLyricsClass {
public:
    /// The song starts at once.
    AlphabetsLyricsClass(Scope& scope, const Letter& letter);

    /// The position in half seconds, rounded, as of this frame; nothing before the first.
    std::optional<int> lyrics_pos() const { return lyrics_pos_; }
    /// Plays on from that tick, and runs `onEnd` if this play reaches the end of the song.
    void seek(double tick, Action onEnd);
    void stop() const { sound_channel_lyrics_.stop(); }
    /// The next line that is due shows at once.
    void hideLyrics();

private:
    void chkLyrics();
    void addText(const LyricLine& line);

    Scope& scope_;
    File song_;
    std::map<int, LyricLine> rows_; ///< by the tick at which each is due
    Channel sound_channel_lyrics_;
    std::optional<int> lyrics_pos_;
    Slot<KaraokeLine> line_{scope_};
    bool already_here_ = false; ///< a wipe is under way
};

} // namespace wt::alphabet
