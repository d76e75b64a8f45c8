/*
 * Builds a path of numbered stones on which a hopper moves one stone at a time. Each numbered
 * stone holds its own hop, which starts at the stone before and, once landed, sets the next
 * stone's number throbbing.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {

Point addSteppingStones(const TapBoard& board, const Shape& hopper, int count) {
    using namespace palette;
    constexpr int frames = 22;
    constexpr Point onTop{0, -110};
    // Stone 0 is the start and has no number. With a count of 4 the stones stand at -500, -250, 0,
    // 250 and 500, the odd ones 60 higher.
    const auto stone = [count](int n) {
        return gridCell(n, count + 1, 1, {1250.0 / (count + 1), 0}) + Point{0, n % 2 ? 110.0 : 170.0};
    };
    const Shape figure = inSquare(hopper, 200);

    for (int n = 0; n <= count; ++n)
        board.put(Shape().circle({0, 8}, 82, ink.withAlpha(0.2)).circle({}, 82, cream), stone(n));
    board.put(swaying(doneStar(150)), stone(count) + Point{0, -170}, "other").passesInput();
    board.put(bobbing(figure), stone(0) + onTop, "src");
    for (int n = 1; n <= count; ++n) {
        // The stone whose turn it is throbs.
        Movie number(25);
        gesture(number.add(Shape().circle({}, 72, brightColor(n + 2)).add(lettering(std::to_string(n), 110, white))),
                Gesture::Pop, 2, 20);
        number.loopAt(25, 2);
        // Only the first number throbs from the start; the others wait until the hop before them
        // plays them.
        if (n > 1) number.stopAt(1);

        Movie hop(frames);
        hop.touchArea(circlePath({}, 96));
        hop.add(number, "number").only(1).passesInput();
        // The way back to the previous stone, in this stone's units: (-250, 60) for the first of
        // four. The hop runs from there to zero, with a squash on landing at frame 17.
        const Point from = stone(n - 1) - stone(n);
        hop.add(figure)
            .at(onTop)
            .span(2, frames)
            .passesInput()
            .key(2, {.x = from.x, .y = from.y}, Blend::Linear)
            .key(7, {.x = from.x * 0.7, .y = -130}, Blend::Linear)
            .key(12, {.x = from.x * 0.3, .y = -130}, Blend::Linear)
            .key(17, {.y = 14, .scaleY = 0.9})
            .key(frames, {});
        // The path relies on the names `obj<n>` and `number`. The last stone has no successor to
        // wake.
        if (n < count) hop.playAt(frames, numbered("../obj", n + 1, "/number"));
        board.put(hop, stone(n), numbered("obj", n));
    }
    return stone(1) + Point{20, 30};
}

} // namespace wt::content
