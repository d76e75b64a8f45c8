/*
 * Plays the song as nine scenes over one vocal. scenes() pairs each scene clip with a set-up and a
 * change tick; the runner calls the set-up when the scene comes up, in the rehearsal, in the song
 * and in a replay. A set-up lays the scene out, puts clips in their starting state and hands over
 * tables: taps start clips, and rules that watch the clips' frames start sounds and put things
 * back. The sound set and the lyric colours belong to the song, so they outlast a scene unless a
 * set-up changes them.
 */
#include "Ungeneralise/christmas/jingle/DocClassjingleBells.h"

#include "Ungeneralise/christmas/jingle/Shuttle.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;
constexpr double wideScreen = 2048; // px: the scene movers start nearer on a screen exactly this wide

const SceneLayout widthW{.width = 1};
constexpr std::string_view sceneClips[] = {"jingleSc1", "jingleSc2", "jingleSc3", "jingleSc4", "jingleSc5",
                                           "jingleSc6", "jingleSc7", "jingleSc8", "jingleSc9"};

/// The hint plays by itself and stays on its last frame.
void hint(SongScene& scene, int number) { scene.rules({{numbered("jingleSc", number) + "Arrow", lastFrame, {stop}}}); }

} // namespace

SceneRunner::Run DocClassjingleBells::scenes() {
    const auto plan = [this](int n, void (DocClassjingleBells::*setUp)(SongScene&)) {
        return ScenePlan{n, sceneClips[n - 1], [this, setUp](SongScene& scene) {
                             // The set lives as long as the song, so sounds of the scene before
                             // would play on into this one. The list is emptied too, which is why
                             // the set-up that follows has to hand in its own with soundSet().
                             _sound.muteAll();
                             (this->*setUp)(scene);
                         }};
    };
    const auto end = ScenePlan{9, sceneClips[8], [this](SongScene& scene) {
                                   _sound.muteAll();
                                   scene.layOut(widthW);
                                   // After the set-up, so that a rehearsal leaves no end view behind.
                                   scene.scope().after(0ms, [this] { jingleEndPoem(); });
                               }};
    // Eight change ticks serve nine scenes: changeTicks[0] brings the second and changeTicks[7]
    // the end scene. If the tick is already past several of them, the scenes still come in order,
    // one a frame.
    return {
        {0, plan(1, &DocClassjingleBells::jingleFrame1)},
        {changeTicks[0], plan(2, &DocClassjingleBells::jingleFrame2)},
        {changeTicks[1], plan(3, &DocClassjingleBells::jingleFrame3)},
        {changeTicks[2], plan(4, &DocClassjingleBells::jingleFrame4)},
        {changeTicks[3], plan(5, &DocClassjingleBells::jingleFrame5)},
        {changeTicks[4], plan(6, &DocClassjingleBells::jingleFrame6)},
        {changeTicks[5], plan(7, &DocClassjingleBells::jingleFrame7)},
        {changeTicks[6], plan(8, &DocClassjingleBells::jingleFrame8)},
        {changeTicks[7], end},
    };
}

void DocClassjingleBells::startSong() {
    _lyricsClass.add_lyrics(music(vocalName), lines());
    runner_.play(art_, scenes());
    showButtons();
}

void DocClassjingleBells::replay() {
    hideEndView();
    // Sets the tick back to 0. Without it the runner's clock would still give the tick at which
    // the last round ended, and the scenes would flick by one a frame.
    _lyricsClass.add_lyrics(music(vocalName), lines());
    runner_.play(art_, scenes());
}

void DocClassjingleBells::jingleEndPoem() {
    _sound.muteAll();
    // The vocal plays on to its end under the end view.
    _lyricsClass.removelyric();
    showEndView(CoverFit::Width);
}

void DocClassjingleBells::soundSet(const std::vector<std::string_view>& names) { _sound.set_Sound_Load(names); }

