/*
 * Runs each kind of transition through the same two tests and judges it by the share of a red
 * square that is still visible. Going out must hide the clip and then give it back unchanged;
 * coming in must start from nothing.
 */
#include "platform/display/Transition.h"

#include "support/Bench.h"

namespace wt::test {
namespace {

using enum Transition::Kind;
using enum Transition::Direction;

class Transitions : public testing::TestWithParam<Transition::Kind> {
protected:
    Transitions() { item.moveTo({200, 150}); }

    /// The share of the item's square that is still its own plain red.
    double intact() {
        int red = 0;
        // The square covers 150 to 250 by 100 to 200; steps of 5 give 20 by 20 points, hence the
        // 400 below.
        for (int x = 152; x < 250; x += 5)
            for (int y = 102; y < 200; y += 5) red += bench.pixel(x, y) == 0xFF0000;
        return red / 400.0;
    }

    Bench bench{{400, 300}};
    Clip item = bench.show(block(Rect::around({}, 100, 100)));
    TransitionManager manager{bench.scope};
};

TEST_P(Transitions, OutTakesTheClipOutOfViewAndLeavesItAsItWas) {
    manager.start(item, {.kind = GetParam(), .direction = Out, .duration = 1s, .degrees = 90});
    EXPECT_EQ(intact(), 1);
    bench.wait(500ms);
    EXPECT_LT(intact(), 0.9);
    bench.wait(460ms);
    EXPECT_LT(intact(), 0.15);
    bench.wait(500ms);
    EXPECT_EQ(intact(), 1);
}

TEST_P(Transitions, InStartsOutOfViewEvenWhenItInterruptsAnother) {
    manager.start(item, {.kind = GetParam(), .direction = Out, .duration = 5s});
    bench.wait(2s);
    // Starts while the other is 2 s into its 5, so leftovers of that one would show in the final
    // bounds.
    manager.start(item, {.kind = GetParam(), .direction = In, .duration = 1s});
    EXPECT_EQ(intact(), 0);
    bench.wait(1100ms);
    EXPECT_EQ(intact(), 1);
    EXPECT_EQ(item.bounds(), Rect::around({200, 150}, 100, 100));
}

INSTANTIATE_TEST_SUITE_P(, Transitions,
                         testing::Values(Fly, Fade, Rotate, PixelDissolve, Squeeze, Zoom, Wipe, Photo, Blinds, Iris));

} // namespace
} // namespace wt::test
