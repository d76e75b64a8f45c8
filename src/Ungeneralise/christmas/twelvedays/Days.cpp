/*
 * Gives twelve scenes their behaviour: what a tap does, what happens on a given frame, and what
 * moves. armDay picks a day's function from a table, and that function prepares the clips and
 * registers taps, frame rules and movers with the SongScene, which then drive the scene as taps
 * and frames come in. resetDay is the lighter path for a scene shown again: it registers nothing,
 * and runs deeds before and after the caller's placing. Clips are found by space-separated names,
 * which must match the art. Days count from 1 and the tables from 0, hence the day - 1 at each
 * lookup.
 */
#include "Ungeneralise/christmas/twelvedays/Days.h"

#include "platform/core/Strings.h"

namespace wt::twelvedays {
namespace {

using namespace deeds;
constexpr int lastFrame = SongScene::lastFrame;
/// Where the play-backs leave a hint: it has done its pointing by then.
constexpr int hintDone = 61;

// With H = 768 and a root 568 high, atBottom(2) gives y = 200 on the tablet and 200 / 2 = 100
// elsewhere.
constexpr Placing atBottom(double share) { return {{1}, {share}}; }
// The same root under atTop(5) sits at y = 0 on the tablet and at 200 / 5 = 40 elsewhere. A share
// of 0 means the top and is not divided by, so atTop(0) is the top for both.
constexpr Placing atTop(double share) { return {{0}, {share}}; }

const Deed transparent = [](const Clip& clip) { clip.setAlpha(0); };

/// Every sound frame of a clip that asks for sound `k`.
struct SoundFrames {
    ClipNames clips;
    std::vector<int> frames;
    int k;
};
// Turns each row into one rule per frame: santa1 and santa10 with {4, 13} get sound 1 on frame 4
// and again on frame 13. The sound hangs on the frame and not on the tap, so it comes when the
// animation gets there.
void soundFrames(SongScene& scene, const SoundDeed& sound, const std::vector<SoundFrames>& rows) {
    std::vector<SongScene::Rule> rules;
    for (const SoundFrames& row : rows)
        for (const int frame : row.frames) rules.push_back({row.clips, frame, {sound(row.k)}});
    scene.rules(rules);
}

/// Figures that rest on frame 1 and play once through for each tap.
void playOnce(SongScene& scene, ClipNames clips) {
    scene.taps({{clips, {play}}});
    // The way back to rest. Nothing here sets the starting frame, so callers stop or rewind the
    // clips in their prepare step first.
    scene.rules({{clips, lastFrame, {rewind}}});
}

// The arrow is not started here; the rule just keeps it from running on past its last frame.
void hint(SongScene& scene, ClipNames arrow) { scene.rules({{arrow, lastFrame, {stop}}}); }

/// Moves left each frame, and comes back in from the right once it has gone.
void drift(SongScene& scene, ClipNames clips, double step, std::function<double(const Clip&)> comeBackAt) {
    scene.movers({{clips, {-step, 0}}});
    // The frame closures outlive this call, so each holds its own copy of the clip and of
    // comeBackAt.
    for (const Clip& cloud : scene.figures(clips))
        scene.eachFrame([cloud, comeBackAt] {
            // A cloud 200 wide that moves 3 a frame from x = 0 is put back when it reaches -201,
            // the first x below -200.
            if (cloud.x() < -cloud.width()) cloud.setX(comeBackAt(cloud));
        });
}

void partridge(SongScene& scene, const SoundDeed& sound, Point) {
    scene.prepare({rewind("Partridge"), stop("PearLeaves Pears")});
    playOnce(scene, "Partridge PearLeaves Pears");
    soundFrames(scene, sound, {{"Partridge", {2}, 1}, {"Pears", {2}, 2}});
    hint(scene, "tdocsc1Arrow");
}

void doves(SongScene& scene, const SoundDeed& sound, Point) {
    scene.prepare({stop("doc_sun loveBirds")});
    // The birds' tap also starts loveCloud, which has no tap of its own; the last-frame rule below
    // takes it back together with the other two.
    scene.taps({{"doc_sun", {play}}, {"loveBirds", {play, play("loveCloud")}}});
    soundFrames(scene, sound, {{"doc_sun", {7}, 2}, {"loveBirds", {30}, 1}});
    scene.rules({{"doc_sun loveBirds loveCloud", lastFrame, {rewind}}});
    hint(scene, "tdocSc2Arrow");
}

void hens(SongScene& scene, const SoundDeed& sound, Point) {
    constexpr double jumpHeight = 130;
    constexpr Millis jumpTime = 600ms;
    const Deed jump = [](SongScene& scene, const Clip& hen) {
        // A hen away from frame 1 is still in its animation. Letting a tap through then could take
        // a height in mid-jump for the resting height y.
        if (hen.frame() != 1) return;
        hen.play();
        Scope& day = scene.scope();
        const double y = hen.y();
        // Up 130 in 600 ms and down again in another 600 ms, 1.2 seconds in all. The way down
        // needs the saved y, because the first tween has changed the hen's own y by the time it
        // ends.
        day.tween(hen, {.y = y - jumpHeight, .duration = jumpTime, .onEnd = [&day, hen, y] {
                            day.tween(hen, {.y = y, .duration = jumpTime});
                        }});
    };
    scene.prepare({stop("leftHen middleHen rightHen scene3Hay")});
    // The hay sounds at the tap itself, while the hens sound from their frame 2, so scene3Hay has
    // no row in the sound frames.
    scene.taps({{"leftHen middleHen", {play}}, {"rightHen", {jump}}, {"scene3Hay", {play, sound(2)}}});
    scene.rules({{"leftHen middleHen rightHen scene3Hay", lastFrame, {rewind}}});
    soundFrames(scene, sound, {{"leftHen", {2}, 3}, {"middleHen", {2}, 1}, {"rightHen", {2}, 4}});
    hint(scene, "tdocSc3Arrow");
}

void callingBirds(SongScene& scene, const SoundDeed& sound, Point) {
    constexpr ClipNames birds = "scene4Hen1 scene4Hen2 scene4Hen3 scene4Hen4";
    // Frame 1 means off and any other frame means on. The sound goes with turning on; a tap that
    // turns the fountain off returns before it.
    const Deed turnOnOrOff = [splash = sound(5)](SongScene& scene, const Clip& fountain) {
        if (fountain.frame() != 1) return fountain.gotoAndStop(1);
        fountain.gotoAndPlay(2);
        splash.act(scene, fountain);
    };
    scene.prepare({stop(birds)});
    playOnce(scene, birds);
    scene.taps({{"fountain", {turnOnOrOff}}});
    soundFrames(scene, sound,
                {{"scene4Hen1", {25}, 1}, {"scene4Hen2", {10}, 3}, {"scene4Hen3", {8}, 2}, {"scene4Hen4", {2}, 4}});
    // Loops from frame 2 and not from 1, since passing through frame 1 would make a running
    // fountain look turned off to a tap.
    scene.rules({{"fountain", lastFrame, {playFrom(2)}}});
    hint(scene, "tdocSc4Arrow");
}

void goldRings(SongScene& scene, const SoundDeed& sound, Point screen) {
    constexpr ClipNames rings = "ring1 ring2 ring3 ring4 ring5";
    // Resting heights matched to the rings by index, so the order here has to follow the order of
    // the names in rings.
    constexpr std::array resting = {222.0, 277.0, 228.0, 456.0, 448.0};
    constexpr double fall = 70;
    // The two phases of a fall: armed from the tap until the landing, and ringsFromTop from the
    // jump above the scene until the landing.
    struct Fall {
        bool armed = false;
        bool ringsFromTop = false;
    };
    // Shared by the tap's deed and the frame closure, both of which live on after this function
    // returns.
    const auto state = std::make_shared<Fall>();
    const Deed fallRings = [state] { state->armed = true; };
    scene.prepare({transparent("ringsTap"), stop("leftBear rightBear")});
    playOnce(scene, "leftBear rightBear");
    scene.taps({{"ringsTap", {stop(rings), fallRings}}});
    soundFrames(scene, sound, {{"leftBear", {2}, 3}, {"rightBear", {11}, 2}});
    hint(scene, "tdocSc5Arrow");

    const double W = screen.x, H = screen.y;
    for (const auto& [clouds, step] : {std::pair{"topCloud", 2.0}, {"middleCloud", 3.0}, {"bottomCloud", 4.5}})
        drift(scene, clouds, step, [W](const Clip& cloud) { return W + cloud.width(); });

    // The rings fall out of the scene, and come back in from above to land together on their places.
    const std::vector<Clip> ring = scene.figures(rings);
    // With H = 768, ring1 starts at 222 and falls 70 a frame. On the 15th frame it is at 1272,
    // past 1.6 * 768 = 1228.8, and goes to 222 - 384 = -162. Six frames later it is at 258, past
    // 222, so it is set to 222 and played.
    scene.eachFrame([state, ring, resting, H, ding = sound(1).act, &scene] {
        if (!state->armed) return;
        ding(scene, ring[0]);
        for (const Clip& each : ring) each.moveBy({0, fall});
        // The first ring decides for all of them. Each restarts the same distance, 0.5 * H, above
        // its own place, which is what makes them land together despite their different heights.
        if (ring[0].y() > 1.6 * H) {
            state->ringsFromTop = true;
            for (std::size_t i = 0; i < ring.size(); ++i) ring[i].setY(resting[i] - 0.5 * H);
        }
        // On the way out the rings are already below their places. Without this check the loop
        // would put them back on the very first frame.
        if (!state->ringsFromTop) return;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            if (ring[i].y() <= resting[i]) continue;
            ring[i].setY(resting[i]);
            ring[i].play();
            // Ends the fall and makes ready for the next tap. The loop does not look at the state
            // again, so the remaining rings still land in this same frame.
            if (i == 0) *state = {};
        }
    });
}

void geese(SongScene& scene, const SoundDeed& sound, Point) {
    constexpr ClipNames all = "geeseWithDrink geeseBook1 geeseBook2 geeseResting geeseIceCream geeseFan";
    scene.prepare({stop(all)});
    playOnce(scene, all);
    soundFrames(scene, sound,
                {{"geeseWithDrink", {36}, 4}, {"geeseBook1", {2}, 1}, {"geeseResting", {2}, 2}, {"geeseFan", {2}, 3}});
    hint(scene, "tdocSc6Arrow");
}

void swans(SongScene& scene, const SoundDeed& sound, Point screen) {
    constexpr ClipNames playingOnce =
        "TDOC_SwanOnTube_Sc7 TDOC_SwanOxygenPipe_Sc7 TDOC_BallShortsHat_Sc7 scene6Swan7 scene7Swan3";
    // Back to its first frame one frame at a time, and only then ready for the next tap.
    const Deed rewind = [](SongScene& scene, const Clip& swan) {
        // Arming waits for the callback, so a tap during the way back does nothing. The backward
        // run ends at frame 2, and the callback makes the last step to 1.
        scene.playBackwards(swan, 2, [&scene, swan] {
            scene.setArmed(swan, true);
            swan.gotoAndStop(1);
        });
    };
    // The clapping and umbrella swans are left out on purpose of the rules below: they are not
    // held on a frame but loop through an idle part.
    scene.prepare({stop("TDOC_SwanOnWater_Sc7"), stop(playingOnce)});
    scene.taps({
        {"TDOC_SwanOnWater_Sc7", {play, disarm, sound(4)}},
        {"TDOC_SwanOnTube_Sc7 scene6Swan7", {play, sound(4)}},
        {"TDOC_SwanOxygenPipe_Sc7", {play, sound(2)}},
        {"TDOC_SwanClapping_Sc7", {playFrom(63), disarm}},
        {"TDOC_SwanUmbrella_Sc7", {playFrom(36), disarm}},
        {"TDOC_BallShortsHat_Sc7", {play, sound(1)}},
        {"scene7Swan3", {play, sound(3)}},
    });
    // The clapping swan idles on frames 1 to 62 and the umbrella swan on 1 to 35. A tap jumps just
    // past that part, to 63 or 36, so the restart rule is not met, and disarms the swan until it
    // next shows frame 1. The name rewind means the local deed here, so the shared one needs its
    // deeds:: prefix.
    scene.rules({
        {playingOnce, lastFrame, {deeds::rewind}},
        {"TDOC_SwanOnWater_Sc7", lastFrame, {stop, rewind}},
        {"TDOC_SwanClapping_Sc7", 62, {restart}},
        {"TDOC_SwanUmbrella_Sc7", 35, {restart}},
        {"TDOC_SwanClapping_Sc7 TDOC_SwanUmbrella_Sc7", 1, {arm}},
    });
    hint(scene, "tdocSc7Arrow");
    drift(scene, "TDOC_Clouds_Sc7", 3, [W = screen.x](const Clip&) { return W; });
}

void maids(SongScene& scene, const SoundDeed& sound, Point) {
    // A clip in two parts: an idle loop from frame 1 to idleEnd, and a tapped part from idleEnd +
    // 1 to the last frame.
    struct Idler {
        ClipNames clip;
        int idleEnd;
        int k; ///< 0 for none
    };
    constexpr Idler idlers[] = {
        {"TDOC_girlglassmilkleft_Sc8", 54, 0},  {"TDOC_girlglassmilkright_Sc8", 54, 0},
        {"TDOC_girlbucketmilkleft_Sc8", 49, 2}, {"TDOC_girlbucketmilkright_Sc8", 53, 2},
        {"TDOC_girlwavingleft_Sc8", 21, 3},     {"TDOC_girlwavingright_Sc8", 21, 3},
        {"TDOC_girlthumbsup_Sc8", 24, 4},       {"TDOC_girlbucketonhead_Sc8", 39, 2},
        {"TDOC_cowright_Sc8", 64, 1},
    };
    for (const Idler& idler : idlers) {
        // TDOC_girlwavingleft_Sc8 loops over frames 1 to 21; a tap sends her to 22 with sound 3.
        // Disarming keeps a second tap from throwing her back to 22 before the last frame restarts
        // the loop and arms her again.
        Deeds tap = {playFrom(idler.idleEnd + 1), disarm};
        if (idler.k > 0) tap.push_back(sound(idler.k));
        scene.prepare({restart(idler.clip)});
        scene.taps({{idler.clip, tap}});
        scene.rules({{idler.clip, lastFrame, {restart, arm}}, {idler.clip, idler.idleEnd, {restart}}});
    }
    hint(scene, "tdocSc8Arrow");
}

void ladies(SongScene& scene, const SoundDeed& sound, Point) {
    // False matches ninegirls resting on frame 1. Taps then alternate between frames 2 and 1, so
    // the flag and the rewind in prepare have to agree.
    const auto clicked = std::make_shared<bool>(false);
    const Deed dance = [clicked, girls = scene.figure("ninegirls")] {
        girls.gotoAndStop(*clicked ? 1 : 2);
        *clicked = !*clicked;
    };
    scene.prepare({transparent("girlsTap"), rewind("ninegirls")});
    scene.taps({{"girlsTap", {sound(1), dance}}});
}

void lords(SongScene& scene, const SoundDeed& sound, Point) {
    scene.prepare({transparent("mensTap"), rewind("tenmen")});
    scene.taps({{"mensTap", {play("tenmen")}}});
    // The sound waits for frame 2 of tenmen but is played for mensTap, the clip that takes the
    // tap.
    scene.rules({{"tenmen", lastFrame, {rewind}}, {"tenmen", 2, {sound(1)("mensTap")}}});
}

// Both ends count: numbered("monkey", 1, 3) gives "monkey1 monkey2 monkey3". With from above to,
// no name is added.
std::string numbered(std::string_view stem, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(fmt::format("{}{}", stem, n));
    return join(names, " ");
}
const std::string monkeys = numbered("monkey", 1, 11), santas = numbered("santa", 1, 12);

void pipers(SongScene& scene, const SoundDeed& sound, Point) {
    scene.prepare({rewind(monkeys)});
    playOnce(scene, monkeys);
    soundFrames(scene, sound,
                {{"monkey1 monkey3 monkey4 monkey6 monkey7 monkey9 monkey10 monkey11", {2}, 3},
                 {"monkey2 monkey8", {2}, 1},
                 {"monkey5", {2}, 2}});
}

void drummers(SongScene& scene, const SoundDeed& sound, Point) {
    scene.prepare({stop(santas)});
    playOnce(scene, santas);
    // santa4 and santa11 have no row, so they play without a sound.
    soundFrames(scene, sound,
                {{"santa1 santa10", {4, 13}, 1},
                 {"santa5 santa9", {5, 14, 23, 32}, 1},
                 {"santa2 santa6 santa7 santa8", {2}, 2},
                 {"santa3 santa12", {4, 21}, 3}});
    hint(scene, "tdocSc12Arrow");
}

using Arming = void (*)(SongScene&, const SoundDeed&, Point);
// Position decides the day, so the order must be kept. A missing entry would still compile and
// leave a null pointer at the end.
constexpr std::array<Arming, days> armings = {partridge, doves, hens,   callingBirds, goldRings, geese,
                                              swans,     maids, ladies, lords,        pipers,    drummers};

Deed hintDoneOn(ClipNames arrow) { return stopOn(hintDone)(arrow); }

} // namespace