// Makes each clip of the row a switch. The names of the lit ones are kept in a set made by this
// call, so it starts empty on each visit, in step with the rewind. The clips of a row need
// different names.
void DocClassjingleBells::toggles(SongScene& scene, const Toggles& row) {
    const auto lit = std::make_shared<std::set<std::string>>();
    scene.prepare({rewind(row.clips)});
    scene.taps({{row.clips, {[this, lit, row](const Clip& house) {
                     const bool lighting = !lit->contains(house.name());
                     if (lighting) {
                         lit->insert(house.name());
                         // A house that plays on is caught on its last frame by the rule below;
                         // any other stands on frame 2 while lit.
                         row.playsOn ? house.play() : house.gotoAndStop(2);
                     } else {
                         lit->erase(house.name());
                         house.gotoAndStop(1);
                     }
                     if (lighting || !row.silentOff) _sound._clipPlayonTap_Sound(house, row.lightSound);
                     // Asking for a sound switches the house's input off until that sound ends. It
                     // is switched on again at once, so that a light can be put out while its
                     // sound still plays.
                     house.setInput(true);
                 }}}});
    if (row.playsOn) scene.rules({{row.clips, lastFrame, {stop}}});
}

// By the fire of the village: a sleigh of children, Santa and a snowman, houses that light up, and the moon.
void DocClassjingleBells::jingleFrame1(SongScene& scene) {
    const Clip sc1 = scene.clip();
    scene.layOut(widthW);
    sc1.gotoAndPlay(2);
    // The colours stay until they are set again, so they carry into the scenes that follow.
    _lyricsClass.swapColors(true);
    constexpr ClipNames trees = "jingleSc1Tree1 jingleSc1Tree2 jingleSc1Tree3 jingleSc1Tree4 jingleSc1Tree5 "
                                "jingleSc1Tree6";
    constexpr ClipNames riders = "jingleSc1Girl1 jingleSc1Girl2 jingleSc1Boy1 jingleSc1Boy2";
    hint(scene, 1);
    // Santa and the snowman take turns: a tap on jingleSc1IcemanTrance hides Santa and his cover,
    // and the snowman's last frame brings both back. The scene therefore has to open with Santa
    // shown and the snowman hidden.
    scene.prepare(
        {rewind("jingleSc1Santa jingleSc1Iceman jingleSc1horse"), show("jingleSc1Santa"), hide("jingleSc1Iceman")});
    scene.restOnFirstFrame(trees);
    scene.restOnFirstFrame(riders);
    scene.restOnFirstFrame("jingleSc1Moon jingleSc1Santa");
    toggles(scene, {"jingleSc1House1 jingleSc1House2", 6});
    // The horse's tap also stops the scene's own timeline, and the horse's last frame sets it
    // going again.
    scene.taps({
        {"jingleSc1SantaTrance", {play("jingleSc1Santa")}},
        {"jingleSc1IcemanTrance",
         {hide("jingleSc1SantaTrance jingleSc1Santa"), show("jingleSc1Iceman"), play("jingleSc1Iceman")}},
        {"jingleSc1horse", {[sc1] { sc1.stop(); }, play}},
        {trees, {play}},
        {riders, {play}},
        {"jingleSc1Moon", {play}},
    });
    // Sounds hang on a frame and not on the tap, so they start with the movement: a clip played
    // from frame 1 comes to frame 2 at once, while jingleSc1Girl2 has her sound later, on frame
    // 19.
    scene.rules({
        {"jingleSc1Santa", 2, {sound(10)}},
        {"jingleSc1Iceman", 2, {sound(9)}},
        {"jingleSc1horse", 2, {sound(4)}},
        {trees, 2, {sound(1)}},
        {"jingleSc1Girl1", 2, {sound(5)}},
        {"jingleSc1Girl2", 19, {sound(5)}},
        {"jingleSc1Boy1", 2, {sound(3)}},
        {"jingleSc1Boy2", 2, {sound(8)}},
        {"jingleSc1Moon", 2, {sound(7)}},
        {"jingleSc1Iceman", lastFrame, {rewind, hide, show("jingleSc1Santa jingleSc1SantaTrance")}},
        {"jingleSc1horse", lastFrame, {[sc1] { sc1.play(); }, rewind}},
    });
    scene.eachFrame([sc1] {
        if (sc1.onLastFrame()) sc1.gotoAndPlay(2);
    });
    // A number in a rule is a place in this list, counted from 1: sound(10) is the last name here.
    // It is looked up when the rule acts, so the list may come last, but a name put in or taken
    // out shifts those behind it.
    soundSet({"tree_melting", "sc1_bell_tap", "sc1_green_boy_tap", "sc1_horse_tap", "sc1_left_pink_girl_clap",
              "sc1_lights_on_off", "sc1_moon_tap", "sc1_purple_boy_whistle", "sc1_snowman_nose_fall",
              "sc8_santa_laughing_sleigh"});
}

