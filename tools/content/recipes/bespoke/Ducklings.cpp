// The little ducks. The player fits each scene in a way of its own, so each has a focus of its own.

#include "content/recipes/bespoke/Puppets.h"
#include "content/recipes/rhymes/Props.h"

namespace wt::content::puppets {
namespace {

using enum Gesture;
using namespace palette;

constexpr const char *peep = "birds/Duckling", *quack = "birds/Duck", *munch = "eating/Munch";
constexpr Rect usualBox{0, 0, 1400, 940};
// Heights grow downwards: the ground is below the origin of the scene, and things in the sky have
// a negative y.
constexpr double ground = 235;

// Faces right; callers mirror it to turn it round. Later parts cover earlier ones, so the legs and
// tail come before the body, and the bill before the head that hides its root.
Shape duckShape(Color feathers, Color wing, Color scarf) {
    Shape duck;
    duck.stroke("M-12 45V62H4M12 45V62H28", orange, 8);
    duck.blob(outline("M-30 5L-56-8L-46 26Z"), feathers, 4).oval({-50, -10, 94, 64}, feathers);
    duck.oval({40, -34, 34, 14}, orange).oval({40, -25, 27, 10}, darker(orange, 0.12)).circle({20, -32}, 30, feathers);
    duck.stroke("M16-60q-2-9-9-10M21-60q2-9 8-10", feathers, 4).stroke("M-2-6Q18 8 38-3", scarf, 9);
    duck.fill("M-32 14Q-8 6 12 16Q10 40-12 38Q-28 34-32 14Z", wing);
    return duck.circle({29, -39}, 5, ink).circle({30.5, -41}, 1.7, white).circle({20, -23}, 6, pink.withAlpha(0.55));
}

/// Faces left.
Shape mother(double size) {
    // Only a circle of the flower is kept, around {0, -41}. At three quarters of its size and
    // moved up by 22, its middle comes to {0, -52.75}, on the edge of the head. It is added before
    // the mirroring, so it turns with the duck.
    return duckShape(white, 0xE3DFEC, purple)
        .add(flower(60, pink).cropped(circlePath({0, -41}, 20)), {0, -22}, 0.75)
        .fitted(Rect::around({}, size, size))
        .mirrored();
}

/// Each of the five has its own scarf.
Shape little(int number, double size = 160) {
    // The number must be from 1 to 5, as it picks the scarf from the array. Scenes that use the
    // same number show the same duck.
    return duckling(std::array{red, blue, green, pink, teal}[number - 1], size);
}

Set meadow(Point focus, int variant, const Rect& box = usualBox) {
    return Set(box, focus).paint(Country{.horizon = -10, .variant = variant});
}

// The innermost oval is 28 smaller on each side, so a pond must be more than 56 across both ways.
// The lowest one here is 80 to 90 high at its flattest, and that leaves 34 of the 90.
Shape pond(const Rect& box) {
    return Shape().oval(box.grown(12), sand).oval(box, water).oval(box.grown(-28), lighter(water, 0.2));
}

// Takes only an x, since the height follows from the shape and the common ground line; large and
// small figures can then share a scene without further sums.
void stand(Set& set, std::string_view name, const Shape& shape, double x, const char* sound, Antic antic = {}) {
    set.put(puppet(shape, sound, antic), name, onGround(shape, x, ground));
}
void addSun(Set& set, std::string_view name) { set.put(puppet(smilingSun(), sparkle, {Twirl}), name, {400, -195}); }
void addBird(Set& set, std::string_view name, Point at) {
    set.put(puppet(figure("dove", 125), tweet, {Wiggle}), name, at);
}

/// The left duck's stroke is frames 1 to 43, and the right one's from 45 on. The shuttlecock is at the right on its
/// frame 31.
Movie rally() {
    constexpr int frames = 88;
    constexpr double reach = 135;
    Shape shuttle;
    shuttle.blob(outline("M-7 0L-17-34H17L7 0Z"), white, 3).circle({0, 3}, 12, red);
    Movie flight(60);
    const Placed flying = flight.add(shuttle).passesInput();
    // The shuttlecock is at the left on frame 1 (across = -1), at the top of its arc on frame 16
    // (across = 0, y = -120) and at the right on frame 31. Frame 61 would be frame 1 again, so the
    // 60 frames repeat without a jump.
    for (int frame = 1; frame <= 60; ++frame) {
        const double across = 1 - std::abs(frame - 31) / 15.0;
        flying.key(frame, {.x = reach * across, .y = -120 * (1 - across * across)}, Blend::Linear);
    }
    const auto player = [](int number) {
        Shape racket;
        racket.stroke("M20 30L70-20", brown, 7).circle({88, -40}, 28, {0xFFFFFF, 0.6});
        // The duck goes in last, over the end of the handle.
        return racket.stroke(circlePath({88, -40}, 28), purple, 6).add(little(number, 150), {-20, 0});
    };
    Movie clip(frames);
    clip.add(Shape().box({-5, -30, 10, 105}, brown, 4).box({-12, -34, 24, 60}, cream, 6));
    gesture(clip.add(alive(player(1)), "duck_left_play").at({-215, 0}), Bounce, 1, 30, 320);
    gesture(clip.add(alive(player(2).mirrored()), "duck_right_play").at({215, 0}), Bounce, 45, 75, 320);
    const Placed logic = clip.add(flight, "duck_logic").at({0, -60});
    // These keys move the whole flight, on top of the arc it has within itself. They bring it back
    // to its usual height from frame 32 to 45, where one stroke gives way to the other.
    logic.key(16, {.y = -150}).key(32, {}).key(45, {}).key(61, {.y = -150}).key(77, {});
    // One sound for each stroke, two frames after it starts.
    return soundOn(soundOn(clip, 3, boing), 47, boing);
}

Set playtime() {
    Set set = meadow({700, 705}, 0, {0, 0, 1400, 1050});
    set.paint(pond({170, 30, 340, 90}).add(sun(52), {470, -210}));
    addBird(set, "bird_sc1", {170, -200});
    set.put(Movie::of(puppet(little(5, 135), splash, {Wiggle}), "duck3_sc1_inside"), "duck3_sc1", {0, 15});
    // Level with the duck, and over the middle of the pond: 170 + 340 / 2 = 340.
    set.put(marker(), "dot_start_duck3_sc1", {340, 15});
    set.put(rally(), "duck_play_sc1", {-220, 160});
    stand(set, "duck1_sc1", little(3, 150), 230, peep);
    stand(set, "duck2_sc1", little(4, 150).mirrored(), 450, peep, {Twirl});
    return set;
}

Set seekers() {
    Set set = meadow({700, 470}, 1);
    set.paint(tree(400, 0x56C271).moved({-450, 190}));
    addSun(set, "sun_sc2");
    set.put(puppet(smilingCloud(), whoosh, {Pop}), "cloud_sc2", {150, -190});
    set.put(puppet(figure("bird", 120).mirrored(), tweet), "bird_sc2", {-420, -90});
    stand(set, "duck1_sc2", mother(290).mirrored(), -150, quack);
    stand(set, "duck2_sc2", duckShape(0xD9B38C, 0xB98E63, blue).fitted(Rect::around({}, 290, 290)).mirrored(), 170,
          quack, {Wiggle});
    stand(set, "squirrel_sc2", figure("chipmunk", 150), 440, munch);
    return set;
}

/// A walking duck measures this much whatever it does, since the player places it and stops it by its width.
constexpr double walkerWidth = 170;

// With no name in legs the duck only sways, and from and to are not used. Otherwise from must come
// before to, with room for a frame between them.
struct Walker {
    int number;
    double shift; ///< of the picture from its origin, so that the ducks end up in a row
    double y;
    std::string legs = {}; ///< the inner clip, which hops during these frames
    int from = 0, to = 0;
};

// Each walker is put in twice at the same place: once with its gait, as "little_duck3_sc3", and
// once twirling, as "little_duck3_sc3_R". The shift goes into the antic of both, so that the
// picture does not jump between them, while the clips themselves stay at x = 0.
void addWalkers(Set& set, std::string_view scene, const std::vector<Walker>& walkers) {
    constexpr int frames = 34;
    for (const Walker& walker : walkers) {
        const Shape shape = little(walker.number, 140);
        const Movie body = Movie::of(shape).touchArea(Path::ellipse(shape.bounds()));
        Movie gait = swaying(body, 12);
        if (!walker.legs.empty()) {
            // Two frames longer than the hop, so that the duck is down again before the clip ends.
            // For frames 10 to 26 the clip has 28, and the duck is 30 up on frame 18; for 8 to 23
            // the halving rounds down to 15.
            Movie hop(walker.to + 2);
            hop.add(body)
                .key(walker.from, {}, Blend::Out)
                .key((walker.from + walker.to) / 2, {.y = -30}, Blend::In)
                .key(walker.to, {});
            gait = Movie::of(hop, walker.legs);
        }
        const Antic antic{Bounce, frames, {walker.shift, 0}};
        const std::string name = fmt::format("little_duck{}_{}", walker.number, scene);
        // The extent is centred on the shifted picture, not on the origin.
        set.put(puppet(gait, peep, antic).extent(Rect::around(antic.at, walkerWidth, walkerWidth)), name,
                {0, walker.y});
        set.put(puppet(shape, peep, {Twirl, frames, antic.at}), name + "_R", {0, walker.y});
    }
}

Set lane(Point focus, int variant, std::string_view startMarker, std::string_view goalMarker) {
    Set set = meadow(focus, variant);
    // The grass is filled over the lower part of the sand, which leaves a sandy path across the
    // scene for the walkers.
    set.paint(Shape().fill(rolling(set.area(), 160, 6, 2), sand).fill(rolling(set.area(), 262, -5, 2), grass));
    set.put(marker(), startMarker, {-420, 0});
    set.put(marker(), goalMarker, {0, 0});
    return set;
}

Set walkHome() {
    Set set = lane({700, 341}, 2, "duck_start_dot", "little_duck_middle_dot");
    addSun(set, "sun_sc3");
    set.put(puppet(house(220, 0xFFE2B8, red).centred(), "instruments/Chime", {Wiggle}), "duck_house_sc3", {-80, -50});
    stand(set, "big_duck", mother(270), 410, quack);
    // The shifts set the ducks 85 apart, from -85 to 170. The two at y = 175 come last, so they
    // are drawn in front of the two at 130.
    addWalkers(set, "sc3",
               {{3, 170, 130},
                {4, 0, 130, "little_duck4_sc3_inside", 10, 26},
                {1, 85, 175},
                {2, -85, 175, "little_duck2_sc3_inside2", 8, 23}});
    return set;
}

Set ballGame() {
    Set set = meadow({660, 331}, 3, {0, 0, 1400, 840});
    set.paint(figure("palm-tree", 330).moved({330, -70}).add(sun(52), {70, -210}));
    addBird(set, "bird_sc4", {-250, -190});
    stand(set, "duck_left1_sc4", little(1, 150), -430, peep);
    stand(set, "duck_left2_sc4", little(2, 150).mirrored(), -265, giggle, {Wiggle});
    // The string, the kite and the duck make one shape, so they move as one; the duck is added
    // last and covers the lower end of the string.
    Shape flyer = Shape().stroke("M0 10Q50-40 20-170", white, 3).add(figure("kite", 120), {20, -200});
    stand(set, "duck_arrow_sc4", flyer.add(little(3, 150)), -85, whoosh);
    // The ball reaches the duck on frame 35, and comes back.
    Movie monkey = puppet(figure("monkey", 200).mirrored(), giggle, {Wiggle, 64});
    // The keys are offsets from the resting place of the ball at {115, 62}, which itself counts
    // from the monkey. On frame 35 the ball is at x = 150 + 115 + 145 = 410 in the scene, next to
    // the duck at 425. It turns back on the return, and rests again on frame 62, before the 64
    // frames are over.
    monkey.add(figure("soccer-ball", 66))
        .at({115, 62})
        .key(8, {}, Blend::Out)
        .key(22, {.x = 80, .y = -260, .rotation = 180}, Blend::In)
        .key(35, {.x = 145, .y = -140, .rotation = 360}, Blend::Out)
        .key(48, {.x = 80, .y = -280, .rotation = 180}, Blend::In)
        .key(62, {});
    set.put(monkey, "monkey_sc4", {150, 135});
    stand(set, "duck_right_sc4", little(4, 150).mirrored(), 425, boing);
    return set;
}

/// The left duck's stroke is frames 1 to 82, and the right one's from 84 on.
Movie seesaw() {
    constexpr double arm = 170, tilt = 14;
    Movie clip(166);
    clip.add(Shape().blob(outline("M-36 66L0 6L36 66Z"), purple, 6));
    const Placed plank = clip.add(Shape().box({-arm - 60, -9, 2 * arm + 120, 18}, red, 9));
    // Half a duck of 150 and half the plank's 18 make 84, so at 82 the feet overlap the plank
    // slightly.
    const Placed left = clip.add(alive(little(1, 150)), "left_duck").at({-arm, -82});
    const Placed right = clip.add(alive(little(3, 150).mirrored()), "right_duck").at({arm, -82});
    // A way of 1 tips the right end down, -1 the left end. The plank is level on frames 82 and 84,
    // so that one stroke ends and the other begins at rest.
    constexpr std::pair<int, double> tilts[] = {{15, -1}, {40, 1},   {65, -1}, {82, 0}, {84, 0},
                                                {98, 1},  {123, -1}, {148, 1}, {166, 0}};
    for (const auto& [frame, way] : tilts) {
        // How far an end of the plank moves at this angle: 170 * sin(14°) is about 41. The ducks
        // are not parts of the plank, so they get this height by themselves, one up and the other
        // down; a change of arm or tilt carries through to both.
        const double drop = arm * std::sin(radians(tilt * way));
        plank.key(frame, {.rotation = tilt * way});
        left.key(frame, {.y = -drop});
        right.key(frame, {.y = drop});
    }
    return soundOn(soundOn(clip, 3, boing), 86, giggle);
}

Set playground() {
    const Shape fish = figure("blowfish", 90);
    Set set = meadow({710, 486}, 4);
    set.paint(pond({90, 80, 440, 170}).add(sun(52), {420, -200}));
    addBird(set, "bird_sc5", {-60, -190});
    set.put(seesaw(), "duck_seasaw_sc5", {-240, 165});
    // The duckling is part of its mother's shape, so both wiggle together and answer to one tap.
    set.put(puppet(mother(210).add(little(4, 120).mirrored(), {150, 45}), quack, {Wiggle}), "big_duck_sc5", {260, 30});
    set.put(puppet(fish, splash), "fish1_sc5", {240, 190});
    set.put(puppet(fish.mirrored(), silent, {Twirl}), "fish2_sc5", {370, 190});
    // Draws nothing and only takes taps. It is centred between the two fish, at (240 + 370) / 2 =
    // 305, and reaches from 175 to 435, over the middles of both.
    set.put(Movie().touchArea(Path::rectangle(Rect::around({}, 260, 115))), "fish_tap_sc5", {305, 195});
    return set;
}

Set garden() {
    Set set = meadow({685, 373}, 5);
    Shape bed = Shape().oval({170, 205, 170, 44}, brown);
    // Six plants 130 apart, from x = -400 to 250, leafy greens and sunflowers by turns.
    for (int i = 0; i < 6; ++i) bed.add(figure(i % 2 ? "sunflower" : "leafy-green", 85), {130.0 * i - 400, 35});
    set.paint(bed);
    addSun(set, "sun_sc6");
    stand(set, "small_duck_sc6", little(1, 150), -440, peep, {Bounce, 44});
    // Its own part ends on frame 29; from there it answers the small duck, and has finished before the duck has.
    Movie pig(60);
    gesture(gesture(pig.add(alive(figure("pig", 190))), Wiggle, 1, 28), Bounce, 30, 60);
    // One sound near the start of each of the two gestures.
    set.put(soundOn(soundOn(pig, 3, oink), 40, oink), "pig_sc6", {-240, 150});
    stand(set, "mouse_sc6", figure("mouse", 125), -55, "animals/Mouse");
    stand(set, "squirrel_sc6", figure("chipmunk", 150).mirrored(), 110, munch, {Shake, 44});
    set.put(puppet(figure("carrot", 120).turned(-40), silent), "vegetable", {250, 165});
    stand(set, "big_duck_sc6", mother(220).add(little(3, 115).mirrored(), {62, -58}), 415, quack, {Shake, 44});
    return set;
}

Set chat() {
    Set set = meadow({790, 365}, 6);
    set.paint(house(230, 0xF0616D, darker(red, 0.45)).moved({-130, 30}));
    addSun(set, "sun_sc7");
    stand(set, "pig_sc7", figure("pig", 250).mirrored(), -320, oink);
    stand(set, "duck_sc7", little(2, 210), 0, peep, {Twirl});
    stand(set, "cat_sc7", figure("cat", 230), 310, "animals/Cat", {Wiggle});
    return set;
}

Set searching() {
    Set set = meadow({700, 356}, 7);
    Shape bushes = sun(52).moved({420, -200});
    for (const Point at : {Point{-430, 170}, {-250, 70}, {270, 70}, {440, 170}}) bushes.add(prop::berryBush(230), at);
    set.paint(bushes);
    addBird(set, "bird_sc8", {-250, -170});
    // The question mark belongs to the mother's shape, so it wiggles with her.
    stand(set, "big_duck", mother(320).add(figure("red-question-mark", 90), {-60, -225}), 10, quack, {Wiggle});
    return set;
}

/// It walks in until frame 95, and has an antic up to frame 147 and another after 148.
Movie straggler() {
    Movie clip(180);
    const Placed duck = clip.add(alive(little(5, 140))).at({120, 0});
    // The key is an offset from x = 120, so the duck starts at -250. It walks at an even pace
    // until the first gesture takes over.
    duck.key(1, {.x = -370}, Blend::Linear);
    gesture(gesture(duck, Twirl, 95, 147), Bounce, 149, 180);
    return soundOn(soundOn(clip, 98, giggle), 151, peep);
}

Set reunion() {
    Set set = lane({700, 365}, 8, "duck_start_dot_sc8", "little_duck_middle_dot_sc8");
    set.paint(prop::rainbowArch(520).moved({-90, -110}));
    addSun(set, "sun_sc8");
    stand(set, "mother_duck_sc8", mother(270).add(figure("red-heart", 70), {-130, -140}), 410, quack);
    // Here each pair is 150 apart: -140 and 10 at the back, 20 and 170 in front.
    addWalkers(set, "sc8",
               {{3, 10, 130, "little_duck3_sc8_inside", 11, 25},
                {4, -140, 130},
                {1, 170, 175},
                {2, 20, 175, "little_duck2_sc8_inside", 10, 22}});
    // Put in after the walkers, so it passes in front of them.
    set.put(straggler(), "little_duck5_sc8", {0, 175});
    return set;
}

} // namespace

// Also used for the picture card of the rhyme, so a change to these colours shows there as well as
// in the scenes.
Shape duckling(Color scarf, double size) {
    return duckShape(0xFFDA47, 0xFFBE2E, scarf).fitted(Rect::around({}, size, size));
}

Movie ducklingsArt() {
    std::vector<std::pair<std::string, Set>> scenes;
    // The order of this list numbers the scenes: the size is read before the new scene is added,
    // so playtime gets 1 and reunion 9. The names of the pieces within a scene are written out by
    // hand and do not change with its place in the list.
    for (const auto draw : {playtime, seekers, walkHome, ballGame, playground, garden, chat, searching, reunion})
        scenes.emplace_back(numbered("littleduck_sc", int(scenes.size()) + 1), draw());
    return sceneAFrame(scenes);
}

} // namespace wt::content::puppets
