/*
 * Builds the set-up of one ride from a table that has a row for each letter from a to z. The
 * function first names the rules that several rows share, then turns every row into a panel, in
 * table order. That order is the order of play, since Ride matches panels and mini-games by index.
 */
#include "gameASFiles/rides/Setup.h"

namespace wt::rides {

Setup RerodazuRodi() {
    constexpr auto puzzle = "Complete_the_Puzzle", dots = "Join_the_dots", shadows = "Match_them_with_their_shadows",
                   tapping = "Tapping_Time", byColor = "Sort_by_color";
    using enum Puzzle::Extra;
    // A Rules value is a factory, so the rows that share it still get a mini-game of their own for
    // each panel.
    const Rules jigsaw = setDragDrop({.hideAtEnd = true}), dotToDot = setDotToDot(false);
    const struct {
        std::string letter;
        Rules rules;
        const char* title;
        // False leaves successSound empty, and Ride::cheer then plays no letter word.
        bool letterSound = true;
    } rows[] = {
        {"a", jigsaw, puzzle},
        {"b", dotToDot, dots},
        {"c", setDragDrop({.words = {{"_drag_c1", "Cow"}, {"_drag_c2", "Cat"}, {"_drag_c3", "Camel"}}}), shadows,
         false},
        {"d", jigsaw, puzzle},
        {"e", setTapToProgress(), tapping},
        {"f", setRightWrong(), "Tap_on_the_things_which_start_with_F", false},
        {"g", setBrushThrough(), "Time_to_Clean"},
        {"h", jigsaw, puzzle},
        {"i", setTapToProgress(), tapping},
        {"j",
         setDragDrop(
             {.words = {{"_drag_j1", "Jam"}, {"_drag_j2", "Jelly"}, {"_drag_j3", "Jug"}, {"_drag_j4", "Juice"}}}),
         shadows, false},
        {"k", setColoring(), "Coloring_time"},
        {"l", setMatchPairs(), "Match_the_pairs", false},
        {"m", setWhackaMole(), tapping},
        {"n", dotToDot, dots},
        {"o", setWhackaMole(), tapping},
        {"p", setRightWrong(), "Tap_on_the_things_which_start_with_P", false},
        {"q", setDragDrop({}), byColor},
        {"r", jigsaw, puzzle},
        {"s", setWhackaMole(), tapping},
        {"t", setDragDrop({.hideAtEnd = true, .extra = LeavesAtEnd}), shadows},
        {"u", setCollectObjects(), byColor},
        {"v", jigsaw, puzzle},
        {"w", dotToDot, dots},
        {"x", setDragDrop({}), puzzle},
        {"y", setFeedAnim({}), "Feeding_Time"},
        {"z", setDragDrop({.extra = InFrontOfPieces}), shadows},
    };

    // With H at 800, wheelTurn gives -20 degrees a frame. ridingSound stays empty and
    // levelWithSound false, so the ride is silent and the level is told at the end.
    Setup setup{.levelPrefix = "Rerodazu Rodi-Letter ",
                .music = "abcBgSnd",
                .playerHeight = 0.5,
                .playerCentre = 0.7,
                .layerHeight = 0.3,
                .layerBottom = 0.55,
                .wheelTurn = -0.025};
    for (const auto& row : rows) {
        const std::string clip = "letter_" + row.letter;
        // Row "a" gives the clip "letter_a", the same name as success sound, and the level "a".
        setup.panels.push_back({clip, row.rules, row.title, row.letterSound ? clip : "", row.letter});
    }
    return setup;
}

} // namespace wt::rides