// Santa's sleigh arrives among balloons, bells, a dog and a flute.
void DocClassjingleBells::jingleFrame2(SongScene& scene) {
    scene.layOut(widthW);
    constexpr ClipNames bells = "jingleSc2Bell1 jingleSc2Bell2 jingleSc2Bell3 jingleSc2Bell4";
    constexpr ClipNames balloons = "jingleSc2Ballon jingleSc2Ballon2";
    hint(scene, 2);
    scene.prepare({hide("jingleSc2Sleigh1")});
    scene.restOnFirstFrame(
        "jingleSc2BoyFlute jingleSc2Horse jingleSc2Girl jingleSc2Dog jingleSc2Moon jingleSc2ChrismasTree");
    scene.restOnFirstFrame(balloons);
    scene.restOnFirstFrame(bells);
    scene.taps({
        {"jingleSc2BoyFlute jingleSc2Dog jingleSc2Moon jingleSc2ChrismasTree", {play}},
        {balloons, {play}},
        {bells, {play}},
        {"jingleSc2HorseCover", {play("jingleSc2Horse")}},
        {"jingleSc2GirlCover", {play("jingleSc2Girl")}},
        {"jingleSc2SantaCover", {hide("jingleSc2Sleigh1"), show("jingleSc2Sleigh"), play("jingleSc2Sleigh")}},
    });
    // On frame 35 jingleSc2Sleigh halts and gives way to jingleSc2Sleigh1. A tap on the cover
    // swaps them back and plays it on from there, so the sound on frame 37 follows the tap. The
    // balloons and the tree pass true and take taps again while their sound still plays.
    scene.rules({
        {"jingleSc2BoyFlute", 2, {sound(3)}},
        {"jingleSc2Horse", 2, {sound(8)}},
        {"jingleSc2Girl", 2, {sound(4)}},
        {"jingleSc2Sleigh", 37, {sound(8)}},
        {balloons, 2, {sound(1, true)}},
        {bells, 2, {sound(2)}},
        {"jingleSc2Dog", 12, {sound(6)}},
        {"jingleSc2Moon", 2, {sound(7)}},
        {"jingleSc2ChrismasTree", 2, {sound(5, true)}},
        {"jingleSc2Sleigh", 35, {stop, hide, show("jingleSc2Sleigh1")}},
    });
    soundSet({"sc2_balloon_tap_burst", "sc2_bell_tap", "sc2_boy_instrument_tap", "sc2_girl_tap_laugh",
              "sc8_christmas_tree_tap", "sc2_dog_bark", "sc2_santa_whip", "sc1_moon_tap", "sc1_horse_tap"});
}

