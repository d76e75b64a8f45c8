/*
 * Holds what the tap and gesture boards share: the grid, the star for finished things, the full
 * list of their activities, and their sounds. Activities name sounds by text, so those names must
 * match the ones registered here.
 */
#include "content/recipes/activities/TapBoards.h"

#include "content/art/Characters.h"

namespace wt::content {
namespace {

// Used both to register the words and to list their names, so the two cannot drift apart.
constexpr std::array numberWords = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

} // namespace

std::vector<std::string> numberWordSounds() {
    std::vector<std::string> sounds;
    for (const char* word : numberWords) sounds.push_back(fmt::format("zz_Games/{}", word));
    return sounds;
}

Point gridCell(int index, int columns, int rows, Point pitch) {
    // Counts along a row first. Index 4 in 3 columns and 2 rows is column 1, row 1, so a pitch of
    // (300, 290) gives (0, 145). Dividing by 2.0 keeps the half steps of even counts.
    const int column = index % columns, row = index / columns;
    return {(column - (columns - 1) / 2.0) * pitch.x, (row - (rows - 1) / 2.0) * pitch.y};
}

Shape doneStar(double size) { return smilingStar(size).rimmed(palette::white, size / 24); }

Activities tapAndGestureActivities() {
    Activities all;
    // The order here is the order of the resulting list.
    for (const auto type :
         {whackActivities, oddOneOutActivities, countObjectsActivities, matchPairsActivities, cubicPuzzleActivities,
          findObjectsActivities, tapToPlayActivities, tapToProgressActivities, tapMovingActivities, dotToDotActivities,
          traceActivities, scrubActivities, colouringActivities})
        std::ranges::move(type(), std::back_inserter(all));
    return all;
}

void tapAndGestureSounds(Content& content) {
    content.spoken("zz_Games", {numberWords.begin(), numberWords.end()});
    content.shared("y_activities/Whack", effect::boing(1));
    content.shared("y_activities/Card", effect::click(1));
    content.shared("y_activities/Turn", effect::whoosh(1));
    content.shared("y_activities/Grow", effect::whistleUp());
    content.shared("y_activities/Trace", effect::sparkle(1));
    content.shared("y_activities/Brush", effect::scrub());
    content.shared("y_activities/Yum", effect::munch());
}

} // namespace wt::content
