/*
 * Sets up nine scenes and strings them into verses, two of which scenes return with every verse. A
 * scene function lays out its clip, rewinds what should rest, and gives the scene its tap rows and
 * rules. Where one animation holds two parts, a tap picks the part by its starting frame, and a
 * rule at the part's end rewinds it and lets taps in again. Walking ducks are set up by
 * `WalkingDuck`, and `run` tells the returning walk which of them to leave out.
 */
#include "Ungeneralise/NR13/Littleduck_docAs.h"

#include "Ungeneralise/NR13/WalkingDuck.h"
#include "kit/Fit.h"
#include "platform/display/Input.h"

namespace wt {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;

// These rows listen for touch taps, which go with the touch-point mode that the constructor sets.
void touchTaps(SongScene& scene, const std::vector<SongScene::Tap>& rows) { scene.taps(rows, Pointer::TouchTap); }

/// A tapped duck strikes only once the shuttlecock, `duck_logic`, has come to its side.
void addRally(SongScene& scene) {
    // A tap just notes the stroke and disarms both players, so one stroke at most is waiting.
    // `duck_logic` starts it on reaching the right frame, and the end of the stroke arms the
    // players again.
    constexpr ClipNames players = "duck_left_play duck_right_play";
    // The rally clip holds both strokes end to end: 1 to 44 is the left one, 45 to the last frame
    // the right one. The two numbers must stay neighbours.
    constexpr int shuttleAtRight = 31, leftStrokeEnd = 44, rightStrokeStart = 45;
    enum class Stroke { None, Left, Right };
    // Shared, because the deeds are copied and outlive this function, yet must all see the same
    // stroke.
    const auto pending = std::make_shared<Stroke>(Stroke::None);
    const Clip rally = scene.figure("duck_play_sc1");

    const auto await = [pending](Stroke stroke) -> Deed { return [=] { *pending = stroke; }; };
    const auto strike = [pending](Stroke stroke, Action start) -> Deed {
        return [=] {
            // The shuttlecock passes these frames with no tap waiting, or with one for the other
            // side; neither may start a stroke.
            if (*pending != stroke) return;
            *pending = Stroke::None;
            // The stroke was cleared first, so the next pass of the shuttlecock does not start it
            // again.
            start();
        };
    };
    rally.gotoAndStop(1);
    touchTaps(scene, {
                         {"duck_left_play", {disarm(players), await(Stroke::Left)}},
                         {"duck_right_play", {disarm(players), await(Stroke::Right)}},
                     });
    // For a tap on the right duck: at shuttle frame 31 the rally jumps to 45, plays to its last
    // frame, and is rewound with both players armed. After a left stroke the row at 44 does the
    // same, before the right one can begin. `rewind` names no clip and so acts on the rally, not
    // on the players.
    scene.rules({
        {"duck_logic", lastFrame, {strike(Stroke::Left, [rally] { rally.play(); })}},
        {"duck_logic", shuttleAtRight, {strike(Stroke::Right, [rally] { rally.gotoAndPlay(rightStrokeStart); })}},
        {"duck_play_sc1", lastFrame, {arm(players), rewind}},
        {"duck_play_sc1", leftStrokeEnd, {arm(players), rewind}},
    });
}

void scene1(SongScene& scene, TapSoundClass& tapSound) {
    // In the second layout a y of 1 puts all the surplus above the screen: a clip 700 high on a
    // screen of 600 goes to -100, so the bottom edges meet.
    scene.layOut({.width = 1.04, .x = 0.45, .y = 0.01, .cover = 1.02}, {.width = 1, .x = 0.3, .y = 1});
    scene.figure("duck3_sc1").setX(scene.figure("dot_start_duck3_sc1").x());
    scene.tapToReplay("duck1_sc1 duck2_sc1 bird_sc1 duck3_sc1_inside");
    addRally(scene);
    scene.labelSounds("duck1_sc1 duck2_sc1 duck_play_sc1 bird_sc1 duck3_sc1_inside", tapSound);
}

/// Opens every verse.
void scene2(SongScene& scene, TapSoundClass& tapSound) {
    scene.layOut({.height = 1.02, .x = 0.5, .y = 0.1}, {.width = 1.02, .x = 0.3, .y = 0.5});
    scene.tapToReplay("bird_sc2 sun_sc2 duck1_sc2 duck2_sc2 squirrel_sc2 cloud_sc2");
    scene.movers({{"cloud_sc2", {-3, 0}}});
    scene.labelSounds("bird_sc2 sun_sc2 squirrel_sc2 duck1_sc2 duck2_sc2 cloud_sc2", tapSound);
}

/// The walk home, without the ducks of these numbers.
void scene3(SongScene& scene, TapSoundClass& tapSound, const std::vector<int>& absent) {
    // The stopping distances keep the ducks apart at the goal. Duck 3 goes right up to it, duck 1
    // stops half a width short, duck 4 a whole one, counted in widths of duck 1, and duck 2 one
    // and a half. `addTo` copies the row it needs later, so the table may end with this function.
    constexpr WalkingDuck ducks[] = {
        {"little_duck1_sc3", 0, 6, {}, 0.5},
        {"little_duck2_sc3", 0.5, 7, {"little_duck2_sc3_inside2", 8, 23}, 1.5},
        {"little_duck3_sc3", 0.5, 5, {}, 0},
        {"little_duck4_sc3", 0.5, 5, {"little_duck4_sc3_inside", 10, 26}, 1, 31, "little_duck1_sc3"},
    };
    // On a screen 1000 wide the first layout makes the clip 1250 wide and puts it at -125, so 125
    // is cut off on either side.
    scene.layOut({.width = 1.25, .x = 0.5, .y = 0.01}, {.width = 1.02, .x = 0.1, .y = 0.1});
    scene.prepare({rewind("duck_house_sc3")});
    touchTaps(scene, {{"duck_house_sc3", {play}}});
    scene.tapToReplay("big_duck sun_sc3");
    const Clip marker = scene.figure("duck_start_dot"), goal = scene.figure("little_duck_middle_dot");
    // A duck's number is its place in the table, from 1, so the rows must not be reordered. An
    // absent duck is still added, because `addTo` is also what hides it.
    for (int number = 1; const WalkingDuck& duck : ducks)
        duck.addTo(scene, marker, goal, std::ranges::count(absent, number++) > 0);
    scene.rules({{"duck_house_sc3", lastFrame, {rewind}}});
    scene.labelSounds("duck_house_sc3 sun_sc3 little_duck1_sc3 little_duck2_sc3 little_duck3_sc3 little_duck4_sc3 "
                      "big_duck little_duck1_sc3_R little_duck2_sc3_R little_duck3_sc3_R little_duck4_sc3_R",
                      tapSound);
}

void scene4(SongScene& scene, TapSoundClass& tapSound) {
    constexpr ClipNames leftDucks = "duck_left1_sc4 duck_left2_sc4", rightPair = "duck_right_sc4 monkey_sc4";
    // The share is taken at a width of 1.04, before `cover` may enlarge the clip: for W = 1000, x
    // is (1000 - 1040) * 2.8 = -112.
    scene.layOut({.width = 1.04, .x = 2.8, .y = 0.01, .cover = 1.04}, {.width = 1.02, .x = 0.1, .y = 0.1});
    scene.prepare({rewind(leftDucks), rewind(rightPair)});
    // Either left duck plays both. On the right a tap starts just the monkey, and the monkey's
    // frame 35 brings in the duck.
    touchTaps(scene, {{leftDucks, {play(leftDucks)}}, {rightPair, {play("monkey_sc4")}}});
    scene.tapToReplay("bird_sc4 duck_arrow_sc4");
    scene.rules({
        {"monkey_sc4", 35, {play("duck_right_sc4")}},
        {rightPair, lastFrame, {rewind}},
        {leftDucks, lastFrame, {rewind}},
    });
    scene.labelSounds("monkey_sc4 bird_sc4 duck_arrow_sc4 duck_left1_sc4 duck_left2_sc4 duck_right_sc4", tapSound);
}

void scene5(SongScene& scene, TapSoundClass& tapSound) {
    constexpr ClipNames seesaw = "duck_seasaw_sc5", fish = "fish1_sc5 fish2_sc5";
    // Again two parts in one clip: the left duck's stroke is 1 to 83, the right duck's runs from
    // 84 to the end.
    constexpr int leftStrokeEnd = 83, rightStrokeStart = 84;
    // Without the test, a left tap would be a plain `play` on a seesaw that may already be in the
    // right duck's stroke.
    const Deed playIfAtRest = [](const Clip& clip) {
        if (clip.frame() == 1) clip.play();
    };
    scene.layOut({.width = 1.24, .x = 0.54}, {.width = 1.02, .x = 0.1, .y = 0.55});
    if (!isWide(scene.scope())) scene.clip().setY((scene.scope().W() - scene.clip().height()) * -0.05);
    scene.prepare({rewind(seesaw), rewind(fish)});
    // The right duck may break into a left stroke, as its tap jumps to 84 from any frame. It is
    // then disarmed until the last frame, so that it cannot start its own stroke over.
    touchTaps(scene, {
                         {"left_duck", {playIfAtRest(seesaw)}},
                         {"right_duck", {disarm, playFrom(rightStrokeStart)(seesaw)}},
                         {"fish_tap_sc5", {play(fish)}},
                     });
    scene.tapToReplay("bird_sc5 big_duck_sc5");
    scene.rules({
        {seesaw, lastFrame, {arm("right_duck"), rewind}},
        {seesaw, leftStrokeEnd, {rewind}},
        {fish, lastFrame, {rewind}},
    });
    scene.labelSounds("duck_seasaw_sc5 bird_sc5 big_duck_sc5 fish1_sc5", tapSound);
}

void scene6(SongScene& scene, TapSoundClass& tapSound) {
    constexpr ClipNames duckAndPig = "small_duck_sc6 pig_sc6", gardeners = "big_duck_sc6 squirrel_sc6";
    // The pig's own part ends here, and the one that it plays with the small duck begins.
    constexpr int pigsSecondPart = 29;
    scene.layOut({.width = 1.27, .x = 0.45, .y = 0.3}, {.width = 1.02, .x = 0.3, .y = 0.2});
    scene.prepare({rewind(duckAndPig), rewind(gardeners), rewind("vegetable")});
    // The small duck's tap also moves the pig, so both are disarmed until the small duck has
    // finished. The pig's own tap shuts out the small duck alone, which would otherwise pull the
    // pig away from its part. Of the gardeners one works at a time: a tap on either disarms both
    // but plays the tapped one.
    touchTaps(scene, {
                         {"small_duck_sc6", {play, playFrom(pigsSecondPart)("pig_sc6"), disarm(duckAndPig)}},
                         {"pig_sc6", {disarm("small_duck_sc6"), play}},
                         {gardeners, {disarm(gardeners), play}},
                     });
    scene.tapToReplay("sun_sc6 mouse_sc6");
    // The pig's last frame arms nobody, since that part was started by the small duck, whose own
    // end arms them both. Each gardener sets the vegetable going at frame 30.
    scene.rules({
        {"small_duck_sc6", lastFrame, {arm(duckAndPig), rewind}},
        {"pig_sc6", lastFrame, {rewind}},
        {"pig_sc6", pigsSecondPart, {arm("small_duck_sc6"), rewind}},
        {gardeners, lastFrame, {arm(gardeners), rewind}},
        {gardeners, 30, {play("vegetable")}},
        {"vegetable", lastFrame, {rewind}},
    });
    scene.labelSounds("small_duck_sc6 sun_sc6 pig_sc6 mouse_sc6 big_duck_sc6 squirrel_sc6", tapSound);
}

void scene7(SongScene& scene, TapSoundClass& tapSound) {
    constexpr ClipNames friends = "duck_sc7 pig_sc7 cat_sc7 sun_sc7";
    // `lift` sets y from the clip's own height: one 800 high goes to -48.
    scene.layOut({.width = 1.25, .x = 0.85, .y = 0.3}, {.width = 1.02, .lift = 0.06});
    scene.tapToReplay(friends);
    scene.labelSounds(friends, tapSound);
}

void scene8(SongScene& scene, TapSoundClass& tapSound) {
    scene.layOut({.width = 1.25, .x = 0.5, .y = 0.5}, {.width = 1.02, .lift = 0.05});
    scene.prepare({rewind("big_duck")});
    touchTaps(scene, {{"big_duck", {play}}});
    scene.labelSounds("big_duck bird_sc8", tapSound);
    scene.rules({{"big_duck", lastFrame, {rewind}}});
    scene.tapToReplay("bird_sc8");
}

/// It comes in by itself and waits; a tap plays on to its second wait, to which it returns after every further tap.
void addFifthDuck(SongScene& scene, const Clip& marker) {
    // Say it is tapped at 95: it goes on from 96 to 148, stops and is armed. The next tap plays
    // from 149 to the end, and the last row puts it back on 148.
    constexpr ClipNames fifth = "little_duck5_sc8";
    constexpr int firstWait = 95, secondWait = 148;
    const Clip duck = scene.figure(fifth);
    duck.setX(marker.x() - duck.width());
    // Taps count only from the first wait on, so none can disturb the entrance.
    scene.setArmed(duck, false);
    // Starts one frame on, past the frame whose rule stops it.
    touchTaps(scene, {{fifth, {disarm, [duck] { duck.gotoAndPlay(duck.frame() + 1); }}}});
    // The last row does not arm the duck itself: it relies on the row for the second wait, to
    // whose frame it returns.
    scene.rules({
        {fifth, firstWait, {arm, stop}},
        {fifth, secondWait, {arm, stop}},
        {fifth, lastFrame, {stopOn(secondWait)}},
    });
}

/// All five come home. The art names this scene's clips "_sc8".
void scene9(SongScene& scene, TapSoundClass& tapSound) {
    // Ducks 2 and 4 stop a width short of the goal, while 1 and 3 go right up to it. Where there
    // is a recoil, it equals one step.
    constexpr WalkingDuck ducks[] = {
        {.name = "little_duck1_sc8", .startsBehind = 1, .step = 6, .stopsShort = 0, .recoil = 6},
        {.name = "little_duck2_sc8",
         .startsBehind = 1,
         .step = 6,
         .gate = {"little_duck2_sc8_inside", 10, 22},
         .stopsShort = 1},
        {.name = "little_duck3_sc8",
         .startsBehind = 1.2,
         .step = 6,
         .gate = {"little_duck3_sc8_inside", 11, 25},
         .stopsShort = 0,
         .recoil = 6},
        {.name = "little_duck4_sc8", .startsBehind = 1.9, .step = 6, .stopsShort = 1, .recoil = 6},
    };
    scene.layOut({.width = 1.25, .x = 0.5, .y = 0.5}, {.width = 1.02, .lift = 0.06});
    scene.prepare({rewind("mother_duck_sc8")});
    touchTaps(scene, {{"mother_duck_sc8", {play}}});
    scene.tapToReplay("sun_sc8");
    const Clip marker = scene.figure("duck_start_dot_sc8"), goal = scene.figure("little_duck_middle_dot_sc8");
    for (const WalkingDuck& duck : ducks) duck.addTo(scene, marker, goal);
    scene.rules({{"mother_duck_sc8", lastFrame, {rewind}}});
    addFifthDuck(scene, marker);
    scene.labelSounds("mother_duck_sc8 sun_sc8 little_duck1_sc8 little_duck2_sc8 little_duck3_sc8 little_duck4_sc8 "
                      "little_duck5_sc8 little_duck1_sc8_R little_duck2_sc8_R little_duck3_sc8_R little_duck4_sc8_R",
                      tapSound);
}

} // namespace