// Two sleighs race across, again and again.
void DocClassjingleBells::jingleFrame3(SongScene& scene) {
    scene.layOut(widthW);
    _lyricsClass.swapColors(true);
    constexpr ClipNames trees = "jingleSc3Tree1 jingleSc3Tree2 jingleSc3Tree3";
    constexpr ClipNames riders = "jingleSc3GirlThrowHat jingleSc3dog";
    hint(scene, 3);
    toggles(scene, {"jingleSc3House1 jingleSc3House2", 5});
    scene.prepare({rewind("jingleSc3Sleigh1 jingleSc3Sleigh2 jingleSc3BoyLaugh"), hide("jingleSc3Sleigh2"),
                   show("jingleSc3Sleigh1")});
    scene.restOnFirstFrame(trees);
    scene.restOnFirstFrame(riders);
    scene.restOnFirstFrame("jingleSc3Moon");

    const Clip running = scene.figure("jingleSc3Sleigh1"), falling = scene.figure("jingleSc3Sleigh2");
    const double W = scene.scope().W(), runningWidth = running.width(), fallingWidth = falling.width();
    const bool exactly2048 = W == wideScreen;
    // With W 1024 and a sleigh 300 wide the run goes from 1324 to -300. At W 2048 both start at
    // 2048 - 300 + 50 = 1798, worked out from the first sleigh's width.
    const std::array sleighs = {
        Shuttle::start(
            scene.scope(), running,
            {.from = exactly2048 ? W - runningWidth + 50 : W + runningWidth, .to = -runningWidth, .time = 10s}),
        Shuttle::start(
            scene.scope(), falling,
            {.from = exactly2048 ? W - runningWidth + 50 : W + fallingWidth, .to = -fallingWidth, .time = 10s}),
    };
    // Both are held and released together, seen or not; were only one held, the other would have
    // moved on by the time the two change places.
    const Deed halt = [sleighs] {
        for (const auto& sleigh : sleighs) sleigh->stop();
    };
    const Deed goOn = [sleighs] {
        for (const auto& sleigh : sleighs) sleigh->resume();
    };
    scene.taps({
        {trees, {play}},
        {riders, {play}},
        {"jingleSc3Moon", {play}},
        {"jingleSc3HorseRun", {halt, hide("jingleSc3Sleigh1"), show("jingleSc3Sleigh2"), play("jingleSc3Sleigh2")}},
        {"jingleSc3BoyLaugh", {halt, play, play("jingleSc3Sleigh1")}},
    });
    // The two last-frame rows undo the taps: each rewinds what the tap set playing and lets the
    // sleighs go on. Without its row, a tap would leave them halted.
    scene.rules({
        {trees, 2, {sound(1, true)}},
        {"jingleSc3Sleigh2", 2, {sound(4)}},
        {"jingleSc3BoyLaugh", 13, {sound(7)}},
        {"jingleSc3GirlThrowHat", 2, {sound(3)}},
        {"jingleSc3dog", 2, {sound(2)}},
        {"jingleSc3Moon", 2, {sound(8)}},
        {"jingleSc3Sleigh2", lastFrame, {rewind, goOn, show("jingleSc3Sleigh1"), hide}},
        {"jingleSc3BoyLaugh", lastFrame, {rewind("jingleSc3Sleigh1"), rewind, goOn}},
    });
    soundSet({"Tree_Shake", "sc3_dog_barking", "sc3_girl_tap_throw", "sc3_horse_tap_fall", "sc3_lights_on_off", "smoke",
              "sc7_boy_snow_throw_laugh", "sc1_moon_tap"});
}

