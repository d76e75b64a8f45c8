/*
 * Sets up six scenes as tables. A scene function first fits its clip to the screen, then puts the
 * inner clips into their opening state and hands the scene its rows: taps start something, cues
 * act at a position in the song, rules act when a clip reaches a frame, and movers shift clips. A
 * tap or cue often just sets a clip playing, and the rules decide what follows and bring it to
 * rest. `run` pairs each function with the position where its scene begins, and the cue numbers
 * count on that same scale.
 */
#include "Ungeneralise/NR12/ten_Little_as3.h"

namespace wt {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;

// A deed aimed at such a list keeps a view of it, not a copy, so the text has to outlive the
// scene, as a literal does.
constexpr ClipNames numbers = "one two three four five six seven eight nine ten";
// The order matters: `scene5` hands out its starting places by position in this list.
constexpr ClipNames walkers = "indian1 indian2 indian3 indian4 indian5 indian6 indian7 indian8 indian9 indian10";

struct Centring {
    double width; ///< times W
    Point offset = {};
};

/// For every scene but the first. Here a screen of exactly 3:2 counts as wide.
void openCentred(SongScene& scene, Centring narrow, Centring wide) {
    // A screen of 1024 by 768 gives 1.33 and takes the narrow fit, one of 1280 by 720 gives 1.78
    // and takes the wide one.
    const Centring fit = scene.scope().W() / scene.scope().H() < 1.5 ? narrow : wide;
    // The width decides the size first. `cover` steps in only if the clip then comes out lower
    // than the screen, and scales it to the full height.
    scene.layOut({.width = fit.width, .fromCentre = fit.offset, .cover = 1});
    // The callers do this before they touch an inner clip, so their names are looked up with the
    // scene on its second frame.
    scene.clip().gotoAndStop(2);
}

/// In space.
void scene1(SongScene& scene, TapSoundClass& tapSound) {
    // One layout fits by height and centres sideways, the other fits by width and centres
    // vertically. A clip 1100 wide on a screen of 1000 goes to x = (1000 - 1100) * 0.5 = -50,
    // losing 50 on either side.
    scene.layOut({.height = 1.01, .x = 0.5}, {.width = 1.01, .y = 0.5});
    scene.prepare({
        hide("man4 man5 man6 man7 man8 man9 man10"),
        stop(numbers),
        rewind("man3 man3_1 man9_1 man5 man6 planetBrown man7 man7_1 man8 man8_1 man10 man10_1"),
    });
    // The figures with a "_1" clip are not played here themselves. The tap starts that clip, and
    // the rules below let it start the figure at the right frame.
    scene.taps({
        {"man3 planetBrown", {play("man3_1")}},
        {"man5 man6", {play}},
        {"man7", {play("man7_1")}},
        {"man8", {play("man8_1")}},
        {"man9", {play("man9_1")}},
        {"man10", {play("man10_1")}},
        {"planet", {play("circle")}},
    });
    scene.tapToReplay("man1 man2 man4 planetGreen planetRed circle planetBlue earth");
    // The figures come in groups, each hidden as the next is shown. A figure is rewound just
    // before its number plays, which cuts short whatever a tap had started.
    scene.cues({
        {19, {play("one")}},
        {21, {play("two")}},
        {23, {rewind("man3 man3_1"), play("three")}},
        {26, {hide("man1 man2 man3"), show("man4 man5 man6")}},
        {28, {rewind("man4"), play("four")}},
        {30, {rewind("man5"), play("five")}},
        {32, {rewind("man6"), play("six")}},
        {36, {hide("man4 man5 man6"), show("man7 man8 man9")}},
        {37, {rewind("man7_1"), play("seven")}},
        {39, {rewind("man8_1"), play("eight")}},
        {41, {play("nine")}},
        {45, {hide("man7 man8 man9"), show("man10")}},
        {47, {play("ten")}},
    });
    // A tap on `man3` starts `man3_1`, which sets the planet going at frame 11 and `man3` at 18.
    // It has no row for its own end: the end of `man3` rewinds both. `man9` stops at 35; a tap
    // plays `man9_1`, whose frame 10 sends `man9` on to 150, where it restarts and comes to rest
    // at 35 again.
    scene.rules({
        {numbers, lastFrame, {rewind}},
        {"man1 man2", 2, {play("man1 man2")}},
        {"man3_1", 18, {play("man3")}},
        {"man3_1", 11, {play("planetBrown")}},
        {"planetBrown", lastFrame, {rewind}},
        {"man3", lastFrame, {rewind("man3 man3_1")}},
        {"man5 man6 man7 man8", lastFrame, {rewind}},
        {"man7", 141, {restart}},
        {"man7_1", lastFrame, {rewind}},
        {"man8", 135, {restart}},
        {"man8_1", lastFrame, {rewind}},
        {"man9", 35, {stop}},
        {"man9_1", 10, {play("man9")}},
        {"man9_1", lastFrame, {rewind}},
        {"man9", 150, {restart}},
        {"man10", 158, {restart}},
        {"man10_1", 10, {play("man10")}},
        {"man10_1 man10", lastFrame, {rewind}},
    });
    scene.labelSounds(
        "man1 man2 man3 man3_1 man5 man6 man7_1 man8_1 man9 man10 planetGreen circle earth planetRed planetBlue",
        tapSound);
}

/// At the fair.
void scene2(SongScene& scene, TapSoundClass& tapSound) {
    openCentred(scene, {1}, {1.02, {-1, 0}});
    scene.prepare({
        rewind("sun_rainbow"),
        hide("ten nine eight r1 seven yellow3 six five merry_go_round2 blue_car_train boy_on_Bycycle sun_rainbow"),
        stop("three two yellow_car_train"),
        rewind("r1 b1 yellow3 boy_on_Bycycle one1 four"),
    });
    scene.taps({{"r1 yellow3 b1 boy_on_Bycycle", {play}}});
    scene.tapToReplay("bow_n_arrow merry_go_round merry_go_round2 boy_with_hammer cloudiee");
    // `four` is stopped on frame 1 and not played by any row, so it needs a second cue, at 97, to
    // hide it. The numbers that do play are hidden by the rules when they end.
    scene.cues({
        {75, {rewind("merry_go_round"), show("ten"), play("ten")}},
        {78, {show("nine"), play("nine")}},
        {80, {show("eight"), play("eight")}},
        {84,
         {hide("merry_go_round bow_n_arrow boy_with_hammer"), show("merry_go_round2 r1 seven yellow3"), play("seven"),
          restart("red_car_train yellow_car_train")}},
        {87, {show("six"), play("six")}},
        {90, {show("five"), play("five")}},
        {93,
         {hide("red_car_train yellow_car_train sun_rainbow2"), show("blue_car_train sun_rainbow"),
          restart("blue_car_train")}},
        {95, {show("four")}},
        {97, {hide("four"), play("three")}},
        {99, {play("two")}},
        {103,
         {hide("sun_rainbow blue_car_train"), placeAt({-346.5, 375.3})("boy_on_Bycycle"),
          show("sun_rainbow2 boy_on_Bycycle")}},
        {104, {play("one1")}},
    });
    // Hiding comes with a rewind for the numbers that a cue shows and plays, so they rest on frame
    // 1 once out of sight. `three`, `two` and `one1` are not hidden at the start and are done with
    // after one run.
    scene.rules({
        {"ten nine eight seven six five", lastFrame, {hide, rewind}},
        {"three two", lastFrame, {hide, stop}},
        {"one1", lastFrame, {hide}},
        {"boy_on_Bycycle r1 b1 yellow3 red_car_train yellow_car_train blue_car_train", lastFrame, {rewind}},
    });
    // Sixteen steps carry him 64 across and 4 down. The limit to a resting clip holds him in place
    // while a tap plays him, until his last frame rewinds him.
    scene.movers({{.clips = "boy_on_Bycycle", .step = {4, 0.25}, .onlyAtRest = true}});
    // Once he is a full width past the dot, he goes to the dot's place mirrored through the
    // origin. With the dot at (400, -300) and a width of 80, he turns up at (-400, 300) as soon as
    // his x is 480.
    scene.eachFrame([boy = scene.figure("boy_on_Bycycle"), dot = scene.figure("dot1")] {
        if (boy.x() >= dot.x() + boy.width()) boy.moveTo(dot.position() * -1);
    });
    scene.labelSounds("boy_with_hammer bow_n_arrow merry_go_round boy_on_Bycycle sun_rainbow yellow3 r1 b1", tapSound);
}

/// On the farm.
void scene3(SongScene& scene, TapSoundClass& tapSound) {
    openCentred(scene, {1.02, {3, 0}}, {1.01, {2, 0}});
    scene.prepare({
        hide("one two three four five boy4 seven eight nine ten girl5 boy6 boy7 boy8 boy9 girl10 piggie"),
        stop("six piggie"),
        rewind("ten boy7 boy9"),
    });
    // Either of `boy9` and `piggie` starts both, but each is rewound at its own last frame, so
    // they need not be equally long.
    scene.taps({
        {"boy7", {play}},
        {"boy9 piggie", {play("boy9 piggie")}},
    });
    scene.tapToReplay("boy1 boy2 boy3 boy4 girl5 boy6 boy8 girl10 sky");
    // The digits in the figures' names do not follow the count: `boy9` is rewound as `six` plays,
    // and `boy7` comes on with `ten`. Go by the cue, not by the name.
    scene.cues({
        {150, {show("one"), play("one")}},
        {153, {show("two"), play("two")}},
        {155, {show("three"), play("three")}},
        {159, {hide("boy1 boy2 boy3"), show("boy4 boy6 boy9 piggie four"), play("four")}},
        {162, {show("five"), play("five")}},
        {164, {rewind("boy9"), play("six")}},
        {169, {hide("boy4 boy6 boy9 piggie"), show("boy8 girl10 girl5 seven"), play("seven")}},
        {172, {show("eight"), play("eight")}},
        {174, {show("nine"), play("nine")}},
        {179, {hide("boy8 girl10 girl5"), show("boy7 ten"), play("ten")}},
    });
    // `six` is not hidden at the start, so it stays in view and halts on its last frame, where the
    // other numbers vanish.
    scene.rules({
        {"one two three four five seven eight nine", lastFrame, {hide, rewind}},
        {"six", lastFrame, {stop}},
        {"ten", lastFrame, {hide, stop}},
        {"boy7 boy9 piggie", lastFrame, {rewind}},
    });
    scene.labelSounds("sky boy4 boy8 boy7 boy6 boy9 piggie girl10 girl5 boy3 boy2 boy1", tapSound);
}

/// In boats.
void scene4(SongScene& scene, TapSoundClass& tapSound) {
    // The deed holds a reference to the sounds, which belong to the rhyme and so outlast the
    // scene. The label is kept as a view, so pass literals.
    const auto call = [&tapSound](std::string_view label) -> Deed {
        return [&tapSound, label] { tapSound.loadAndPlaySound(label); };
    };
    openCentred(scene, {1}, {1.01});
    scene.prepare({
        placeAt({47, -48.5})("boat1"),
        placeAt({171.75, 108.45})("boat2"),
        placeAt({-378.4, -204.8})("boat3"),
        placeAt({1155.8, 294.65})("boat6"),
        placeAt({1009, 144.25})("boat5"),
        placeAt({837.15, 197.5})("boat7"),
        placeAt({2018, 342.9})("boat4"),
        stop(numbers),
        hide("boat7 boat3 boat4 boat5 boat6"),
        rewind("class1 boat1 boat7 boat3 boat5"),
    });
    // A tapped boat is disarmed so that its step is multiplied once: `boat1` goes from -3 to -9,
    // and a second tap would make it -27. No row arms a boat again. `boat7` has no mover, so its
    // tap has no step to change.
    scene.taps({
        {"class1", {play}},
        {"boat1", {disarm, call("PS_15_HeyBoy4"), speedUp(3, 3)}},
        {"boat3", {disarm, playFrom(2), speedUp(3.5, 2.25)}},
        {"boat5", {disarm, playFrom(2), speedUp(4, 2.5)}},
        {"boat6", {disarm, call("PS_15_HeyLady1"), speedUp(3, 3)}},
        {"boat7", {disarm, call("PS_15_HeyBoy4")}},
    });
    scene.tapToReplay("monkey_anim bear_mike rabbit_flags boat2 boat4");
    scene.cues({
        {206, {play("ten")}},
        {208, {play("nine")}},
        {210, {play("eight")}},
        {213, {hide("boat1 boat2"), show("boat3 boat6")}},
        {215, {play("seven")}},
        {217, {play("six")}},
        {219, {play("five")}},
        {224, {hide("boat3 boat6"), show("boat5 boat7"), restart("boat7")}},
        {226, {play("four")}},
        {228, {play("three")}},
        {230, {play("two")}},
        {233, {hide("boat5 boat7"), show("boat4")}},
        {235, {play("one")}},
    });
    scene.rules({{numbers, lastFrame, {stop}}});
    scene.movers({
        {"boat1", {-3, -0.8}, 0.5},
        {"boat2", {-3.5, -1.1}, 0.3},
        {"boat3", {-3, -0.8}, 0.4},
        {"boat6", {-3.5, -1}, 0.3},
        {"boat5", {-3.5, -0.8}, 0.4},
        {"boat4", {-4, -0.9}, 0.4},
    });
    // Takes two taps to come round: the first plays `class1` to 15, the second from there to the
    // end, which rewinds it. This table adds to the one for the numbers above.
    scene.rules({
        {"class1", 15, {stop}},
        {"class1", lastFrame, {rewind}},
    });
    scene.labelSounds("monkey_anim bear_mike rabbit_flags class1 boat2 boat4 boat3 boat5", tapSound);
}

/// On the march.
void scene5(SongScene& scene, TapSoundClass& tapSound) {
    // One x for each name in `walkers`, in that order; the loop below does not check the length,
    // so the two must stay equally long.
    constexpr std::array startX = {555.85, 1065.9, 1364.35, 1022.65, 1342.85, 3130.05, 1142.6, 1962.6, 1865.1, 1913.65};
    openCentred(scene, {1}, {1.01});
    scene.prepare({rewind("sky pillar hut1 hut2"), stop(numbers), hide(walkers)});
    // Just x is set, and the height stays as the art has it. `indian3` is third in the list and
    // gets startX[2], 1364.35.
    for (std::size_t i = 0; const Clip& walker : scene.figures(walkers)) walker.setX(startX[i++]);
    // The faster walk, -6 a step instead of -3, is given once, as nothing arms `indian2` again.
    scene.taps({
        {"sky pillar hut1 hut2", {play}},
        {"indian2", {disarm, speedUp(2, 1)}},
    });
    scene.tapToReplay("cloud1 cloud2 indian1 indian3 indian4 indian5 indian6 indian7 indian8 indian9 indian10 man1 "
                      "stones2 pilling_stones");
    scene.cues({
        {261, {show("indian1 indian2 indian3")}},
        {282, {play("one")}},
        {284, {play("two")}},
        {286, {play("three")}},
        {288, {hide("indian1 indian2 indian3"), show("indian4 indian5 indian6")}},
        {290, {play("four")}},
        {292, {play("five")}},
        {294, {play("six")}},
        {297, {hide("indian4 indian5 indian6"), show("indian7 indian8 indian9")}},
        {299, {play("seven")}},
        {301, {play("eight")}},
        {303, {play("nine")}},
        {307, {hide("indian7 indian8 indian9"), show("indian10")}},
        {311, {play("ten")}},
    });
    // `indian2` and `indian6` keep walking while they play; the others are moved only at rest.
    scene.movers({
        {.clips = "indian1", .step = {-4, 0}, .onlyAtRest = true},
        {.clips = "indian2 indian6", .step = {-3, 0}},
        {.clips = "indian3 indian4 indian5 indian7 indian8 indian9 indian10", .step = {-3, 0}, .onlyAtRest = true},
    });
    // Each stop is a wait for the next tap. The pillar halts at 25 and 55 and so takes three taps
    // to come round, the huts halt at 3, 5 and 7 and take four, the sky takes two.
    scene.rules({
        {numbers, lastFrame, {stop}},
        {"sky", 65, {stop}},
        {"pillar", 25, {stop}},
        {"pillar", 55, {stop}},
        {"hut1 hut2", 3, {stop}},
        {"hut1 hut2", 5, {stop}},
        {"hut1 hut2", 7, {stop}},
        {"sky pillar hut1 hut2", lastFrame, {rewind}},
    });
    scene.labelSounds("indian1 indian3 indian4 indian5 indian7 indian8 indian9 indian10 stones2 pilling_stones hut2 "
                      "hut1 pillar man1 sky",
                      tapSound);
}

/// Taking their leave.
void scene6(SongScene& scene, TapSoundClass& tapSound) {
    // The `i1` inside each walker answers taps, while the cues play the walker around it. The two
    // run apart, so a tap does not disturb the leaving.
    constexpr ClipNames bodies = "indian10/i1 indian9/i1 indian8/i1 indian7/i1 indian6/i1 indian5/i1 indian4/i1 "
                                 "indian3/i1 indian2/i1 indian1/i1";
    openCentred(scene, {1, {0, 3}}, {1.01, {-1, 0}});
    // `indian8`, `indian9` and `indian10` are left out of the stop on purpose of the cues, which
    // start just the other seven.
    scene.prepare({stop("indian1 indian2 indian3 indian4 indian5 indian6 indian7"), stop(numbers), rewind(bodies)});
    scene.taps({{bodies, {play}}});
    scene.tapToReplay("cloud bird1 bird2");
    scene.rules({{bodies, lastFrame, {rewind}}});
    scene.cues({
        {339, {play("ten")}},
        {341, {play("nine")}},
        {343, {play("eight")}},
        {345, {play("indian7 indian6 indian5")}},
        {348, {play("seven")}},
        {350, {play("six")}},
        {352, {play("five")}},
        {353, {play("indian4 indian3 indian2")}},
        {356, {play("four")}},
        {358, {play("three")}},
        {360, {play("two")}},
        {362, {play("indian1")}},
        {368, {play("one")}},
    });
    // A walker is hidden at the end of its own timeline, whenever that was started, so no cue has
    // to hide it.
    scene.rules({
        {numbers, lastFrame, {stop}},
        {walkers, lastFrame, {hide}},
    });
    scene.labelSounds(bodies, tapSound);
    scene.labelSounds("bird1 bird2", tapSound);
}

} // namespace

// The first number is where the scene begins in the song, the one inside `plan` is the frame of
// the root. A scene's cues have to lie between its start and the next one: those of `scene2` run
// from 75 to 104, within 65 to 131. Moving a start therefore calls for a look at the cues on both
// sides of it.
SceneRunner::Run ten_Little_as3::run() {
    return {
        {0, plan(1, "tli_sc_1", scene1)}, {65, plan(2, "sc_2", scene2)},  {131, plan(3, "sc_3", scene3)},
        {201, plan(4, "sc_4", scene4)},   {260, plan(5, "sc_5", scene5)}, {335, plan(6, "sc_6", scene6)},
    };
}

} // namespace wt