// The order of a day's sounds matters, because the armings ask for them by number from 1: on day 8
// the cow's k of 1 is day8_cow_mooing. Day 6 is the one day with two different heights, 1.3 live
// and 1.6 in its play-back, off the tablet.
const std::array<Day, days> dayFacts = {{
    {"TDOC_Scene1", {"day1_partridge_hello", "day1_pear_tap"}, atTop(5), atTop(5)},
    {"TDOC_Scene2", {"day2_heart_poof", "day2_suntap"}, atBottom(2.2), atBottom(2.2)},
    {"TDOC_Scene3",
     {"day3_center_chicken", "day3_hay_on_the_door", "day3_left_chicken_clapping", "day3_right_chicken_rooster"},
     atBottom(2),
     atBottom(2)},
    {"TDOC_Scene4",
     {"day4_bird1_hello", "day4_bird2_showing_cell", "day4_bird3_with_cellphone", "day4_bird4_megaphone",
      "day4_fountain"},
     atBottom(1.5),
     atBottom(1.5)},
    {"TDOC_Scene5", {"day5_rings", "day5_teddy_jump", "day5_teddy_tap_hey"}, atBottom(1.5), atBottom(1.5)},
    {"TDOC_Scene6",
     {"day6_geese_book_hmm", "day6_geese_green_hat", "day6_geese_hiding", "day6_geese_with_drink"},
     atBottom(1.3),
     atBottom(1.6)},
    {"TDOC_Scene7",
     {"day7_ball_tap", "day7_swan_bubbles", "day7_swan_jump_splash", "day7_swans_tube_flapping"},
     atTop(4),
     atTop(4)},
    {"TDOC_Scene8",
     {"day8_cow_mooing", "day8_maid_bucket_fall", "day8_maid_hello", "day8_maid_thumb"},
     atBottom(1.7),
     atBottom(1.7)},
    {"TDOC_Scene9", {"day9_girls_weee"}, atTop(0), atTop(0)},
    {"TDOC_Scene10", {"day10_jumo"}, atBottom(2), atBottom(2)},
    {"TDOC_Scene11",
     {"day11_monkey_bagpiper", "day11_monkey_flute_righttop", "day11_monkey_trumphet"},
     atTop(2),
     std::nullopt},
    {"TDOC_Scene12", {"day12_hand_drum", "day12_right_first_top_drum", "day12_single_stick_pat"}, atTop(2), atTop(2)},
}};