// A skating boy, a sleigh that runs to and fro, and two teddies that circle.
void DocClassjingleBells::jingleFrame4(SongScene& scene) {
    // Centred, which fits the paths below: they count x from the middle, with the edges at -W / 2
    // and W / 2.
    scene.layOut({.width = 1, .fromCentre = Point{}, .cover = 1});
    constexpr ClipNames riders = "jingleSc4Dog jingleSc4Cat";
    constexpr ClipNames teddies = "jingleSc4Teddy1 jingleSc4Teddy2";
    hint(scene, 4);
    toggles(scene, {"jingleSc4Home1 jingleSc4Home2 jingleSc4Home3", 3});
    scene.prepare({rewind("jingleSc4Boy jingleSc4HorseRun jingleSc4Teddy1 jingleSc4Teddy2"), hide("jingleSc4Girl")});
    scene.restOnFirstFrame("jingleSc4SnowMan jingleSc4Santa jingleSc4Tree");
    scene.restOnFirstFrame(riders);

    const Clip boy = scene.figure("jingleSc4Boy"), sleigh = scene.figure("jingleSc4Sleigh");
    const double W = scene.scope().W(), boyWidth = boy.width(), sleighWidth = sleigh.width();
    // How far past each edge the sleigh goes, besides 20 more. A sleigh 200 wide at W 1024 runs
    // between -632 and 632; at W 2048 the overhang is 50 and the ends are -1094 and 1094.
    const double overhang = W == wideScreen ? sleighWidth / 4 : sleighWidth / 2;
    // The handle is kept because a tap stops the skater and his last frame lets him go on. No deed
    // halts the sleigh below, so its handle is dropped.
    const auto skater = Shuttle::start(
        scene.scope(), boy,
        {.from = scene.figure("jingleSc4Line").x(), .to = -W / 2 + boyWidth, .time = 12s, .turns = true});
    Shuttle::start(scene.scope(), sleigh,
                   {.from = -W / 2 - overhang - 20, .to = W / 2 + overhang + 20, .time = 12s, .turns = true});
    // The clips line1 to line4 and lineT1 to lineT4 mark each teddy's path, in that order. Looking
    // them up through figure() makes the rehearsal fail when one is missing.
    for (const auto& [teddy, markers] : {std::pair{"jingleSc4Teddy1", "line"}, {"jingleSc4Teddy2", "lineT"}}) {
        std::vector<Clip> path;
        for (int n = 1; n <= 4; ++n) path.push_back(scene.figure(numbered(markers, n)));
        circle(scene.scope(), scene.figure(teddy), path, 8s);
    }
    // A tap on either teddy plays both. The rules then watch only jingleSc4Teddy1, so that one
    // play asks for one sound, and its last frame rewinds the two together.
    scene.taps({
        {"jingleSc4Boy", {[skater] { skater->stop(); }, play}},
        {"jingleSc4SnowMan jingleSc4Santa jingleSc4Tree", {play}},
        {riders, {play}},
        {teddies, {play(teddies)}},
    });
    scene.rules({
        {"jingleSc4Boy", 2, {sound(2)}},
        {"jingleSc4SnowMan", 2, {sound(6)}},
        {"jingleSc4Santa", 2, {sound(7)}},
        {riders, 2, {sound(5)}},
        {"jingleSc4Teddy1", 2, {sound(1)}},
        {"jingleSc4Tree", 2, {sound(4, true)}},
        {"jingleSc4Boy", lastFrame, {[skater] { skater->resume(); }, rewind}},
        {"jingleSc4Teddy1", lastFrame, {rewind(teddies)}},
    });
    soundSet({"sc4_bear_tap_jump", "sc4_boy_tap_fall", "sc4_lightoff", "sc8_christmas_tree_tap",
              "sc4_characters_in_sleigh", "sc4_snowman_laughing", "sc4_santa_guitar"});
}

// The band.
void DocClassjingleBells::jingleFrame5(SongScene& scene) {
    scene.layOut(widthW);
    // Done before the tables, which look their names up as they are given: another frame may hold
    // other children.
    scene.clip().gotoAndStop(2);
    constexpr ClipNames trees = "jingleSc5Tree1 jingleSc5Tree2 jingleSc5Tree3 jingleSc5Tree4";
    constexpr std::pair<ClipNames, int> players[] = {
        {"jingleSc5Piggy", 5},     {"jingleSc5BanjoBoy", 3},  {"jingleSc5DanceBoy", 8}, {"jingleSc5Santa", 7},
        {"jingleSc5DanceGirl", 1}, {"jingleSc5GuitarBoy", 4}, {"jingleSc5DrumDog", 2},
    };
    hint(scene, 5);
    scene.restOnFirstFrame(trees);
    for (const auto& [player, k] : players) {
        scene.restOnFirstFrame(player);
        scene.taps({{player, {play}}});
    }
    scene.taps({{trees, {play}}});
    // The number is the player's place in the list below: jingleSc5Piggy has 5, which is
    // sc5_pig_trumphet.
    for (const auto& [player, k] : players) scene.rules({{player, 2, {sound(k)}}});
    scene.rules({{trees, 2, {sound(6, true)}}});
    soundSet({"sc5_girl_laughing", "sc5_dog_drum", "sc5_boy_tap_banjo", "sc5_boy_guitar", "sc5_pig_trumphet",
              "Tree_Shake", "sc6_santa_laugh", "sc5_boy_dance_laugh"});
}