// Set on construction, before `run` is asked for the scenes and their touch rows are made.
Littleduck_docAs::Littleduck_docAs(Scope& scope) : BespokeRhyme(scope) { scope.input().setMode(InputMode::TouchPoint); }

SceneRunner::Run Littleduck_docAs::run() {
    // One plan serves all the verses, so a change to it shows in each of them.
    const ScenePlan call = plan(2, "littleduck_sc2", scene2);
    // The list is captured by value, as the plan is used after `run` has returned.
    const auto walkWithout = [this](std::vector<int> absent) {
        return plan(3, "littleduck_sc3",
                    [absent](SongScene& scene, TapSoundClass& sounds) { scene3(scene, sounds, absent); });
    };
    // clang-format off
    return {
        {0, plan(1, "littleduck_sc1", scene1)},
        {20, call},  {28, walkWithout({})},            {42, plan(4, "littleduck_sc4", scene4)},
        {58, call},  {64, walkWithout({2})},           {80, plan(5, "littleduck_sc5", scene5)},
        {94, call},  {102, walkWithout({2, 4})},       {116, plan(6, "littleduck_sc6", scene6)},
        {130, call}, {138, walkWithout({1, 3, 4})},    {152, plan(7, "littleduck_sc7", scene7)},
        {168, call}, {174, walkWithout({1, 2, 3, 4})}, {190, plan(8, "littleduck_sc8", scene8)},
        {204, call}, {210, plan(9, "littleduck_sc9", scene9)},
    };
    // clang-format on
}

} // namespace wt
