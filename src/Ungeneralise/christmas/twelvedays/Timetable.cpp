/*
 * Holds the song's timing and turns it into one map from tick to steps. Set-up ticks, countdown
 * ticks and lyric rows are kept as separate tables, and timetable() merges them on its first call
 * and returns the same map afterwards. For each set-up and play-back it also adds an earlier step
 * that clears the latch, without which the scene change would be ignored. The ticks are half
 * seconds of the song.
 */
#include "Ungeneralise/christmas/twelvedays/Timetable.h"

#include <array>

namespace wt::twelvedays {
namespace {

/// Day 1 onwards; the first day's set-up is the song's start.
constexpr std::array<int, days> setUps = {0, 35, 57, 83, 114, 151, 193, 238, 289, 343, 402, 465};

// Day n has n - 1 ticks, one for each day before it, in rising order and ahead of the next set-up.
// A tick too many would ask for a play-back of day 0; one too few would leave out day 1.
const std::array<std::vector<int>, days> countdowns = {{
    {},
    {49},
    {72, 75},
    {98, 102, 106},
    {133, 136, 139, 143},
    {166, 174, 178, 181, 184},
    {207, 211, 220, 223, 227, 230},
    {252, 257, 262, 270, 274, 277, 280},
    {303, 307, 312, 316, 325, 328, 331, 335},
    {358, 362, 366, 371, 375, 384, 387, 391, 394},
    {416, 421, 426, 429, 434, 438, 447, 450, 454, 457},
    {480, 484, 488, 493, 497, 501, 506, 515, 518, 521, 524},
}};

/// Each set-up and play-back is let act on the tick before it, with two exceptions.
int clearingFor(int tick) {
    // Day 2 is set up at 35, but the latch that the song's start has set is cleared at 28 already.
    if (tick == setUps[1]) return 28;
    // The play-backs of day 3 come at 72 and 75, so clearing at 73 still lies between them.
    if (tick == 75) return 73;
    return tick - 1;
}

/// Once more, so that a replay can start the song again.
constexpr int lastClearing = 534, timerStop = 535;

} // namespace

// A row's tick is twice its starting second: 72 goes with 36. That line wipes for 40.75 - 36 =
// 4.75 seconds and so spans the play-backs at 72 and 75.
const std::vector<LyricRow> lyricRows = {
    {0, " ", 0, 0.2},
    {5, " ", 2.5, 3.5},
    {18, "On the first day of Christmas", 9, 11.5},
    {23, "my true love gave to me:", 11.5, 13.5},
    {28, "A partridge in a pear tree.", 14, 17},
    {34, " ", 17, 18},
    {36, "On the second day of Christmas", 18, 20.5},
    {41, "my true love gave to me:", 20.5, 22.5},
    {45, "Two turtle doves", 22.5, 24.5},
    {49, "and a partridge in a pear tree.", 24.5, 27.75},
    {57, "On the third day of Christmas", 28.5, 31},
    {62, "my true love gave to me:", 31, 33},
    {67, "Three French hens,", 33.5, 35.5},
    {72, "two turtle doves and a partridge in a pear tree.", 36, 40.75},
    {83, "On the fourth day of Christmas", 41.5, 44},
    {89, "my true love gave to me:", 44.5, 46.5},
    {94, "Four calling birds, three French hens,", 47, 50},
    {102, "two turtle doves and a partridge in a pear tree.", 51, 55.75},
    {114, "On the fifth day of Christmas", 57, 59.5},
    {119, "my true love gave to me:", 59.5, 61.5},
    {124, "Five gold rings!", 62, 65.5},
    {133, "Four calling birds, three French hens,", 66.5, 69.5},
    {139, "two turtle doves and a partridge in a pear tree.", 69.5, 74.25},
    {151, "On the sixth day of Christmas", 75.5, 78},
    {156, "my true love gave to me:", 78, 80},
    {161, "Six geese a-laying, five gold rings!", 80.5, 85.75},
    {174, "Four calling birds, three French hens,", 87, 90},
    {181, "two turtle doves and a partridge in a pear tree.", 90.5, 95.25},
    {193, "On the seventh day of Christmas", 96.5, 99},
    {198, "my true love gave to me:", 99, 101},
    {202, "Seven swans a-swimming,", 101, 102.75},
    {207, "six geese a-laying, five gold rings!", 103.5, 108.75},
    {220, "Four calling birds, three French hens,", 110, 113},
    {227, "two turtle doves and a partridge in a pear tree.", 113.5, 118.25},
    {238, "On the eighth day of Christmas", 119, 121.5},
    {244, "my true love gave to me:", 122, 124},
    {248, "Eight maids a-milking, seven swans a-swimming,", 124, 127.25},
    {257, "six geese a-laying, five gold rings!", 128.5, 133.75},
    {270, "Four calling birds, three French hens,", 135, 138},
    {277, "two turtle doves and a partridge in a pear tree.", 138.5, 143.25},
    {289, "On the ninth day of Christmas", 144.5, 147},
    {294, "my true love gave to me:", 147, 149},
    {299, "Nine ladies dancing,", 149.5, 151},
    {303, "eight maids a-milking, seven swans a-swimming,", 151.5, 154.75},
    {312, "six geese a-laying, five gold rings!", 156, 161.25},
    {325, "Four calling birds, three French hens,", 162.5, 165.5},
    {331, "two turtle doves and a partridge in a pear tree.", 165.5, 170.25},
    {343, "On the tenth day of Christmas", 171.5, 174},
    {348, "my true love gave to me:", 174, 176},
    {353, "Ten lords a-leaping, nine ladies dancing,", 176.5, 179.5},
    {362, "eight maids a-milking, seven swans a-swimming,", 181, 184.25},
    {371, "six geese a-laying, five gold rings!", 185.5, 190.75},
    {384, "Four calling birds, three French hens,", 192, 195},
    {391, "two turtle doves and a partridge in a pear tree.", 195.5, 200.25},
    {402, "On the eleventh day of Christmas", 201, 203.5},
    {407, "my true love gave to me:", 203.5, 205.5},
    {412, "Eleven pipers piping,", 206, 208},
    {416, "ten lords a-leaping, nine ladies dancing,", 208, 211},
    {426, "eight maids a-milking, seven swans a-swimming,", 213, 216.25},
    {434, "six geese a-laying, five gold rings!", 217, 222.25},
    {447, "Four calling birds, three French hens,", 223.5, 226.5},
    {454, "two turtle doves and a partridge in a pear tree.", 227, 231.75},
    {465, "On the twelfth day of Christmas", 232.5, 235},
    {470, "my true love gave to me:", 235, 237},
    {475, "Twelve drummers drumming, eleven pipers piping,", 237.5, 241},
    {484, "ten lords a-leaping, nine ladies dancing,", 242, 245},
    {493, "eight maids a-milking, seven swans a-swimming,", 246.5, 249.75},
    {501, "six geese a-laying, five gold rings!", 250.5, 255.75},
    {515, "Four calling birds, three French hens,", 257.5, 260.5},
    {521, "two turtle doves and a partridge in a pear tree!", 260.5, 266.5},
    {534, " ", 267, 268},
};

// Both lookups count days from 1 and throw for a day outside 1 to 12.
int setUpTick(int day) { return setUps.at(std::size_t(day - 1)); }
const std::vector<int>& countdown(int day) { return countdowns.at(std::size_t(day - 1)); }

const std::map<int, std::vector<Step>>& timetable() {
    static const std::map<int, std::vector<Step>> table = [] {
        // Three maps, so that the order of steps within a tick does not depend on the order in
        // which they are collected.
        std::map<int, std::vector<Step>> rows, lines, clearings;
        // Adds a scene change together with its clearing, so that neither can be forgotten. The
        // play-back at 49 puts a clearing at 48.
        const auto act = [&](int tick, Step step) {
            rows[tick].push_back(step);
            clearings[clearingFor(tick)].push_back(step::ClearLatch{});
        };
        // Starts at 2 because the song's start shows day 1 itself.
        for (int day = 2; day <= days; ++day) {
            act(setUpTick(day), step::SetUp{day});
            // Counts down as the ticks go up: for day 4, tick 98 shows day 3, 102 day 2 and 106
            // day 1.
            for (int shown = day - 1; const int tick : countdown(day)) act(tick, step::PlayBack{shown--});
        }
        // The steps point into lyricRows, which is constant, so the pointers stay good. The tables
        // are built during start-up, so timetable() must not be called from another file's static
        // initialiser.
        for (const LyricRow& row : lyricRows) lines[row.tick].push_back(step::ShowLine{&row});
        // These two belong to no scene change, so they are added directly and not through act.
        clearings[lastClearing].push_back(step::ClearLatch{});
        clearings[timerStop].push_back(step::StopTimer{});
        // A set-up or play-back comes before the line of its tick, and a clearing after it.
        for (auto* later : {&lines, &clearings})
            for (auto& [tick, steps] : *later) rows[tick].insert(rows[tick].end(), steps.begin(), steps.end());
        // Tick 72 ends up with PlayBack of day 2 and then its line; tick 28 with its line and then
        // the clearing.
        return rows;
    }();
    return table;
}

} // namespace wt::twelvedays