// Reindeer, a snowman, Santa's balloon and two houses.
void DocClassjingleBells::jingleFrame6(SongScene& scene) {
    scene.layOut(widthW);
    scene.clip().gotoAndStop(2);
    // Each dancer with the frame on which its sound starts, then the sound's number:
    // jingleSc6Reindeer2 starts sound 8 on frame 12.
    constexpr std::pair<ClipNames, std::pair<int, int>> dancers[] = {
        {"jingleSc6Iceman", {2, 5}},    {"jingleSc6Reindeer1", {2, 1}}, {"jingleSc6Reindeer2", {12, 8}},
        {"jingleSc6Reindeer3", {2, 2}}, {"jingleSc6Reindeer4", {2, 3}},
    };
    constexpr ClipNames colour = "jingleSc6SantaBallon/jingleSc6SantaBallon2/ballonColor";
    hint(scene, 6);
    toggles(scene, {"jingleSc6Home1 jingleSc6Home2", 4, true});
    scene.prepare({rewind(colour)});
    for (const auto& [dancer, at] : dancers) {
        scene.restOnFirstFrame(dancer);
        scene.taps({{dancer, {play}}});
    }
    // Both deeds aim at the colour clip and not at the balloon. So it is the colour clip that
    // loses its input while the sound plays, and the balloon keeps answering taps.
    scene.taps({{"jingleSc6SantaBallon", {sound(7)(colour), play(colour)}}});
    for (const auto& [dancer, at] : dancers) scene.rules({{dancer, at.first, {sound(at.second)}}});
    // Resting frames three apart, so that a tap moves the colour on by one: from 1 to 4, from 4 to
    // 7. Frame 1 is among them to hold the clip when it comes round again.
    for (const int shade : {1, 4, 7, 10, 13}) scene.rules({{colour, shade, {stop}}});
    soundSet({"sc6_first_left_reindeer", "sc6_right_second_reindeer", "sc6_right_first_reindeer", "sc6_lights_on_off",
              "sc6_snowman_laugh", "sc6_santa_laugh", "airballoon_tap", "sc6_reindeer_dance"});
}

// Snowballs, a spaceship, Santa gliding by, and three houses.
void DocClassjingleBells::jingleFrame7(SongScene& scene) {
    scene.layOut(widthW);
    scene.clip().gotoAndStop(2);
    _lyricsClass.swapColors(true);
    constexpr ClipNames lights = "jingleSc7SpaceShip/jingleSc7SpaceShip1/jingleSc7Lights";
    hint(scene, 7);
    toggles(scene, {"jingleSc7Home1 jingleSc7Home2 jingleSc7Home3", 5, false, true});
    scene.prepare({rewind("jingleSc7BoyThrow jingleSc7GirlThrow"), rewind(lights), show("jingleSc7BoyThrow"),
                   hide("jingleSc7GirlThrow")});
    scene.restOnFirstFrame("jingleSc7Santa jingleSc7Boy1 jingleSc7Tree1");
    // Each throw hides the other's cover, so that the two cannot be started together; the
    // last-frame rules below show it again.
    scene.taps({
        {"jingleSc7Santa jingleSc7Boy1 jingleSc7Tree1", {play}},
        {"jingleSc7SpaceShip", {sound(3)(lights), play(lights)}},
        {"jingleSc7BoyCover", {hide("jingleSc7GirlCover"), play("jingleSc7BoyThrow")}},
        {"jingleSc7GirlCover",
         {hide("jingleSc7BoyCover jingleSc7BoyThrow"), show("jingleSc7GirlThrow"), play("jingleSc7GirlThrow")}},
    });
    scene.rules({
        {"jingleSc7Santa", 10, {sound(6)}},
        {"jingleSc7Boy1", 2, {sound(4)}},
        {"jingleSc7BoyThrow", 2, {sound(2)}},
        {"jingleSc7GirlThrow", 2, {sound(1)}},
        {"jingleSc7Tree1", 2, {sound(7, true)}},
    });
    // Five frames to a pattern: one tap plays the lights from 1 to 6, the next from 6 to 11.
    for (const int pattern : {1, 6, 11, 16, 21, 26}) scene.rules({{lights, pattern, {stop}}});
    scene.rules({
        {"jingleSc7BoyThrow", lastFrame, {show("jingleSc7GirlCover"), rewind}},
        {"jingleSc7GirlThrow", lastFrame, {show("jingleSc7BoyThrow jingleSc7BoyCover"), hide, rewind}},
    });
    soundSet({"sc7_girl_snow_throw_laugh", "sc7_boy_snow_throw_laugh", "sc7_alien", "sc7_boy_tap", "sc1_lights_on_off",
              "sc7_santa_gliding_laugh", "Tree_Shake"});
}

