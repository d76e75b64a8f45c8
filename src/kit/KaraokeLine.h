#pragma once

#include "platform/Scope.h"

namespace wt {

struct LyricLine {
    Seconds start{0};
    Seconds end{0};
    std::string text; ///< one blank is a pause
};

/// Reads "start$end$text$start$end$text$". Only whole triples count.
std::vector<LyricLine> parseTimedLyrics(std::string_view text);

/// One line of a song at the bottom of the screen, with a highlight that sweeps over it from left to right.
/// It lies over whatever is on the stage when it is made. When a line is shown is up to each song engine.
class KaraokeLine {
public:
    explicit KaraokeLine(Scope& parent);

    /// From the next line on.
    void setColors(Color base, Color highlight);
    /// A wipe that is still running loses the mask to the new one, but still ends.
    void show(std::string_view text, Millis duration, Action onWipeEnd = {});
    void pauseWipe() const { wipe_.stop(); }
    void resumeWipe() const { wipe_.resume(); }

private:
    Scope scope_;
    TextField base_, highlight_;
    Clip mask_;
    Color baseColor_ = 0x000000, highlightColor_ = 0xFFFFFF;
    TweenJob wipe_;
    int linesShown_ = 0;
};

} // namespace wt
