/*
 * Holds the words of the song as a table fixed at compile time, in rising order of ticks, which
 * `merryLines` hands to the lyrics when the song starts. `sung` works out a line's wipe from its
 * beats, while `pause` takes its length as given.
 */
#include "Ungeneralise/christmas/merry/MerryLines.h"

namespace wt {
namespace {

/// A sung line of so many beats of the vocal, which are ticks. Its wipe ends a little before the next line comes.
constexpr ChristmasLine sung(int tick, std::string_view text, int beats) {
    // Six beats give 500 * 6 - 200 = 2800 ms. With no beats the length would be negative.
    return {tick, text, Millis(500 * beats - 200)};
}
constexpr ChristmasLine pause(int tick, Millis length) { return {tick, "", length}; }

// The beats of each sung line equal the ticks to the next entry, as 23 + 6 = 29, so moving a line
// means changing the beats of the one before it. The scene changes are set apart from this table,
// in `changeTicks`: scene 2 comes up at 45, just ahead of the line at 46.
constexpr std::array lines = {
    sung(23, "We wish you a merry Christmas,", 6),
    sung(29, "we wish you a merry Christmas,", 6),
    sung(35, "we wish you a merry Christmas", 5),
    sung(40, "and a happy New Year!", 6),
    sung(46, "Good tidings we bring", 5),
    sung(51, "to you and your kin;", 6),
    sung(57, "good tidings for Christmas", 5),
    sung(62, "and a happy New Year!", 8),
    pause(70, Millis(569)),
    sung(78, "Oh, bring us a plate of cookies,", 6),
    sung(84, "oh, bring us a plate of cookies,", 6),
    sung(90, "oh, bring us a plate of cookies", 6),
    sung(96, "and a cup of good cheer!", 6),
    sung(102, "The cats and the dogs,", 5),
    sung(107, "the birds in the trees", 6),
    sung(113, "are singing for Christmas", 5),
    sung(118, "and a happy New Year!", 7),
    pause(125, Millis(769)),
    sung(134, "We'll sit by the cosy fireside,", 6),
    sung(140, "we'll sit by the cosy fireside,", 5),
    sung(145, "we'll sit by the cosy fireside", 6),
    sung(151, "with some cake and good cheer!", 5),
    sung(156, "The sleigh in the sky,", 6),
    sung(162, "the bells ringing high,", 5),
    sung(167, "it's Santa for Christmas", 6),
    sung(173, "and a happy New Year!", 7),
    pause(180, Millis(2169)),
    sung(190, "All aboard the Christmas train now,", 5),
    sung(195, "all aboard the Christmas train now,", 6),
    sung(201, "all aboard the Christmas train now,", 5),
    sung(206, "toot toot, happy New Year!", 6),
    sung(212, "Good tidings we bring", 5),
    sung(217, "to you and your kin;", 6),
    sung(223, "good tidings for Christmas", 6),
    sung(229, "and a happy New Year!", 5),
    pause(234, Millis(1469)),
};

} // namespace

// The array lasts as long as the program, so a table that only points into it stays valid.
LineTable merryLines() { return lines; }

} // namespace wt