// A day outside 1 to 12 makes at() throw; day 0 wraps round to a huge index and throws too.
void armDay(int day, SongScene& scene, const SoundDeed& sound, Point screen) {
    armings.at(std::size_t(day - 1))(scene, sound, screen);
}

void resetDay(int day, SongScene& scene, const Action& place) {
    // One entry fewer than there are days, as the countdown after day 12 begins with day 11. Each
    // pair holds the deeds before the placing and those after it. Asking for day 12 throws.
    static const std::array<std::pair<Deeds, Deeds>, days - 1> resets = {{
        {{}, {stop("PearLeaves Pears"), hintDoneOn("tdocsc1Arrow")}},
        {{playFrom(15)("loveCloud")}, {hintDoneOn("tdocSc2Arrow")}},
        {{}, {stop("leftHen middleHen rightHen"), hintDoneOn("tdocSc3Arrow")}},
        {{}, {hintDoneOn("tdocSc4Arrow")}},
        {{}, {hintDoneOn("tdocSc5Arrow"), transparent("ringsTap")}},
        {{}, {hintDoneOn("tdocSc6Arrow")}},
        {{}, {stop("TDOC_SwanOnWater_Sc7"), hintDoneOn("tdocSc7Arrow")}},
        {{},
         {playFrom(50)("TDOC_girlglassmilkleft_Sc8"), playFrom(55)("TDOC_girlglassmilkright_Sc8"),
          playFrom(21)("TDOC_girlwavingleft_Sc8 TDOC_girlwavingright_Sc8"), playFrom(25)("TDOC_girlthumbsup_Sc8"),
          hintDoneOn("tdocSc8Arrow")}},
        {{transparent("girlsTap")}, {rewind("ninegirls")}},
        {{transparent("mensTap")}, {rewind("tenmen")}},
        {{}, {rewind(monkeys)}},
    }};
    const auto& [before, after] = resets.at(std::size_t(day - 1));
    scene.prepare(before);
    place();
    scene.prepare(after);
}

} // namespace wt::twelvedays
