/*
 * Builds tapping games as data: a recipe returns an Activity whose lambdas draw the scene and the
 * icon when they are called. Each thing to tap is a clip of playFrames frames with a round touch
 * area; the right ones carry an animation and a sound label, the wrong ones only bob. Hatching
 * leaves the layout of its board to addSurprises, while the feeding games place food and
 * distractors themselves. Both kinds of board get confetti named "final" and a hand path towards a
 * right answer.
 */
#include "content/recipes/activities/TapBoards.h"

namespace wt::content {
namespace {

constexpr int playFrames = 32;

Movie thing() { return Movie(playFrames).touchArea(circlePath({}, 104)); }

/// It has more than one frame, or it would count as finished.
Movie wrongThing(const Shape& picture) {
    Movie clip = thing();
    clip.add(bobbing(inSquare(picture, 170), 70)).passesInput();
    return clip;
}

// The confetti spreads over 1000 by 560 and is added after the things to tap, so it has to let
// input through or it would cover them.
void addConfetti(const TapBoard& board) {
    board.put(confetti(Rect::around({}, 1000, 560), 48), {}, "final").passesInput();
}

Activity hatching() {
    const auto mainAct = [] {
        Movie area = playArea();
        markHandPath(area, addSurprises({area, {0, 70}}, {.count = 4,
                                                          .word = "egg",
                                                          .before = figure("egg", 100),
                                                          .after = figure("hatching-chick", 100),
                                                          .sound = "birds/Tweet",
                                                          .wrong = {{"ball", figure("soccer-ball", 100)},
                                                                    {"apple", figure("red-apple", 100)}}}));
        return area.needs({"birds/Tweet"});
    };
    return {.name = "hatchTheEggs",
            .className = "TapToPlay_Act",
            .number = 4,
            .category = Category::Tapping,
            .scenery = Scenery::Farm,
            .instruction = "Tap all the eggs!",
            .icon =
                [] {
                    return figureGroup({"hatching-chick", "egg"});
                },
            .mainAct = mainAct};
}

/// One at a time, the food flies to the eater, who is thinking of it in between.
Activity feeding(const char* name, const char* eater, const char* food, Scenery scenery) {
    // The lambdas copy the pointers and not the text, so name, eater and food must outlive the
    // activity, as string literals do.
    const auto mainAct = [=] {
        constexpr Point mouth{0, -90};
        Movie area = playArea(), happy(20);
        gesture(happy.add(figure(eater, 340)), Gesture::Bounce, 1, 20);
        area.add(happy, "_target").at(mouth + Point{0, -20});
        Shape thought;
        thought.circle({-120, 100}, 14, palette::white).circle({-88, 72}, 22, palette::white);
        area.add(bobbing(thought.circle({}, 92, palette::white).add(figure(food, 120))), "src").at({290, -260});

        const char* wrong[] = {"running-shoe", "soccer-ball"};
        for (int i = 0; i < 5; ++i) {
            // A clip moves relative to its own place, so the flight is the difference to the
            // mouth: from {-400, 190} to {0, -90} it is {400, -280}.
            const Point at = gridCell(i, 5, 1, {200, 0}) + Point{0, 190}, way = mouth - at;
            Movie flying = thing();
            flying.add(figure(food, 160))
                .key(1, {})
                .key(20, {.x = way.x, .y = way.y, .rotation = 360})
                .key(playFrames - 2, {.x = way.x, .y = way.y, .scaleX = 0, .scaleY = 0, .rotation = 360});
            // The sound label sits on the frame where the food reaches the mouth; from there it
            // shrinks to nothing by frame 30.
            flying.label(20, "PS_y_activities/Yum");
            // Even places hold food and odd ones a wrong thing, so five places give the three
            // foods that .number states, and i / 2 picks wrong[0] and wrong[1].
            area.add(i % 2 ? wrongThing(figure(wrong[i / 2], 100)) : flying, numbered(i % 2 ? "objwrong" : "obj", i))
                .at(at);
        }
        addConfetti({area});
        markHandPath(area, {-400, 190});
        return area.needs({"y_activities/Yum"});
    };
    return {.name = name,
            .className = "TapToPlay_Act",
            .number = 3,
            .category = Category::Feeding,
            .scenery = scenery,
            .instruction = "Tap what is good to eat!",
            .icon =
                [=] {
                    return figureGroup({eater, food});
                },
            .mainAct = mainAct};
}

} // namespace

Point addSurprises(const TapBoard& board, const Surprises& surprises) {
    Movie right = thing();
    gesture(right.add(inSquare(surprises.before, 170)).span(1, 11), Gesture::Wiggle, 2, 11);
    // The second picture starts on the frame after the first one ends, together with the star
    // burst and the sound label, so the change looks and sounds like one event.
    gesture(right.add(inSquare(surprises.after, 215)).span(12, playFrames), Gesture::Bounce, 12, playFrames - 2);
    right.add(starBurst(140)).span(12, 27);
    right.add(doneStar(70)).at({84, -84}).span(22, playFrames);
    right.label(12, "PS_" + surprises.sound);

    // Right things take cells from the front of this list and wrong ones go on from there, which
    // mixes them on the grid. Four eggs fill 0, 4, 2 and 3, and the two wrong things 1 and 5. The
    // index is not checked, so both kinds together may number six at most.
    constexpr int cells[] = {0, 4, 2, 3, 1, 5};
    const auto cell = [&](int i) { return gridCell(cells[i], 3, 2, {320, 260}); };
    int i = 0;
    for (; i < surprises.count; ++i) board.put(right, cell(i), numbered(surprises.word + "_obj", i + 1));
    for (const NamedPicture& wrong : surprises.wrong)
        board.put(wrongThing(wrong.picture), cell(i++), wrong.word + "_objwrong");
    addConfetti(board);
    return cell(0);
}

Activities tapToPlayActivities() {
    return {hatching(), feeding("bananasForMonkey", "monkey-face", "banana", Scenery::Forest),
            feeding("carrotsForBunny", "rabbit-face", "carrot", Scenery::Meadow)};
}

} // namespace wt::content
