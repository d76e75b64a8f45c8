#pragma once

#include "kit/KaraokeLine.h"
#include "player/SongClass.h"

#include <span>

namespace wt {

/// A row of a song's line table: at this lyric tick the line comes up, and its highlight sweeps over it in `wipe`.
struct ChristmasLine {
    int tick;
    std::string_view text; ///< one blank is a pause
    Millis wipe;
};
/// In rising order of ticks.
using LineTable = std::span<const ChristmasLine>;

/// Where the vocal on the channel stands, in whole half seconds, rounded down: the lyric tick of the Christmas songs.
int lyricTick(const Channel& vocal);

/// The vocal and the karaoke line of a Christmas song. The line shows the row of the tick it stands on, once the wipe
/// before it has ended; a row whose tick has passed by then is not shown.
class ChristmasLyricsClass {
public:
    explicit ChristmasLyricsClass(Scope& parent) : voice_(parent), lines_(parent) {}
    ~ChristmasLyricsClass() {
        lines_.close();
        voice_.close();
    }

    /// The vocal from its start on a new channel, which stops the one before, and the lines over whatever is on the
    /// stage now. The tick counts from 0 again.
    void add_lyrics(const File& vocal, LineTable table);
    /// Takes the line away and stops the table; the vocal plays on.
    void removelyric();
    void tweenPause() const;
    void tweenResume() const;
    /// White with a black highlight, from the next line on.
    void swapColors(bool swapped) { swapped_ = swapped; }

    /// The vocal's position in whole half seconds, rounded down.
    int lyrics_pos() const { return lyrics_pos_; }

    SongClass::Vocal vocal;

private:
    void fn_check();
    void addText(const ChristmasLine& row);

    Scope voice_, lines_;
    std::optional<KaraokeLine> line_;
    LineTable table_;
    int lyrics_pos_ = 0;
    bool already_here_ = false; ///< a wipe is running
    bool swapped_ = false;
};

} // namespace wt