// Animals by the Christmas tree, a fox on a ladder, a dancing lamp, and Santa's sleigh.
void DocClassjingleBells::jingleFrame8(SongScene& scene) {
    scene.layOut(widthW);
    constexpr std::pair<ClipNames, int> animals[] = {
        {"jingleSc8Hippo", 7},    {"jingleScSquirrel", 1}, {"jingleSc8Tiger", 5},
        {"jingleSc8Elephant", 6}, {"jingleSc8Tree2", 10},  {"jingleSc8Tree1", 2},
    };
    constexpr ClipNames fox = "jingleSc8Fox", trees = "jingleSc8Tree1 jingleSc8Tree2";
    hint(scene, 8);
    toggles(scene, {"jingleSc8Home", 4, true});
    // The fox is kept out of restOnFirstFrame(), which would send it back to frame 1 as soon as it
    // reached the top.
    scene.prepare({rewind(fox)});
    scene.restOnFirstFrame("jingleSc8lamp");
    for (const auto& [animal, k] : animals) {
        scene.restOnFirstFrame(animal);
        scene.taps({{animal, {play}}});
    }
    // True from the fox's last frame until it is back on frame 1. It decides what a tap does and
    // on which of two frames the fox sounds.
    const auto up = std::make_shared<bool>(false);
    scene.taps({
        {"jingleSc8lamp", {play}},
        {"jingleSc8SantaHorse", {play}},
        {fox, {[&scene, up](const Clip& climber) {
             if (!*up) return climber.play();
             // Down a frame at a time, and once only however often it is tapped.
             scene.playBackwards(climber, 1, [up] { *up = false; });
         }}},
    });
    // Clips named in the trees string take taps again while their sound plays: jingleSc8Tree1
    // gives true, jingleSc8Hippo false. It is a plain text search, so a part of a tree's name
    // would count too.
    for (const auto& [animal, k] : animals)
        scene.rules({{animal, 2, {sound(k, std::string_view(trees).find(animal) != std::string_view::npos)}}});
    // The fox passes frames 2 and 20 both ways but sounds once each way: on 2 while it climbs, on
    // 20 while it comes down, with the flag keeping the other frame silent. jingleSc8SantaHorse
    // stops on 27, so a tap carries it on to 28 and its sound.
    scene.rules({
        {fox, 2, {[this, up](const Clip& climber) {
             if (!*up) _sound._clipPlayonTap_Sound(climber, 8);
         }}},
        {fox, 20, {[this, up](const Clip& climber) {
             if (*up) _sound._clipPlayonTap_Sound(climber, 8);
         }}},
        {"jingleSc8lamp", 8, {sound(11)}},
        {"jingleSc8lamp", 19, {sound(11)}},
        {"jingleSc8Home", 2, {sound(5)}},
        {"jingleSc8SantaHorse", 28, {sound(9)}},
        {fox, lastFrame, {[up](const Clip& climber) {
             climber.stop();
             *up = true;
         }}},
        {"jingleSc8SantaHorse", 27, {stop}},
    });
    soundSet({"sc8_squirrel_licking", "sc8_christmas_tree_tap", "sc8_horse_tap", "sc8_light_on_off", "sc8_tiger_bell",
              "sc8_elephant", "sc8_hippo", "sc8_fox", "sc8_santa_laughing_sleigh", "Tree_Shake", "dummy_Sound"});
}

} // namespace wt
