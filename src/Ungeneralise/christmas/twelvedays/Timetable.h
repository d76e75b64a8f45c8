#pragma once

#include <map>
#include <string_view>
#include <variant>
#include <vector>

namespace wt::twelvedays {

constexpr int days = 12;

/// A line of the song and the length of its wipe. A pause is a line of one blank.
struct LyricRow {
    int tick;
    std::string_view text;
    double starting, ending; ///< seconds; only their difference counts
};
extern const std::vector<LyricRow> lyricRows;

/// The tick at which each day is set up; the first is set up by the song's start.
int setUpTick(int day);
/// The ticks of the play-backs after day `day`'s set-up: of day `day` - 1 first, and of day 1 last.
const std::vector<int>& countdown(int day);

namespace step {
struct SetUp {
    int day;
};
struct PlayBack {
    int day;
};
struct ShowLine {
    const LyricRow* row;
};
/// Lets the next set-up or play-back act.
struct ClearLatch {};
struct StopTimer {};
} // namespace step
using Step = std::variant<step::SetUp, step::PlayBack, step::ShowLine, step::ClearLatch, step::StopTimer>;

/// What the song does at each lyric tick that it looks for, in the order given.
const std::map<int, std::vector<Step>>& timetable();

} // namespace wt::twelvedays
