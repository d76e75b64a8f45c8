/*
 * Builds boards whose targets swim to and fro in lanes and react to a tap. `swimming` moves a
 * child along its lane, and that child is a separate movie with its own frames, so a reaction
 * plays while the swimming goes on. `addSwimmers` gives each lane one target, with a distractor in
 * the third if asked for; `bubbleArea` runs two swimmers in each lane, a bubble and the fish it
 * frees. The names ending in `_INNER` and `_TAP` mark the moving outer part and the reacting inner
 * one.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {
namespace {

constexpr int reactionFrames = 24;
constexpr double laneHeight = 142, swimmerSize = 138;

/// To and fro along a lane, facing the way that it goes.
Movie swimming(const Art& art, std::string_view name, int lane) {
    constexpr double reach = 370;
    // Lanes take 340, 380 or 420 frames for a round, so they do not move in step.
    const int half = 170 + 20 * (lane % 3), frames = 2 * half;
    // Starts must lie strictly between -1 and 1, or the keys below would fall out of order. Odd
    // lanes are mirrored in both place and facing.
    const double start = reach * std::array{-0.3, 0.7, 0.1, -0.7, 0.5}[lane % 5], side = lane % 2 ? -1 : 1;
    // The frames needed from the start to the left end at the lane's speed. Lane 0 starts at -111:
    // 170 * 259 / 740 gives 59. It is then at the right end at 229, and back at -111 at 340, where
    // the loop closes without a jump.
    const int turn = int(half * (start + reach) / (2 * reach));
    Movie path(frames);
    const Placed placed = path.add(art, name);
    const auto key = [&](int frame, double x, double facing) {
        placed.key(frame, {.x = x * side, .scaleX = facing * side}, Blend::Linear);
    };
    key(1, start, 1);
    key(turn, -reach, 1);
    // Four frames at the end of the lane turn the figure round by passing through zero width.
    key(turn + 4, -reach, -1);
    key(turn + half, reach, -1);
    key(turn + half + 4, reach, 1);
    key(frames, start, 1);
    return path;
}

Movie reaction() {
    // Waits on frame 1 for a tap. The touch area is 4 units lower than a lane, so neighbours do
    // not overlap.
    return Movie(reactionFrames).touchArea(Path::rectangle(Rect::around({}, 170, laneHeight - 4))).stopAt(1);
}

Movie distractor(const Shape& picture, int lane) {
    Movie shake = reaction();
    gesture(shake.add(inSquare(picture, swimmerSize - 14)), Gesture::Shake, 2, reactionFrames);
    return swimming(shake, "_TAP", lane);
}

Point laneAt(int lane, int lanes) { return gridCell(lane, 1, lanes, {0, laneHeight}); }

/// A tap pops the bubble `obj<k>`, whose reaction frees the fish that has swum along with it unseen.
Movie bubbleArea(int count) {
    Movie area = playArea(), cheer(24);
    area.add(bobbing(figure("spouting-whale", 220)), "src").at({-380, 290});
    gesture(cheer.add(figure("octopus", 170)), Gesture::Bounce, 1, 24);
    area.add(cheer, "_target").at({250, 310});
    for (int i = 0; i < count; ++i) {
        const Shape fish = figure(i % 2 ? "blowfish" : "tropical-fish", swimmerSize);
        const std::string mover = numbered("obj", i + 1, "_INNER"), freed = numbered("obj", i + 1, "_TAP");
        Movie pop = reaction(), free(reactionFrames);
        pop.add(Shape()
                    .add(fish, {}, 0.6)
                    .circle({}, 68, palette::white.withAlpha(0.4))
                    .stroke(circlePath({}, 68), palette::white, 5)
                    .stroke("M-48-20A52 52 0 0 1-20-48", palette::white, 8))
            .only(1);
        pop.add(starBurst(130)).span(2, 17);
        // Two levels up, out of the bubble and its swimming, is the area that holds the mover.
        // Frame 2 is the first after the waiting frame, so the fish appears as the bubble bursts.
        pop.playAt(2, "../../" + mover + "/" + freed).stopAt(reactionFrames);
        gesture(free.add(fish).span(2, reactionFrames), Gesture::Pop, 2, reactionFrames);
        // Moved up by 60, to leave the bottom to the whale and the octopus.
        const Point at = laneAt(i, count) + Point{0, -60};
        // The same lane number gives the fish the same path and timing as its bubble. It lets taps
        // through, so only the bubble takes them.
        area.add(swimming(free, freed, i), mover).at(at).passesInput();
        area.add(swimming(pop, "_TAP", i), numbered("obj", i + 1)).at(at);
    }
    markHandPath(area, {});
    return area;
}

} // namespace

void addSwimmers(const TapBoard& board, const Swimmers& swimmers) {
    const int lanes = swimmers.count + swimmers.wrong.has_value();
    // A loop of its own, so that all tracks lie beneath all swimmers.
    for (int lane = 0; swimmers.track && lane < lanes; ++lane)
        board.put(Shape()
                      .box(Rect::around({0, 36}, 980, 88), palette::white, 44)
                      .box(Rect::around({0, 36}, 968, 76), *swimmers.track, 38),
                  laneAt(lane, lanes));
    for (int lane = 0, n = 0; lane < lanes; ++lane) {
        // The distractor takes the third lane, so `count` must be at least 2 when there is one. It
        // skips `n`, which keeps the right ones numbered without a gap: with four bees, lanes 0,
        // 1, 3 and 4 hold `obj1` to `obj4`.
        if (swimmers.wrong && lane == 2) {
            board.put(distractor(*swimmers.wrong, lane), laneAt(lane, lanes), "objwrong");
            continue;
        }
        Movie twirl = reaction();
        gesture(twirl.add(inSquare(swimmers.right, swimmerSize).rimmed(palette::white, 4)), Gesture::Twirl, 2,
                reactionFrames - 4);
        twirl.add(starBurst(130)).span(2, 17);
        // Comes in at frame 14, while the burst is ending, and stays to the last frame.
        popIn(twirl.add(doneStar(64)).at({70, -36}), 14, reactionFrames);
        if (++n == 1 && swimmers.withArrow) addTapHint(twirl, {});
        board.put(swimming(twirl, numbered("obj", n, "_TAP"), lane), laneAt(lane, lanes), numbered("obj", n, "_INNER"));
    }
    // Covers the whole board, so it must not catch the taps meant for the swimmers.
    board.put(confetti(Rect::around({}, 1000, 560), 48), {}, "final").passesInput();
}

Activities tapMovingActivities() {
    const auto activity = [](const char* name, Scenery scenery, const char* instruction, std::vector<std::string> icon,
                             std::function<Movie()> mainAct) {
        return Activity{.name = name,
                        .className = "TapMovingObjects_Act",
                        .number = 4,
                        .category = Category::Tapping,
                        .scenery = scenery,
                        .instruction = instruction,
                        .icon = [icon] { return figureGroup(icon); },
                        .mainAct = std::move(mainAct)};
    };
    const auto bees = [] {
        Movie area = playArea();
        addSwimmers({area}, {.count = 4, .right = figure("honeybee", 100), .wrong = figure("fallen-leaf", 100)});
        markHandPath(area, {});
        return area;
    };
    return {activity("busyBees", Scenery::Meadow, "Tap all the bees!", {"honeybee", "honeybee"}, bees),
            activity("bubbleFish", Scenery::Underwater, "Pop the bubbles!", {"tropical-fish", "bubbles"},
                     [] { return bubbleArea(4); })};
}

} // namespace wt::content
