/*
 * Checks that the ride games take the spoken word from the last part of an item's name, and that
 * an item without one is silent but still counts. It builds small panels from plain blocks, hands
 * each to the rules of one game, taps its items in order and compares the words heard with those
 * expected.
 */
#include "gameASFiles/rides/MiniGame.h"

#include "support/Bench.h"

namespace wt::test {
namespace {

using rides::Rules;

/// A panel of tappable items in a row, each 100 wide, and, for the right-or-wrong game, their found copies.
Movie panelOf(const Names& items, bool withContainer) {
    Movie panel;
    // Items of 100 at every 150 leave gaps, so a tap on a centre hits one item only.
    for (double x = 0; const std::string& name : items) {
        panel.add(block({0, 0, 100, 100}, 0x3366CC, 3), name).at({x, 0});
        x += 150;
    }
    if (withContainer) {
        Movie container;
        // The copies carry the names of their items and start hidden.
        for (const std::string& name : items) container.add(block({0, 0, 10, 10}, 0x33CC66), name).hidden();
        panel.add(container, "container").at({0, 300});
    }
    panel.add(block({0, 0, 10, 10}, 0xFFCC00, 4), "stars").at({0, 500});
    return panel;
}

// A name without its word part says nothing, and the move still counts.
TEST(RideWords, ANameWithoutItsWordStillCountsInSilence) {
    // "right_1_Fish" has a word and "right2" has none, so two right taps say one word. "tapCow"
    // lacks the underscore that would set its word apart, so that pair is made in silence.
    const struct Case {
        const char* game;
        Rules rules;
        Names items;
        bool withContainer;
        Names said;
    } cases[] = {
        {"right or wrong", rides::setRightWrong(), {"right_1_Fish", "right2"}, true, {"zz_Games/Fish"}},
        {"pairs", rides::setMatchPairs(), {"tapCow", "tapCow2"}, false, {}},
        {"pairs with a word", rides::setMatchPairs(), {"tap_Cow", "tap_Cow_2"}, false, {"zz_Games/Cow"}},
    };
    for (const Case& each : cases) {
        Bench bench;
        Names said;
        bench.scope.listen(bench.platform.sound.started, [&](const std::string& path, bool) {
            if (contains(path, "zz_Games/")) said.push_back(path.substr(path.find("zz_Games/")));
        });
        const Clip panel = bench.show(panelOf(each.items, each.withContainer));
        int solved = 0;
        const auto game = each.rules({bench.scope, panel, [&] { ++solved; }});
        // Must hold first: a game that lacks some of its clips could not be solved by any taps.
        ASSERT_TRUE(game->complete()) << each.game;
        // The panel is put in its starting state before it is armed to take taps.
        game->resetAll();
        game->arm();
        for (const std::string& item : each.items) {
            bench.tap(panel.child(item).stageBounds().centre());
            bench.tick();
        }
        // Exactly one, so a move that is not counted and a win reported twice both fail.
        EXPECT_EQ(solved, 1) << each.game;
        for (std::string& path : said) path = path.substr(0, path.rfind('.'));
        EXPECT_EQ(said, each.said) << each.game;
    }
}

} // namespace
} // namespace wt::test
