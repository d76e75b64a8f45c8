// The twelve days. The song class fits each scene to the width of the screen and places it by its height, which
// shows a different band of it on each day: what can be touched lies within the band that a screen of 20:9 shows.

#include "content/art/Characters.h"
#include "content/recipes/christmas/twelvedays/TwelveDays.h"

namespace wt::content::twelvedays {
namespace {

using enum Gesture;
using namespace palette;

// The space in which every day is laid out, with y growing downwards. Helpers that already draw in
// these coordinates are placed at {0, 0}; the others are drawn around their own origin.
constexpr Rect sceneArea{0, 0, 1024, 768};
/// Hints point for this long, and have gone by the frame at which the play-backs leave them.
constexpr int hintFrames = 72, hintGone = 61;

/// With its origin at its feet.
Shape standing(const Shape& shape) { return shape.moved({-shape.bounds().centre().x, -shape.bounds().bottom()}); }

/// Stands on its origin and rests on frame 1; played, it makes its gesture once. The picture lies in the clip itself,
/// so that turning the clip's input off turns off all of it.
Movie actor(const Shape& shape, int frames, Gesture kind, bool rests = true) {
    // The shape is moved before it goes into the clip, so the point a scene gives to an actor is
    // where its feet stand, whatever its size.
    const Shape feet = standing(shape);
    Movie clip(frames);
    // The ellipse is a little larger than the picture, so that a touch just beside it still
    // counts.
    clip.touchArea(Path::ellipse(feet.bounds().grown(12)));
    // The gesture starts on frame 2 because frame 1 is the rest picture: with 30 frames it runs
    // from 2 to 30.
    gesture(clip.add(feet), kind, 2, frames, feet.bounds().height);
    if (rests) clip.stopAt(1);
    return clip;
}

/// Loops a calm gesture up to frame `idleEnd`, and after it plays its reaction.
Movie idler(const Shape& shape, int idleEnd, int frames, Gesture reaction) {
    const Shape feet = standing(shape);
    Movie clip(frames);
    clip.touchArea(Path::ellipse(feet.bounds().grown(12)));
    const Placed picture = clip.add(feet);
    // Both gestures act on the same placed picture, so their frames must not overlap. With idleEnd
    // 62 and 90 frames, it sways on 1 to 62 and reacts on 63 to 90. Nothing here stops the clip or
    // jumps back at idleEnd: played straight through, it runs into the reaction.
    gesture(picture, Sway, 1, idleEnd, feet.bounds().height);
    gesture(picture, reaction, idleEnd + 1, frames, feet.bounds().height);
    return clip;
}

/// A hand that points at `fingertip` for a while by itself.
Movie hint() {
    Movie clip(hintFrames);
    // The hand dips twice by 28 units, at frames 15 and 45, and is back in its first pose on frame
    // 60, the last one that shows it. Frames 61 to 72 are empty. It passes input on, so that a
    // touch on the hand reaches the figure it points at.
    clip.add(pointingHand(110))
        .span(1, hintGone - 1)
        .passesInput()
        .key(1, {}, Blend::Smooth)
        .key(15, {.y = 28})
        .key(30, {})
        .key(45, {.y = 28})
        .key(hintGone - 1, {});
    return clip;
}

/// A hit area that code makes transparent.
Movie hitArea(const Rect& box) { return Movie::of(Shape().box(box, white.withAlpha(0.5), 30)); }

// `at` counts from the figure's own origin, before actor or idler moves the whole to its feet.
// What is held counts towards the bounds, so a large or low object also shifts the point on which
// the figure stands.
Shape with(const std::string& who, double size, const std::string& holds, double holdSize, Point at) {
    return figure(who, size).add(figure(holds, holdSize), at);
}

// Builds up one scene over its backdrop. Each call adds a layer above the earlier ones, so the
// order of calls is the order of stacking, and the hint comes last to lie on top. The calls return
// the day itself so that they can be chained, up to `clip`, which ends the chain.
class Day {
public:
    explicit Day(Scenery scenery) { clip_.add(backdrop(scenery, sceneArea)); }

    // For scenery without a name, which code has no need to find.
    Day& paint(const Shape& shape, Point at = {}) {
        clip_.add(shape).at(at);
        return *this;
    }
    // The name is how code finds the figure to drive it, so it must stay as it is even when the
    // picture changes.
    Day& put(const Art& art, std::string_view name, Point at) {
        clip_.add(art, name).at(at);
        return *this;
    }
    Day& hintAt(std::string_view name, Point fingertip) { return put(hint(), name, fingertip); }
    // Refers to the member. The scene functions return a Movie by value, so the clip is copied
    // before their local Day goes away.
    const Movie& clip() const { return clip_; }

private:
    Movie clip_;
};

/// A band at the bottom in a middle tone, on which the lyrics' black and white both show.
Shape lyricsGround(Color color) {
    return Shape()
        .fill(rolling(sceneArea, 600, 14, 2), color)
        .fill(rolling(sceneArea, 690, -10, 3), darker(color, 0.08));
}

Shape snowyGround() {
    Shape ground = lyricsGround(0xB9D3EE);
    // The two firs stand equally far from the middle: 75 from the left edge and 1024 - 949 = 75
    // from the right.
    for (const double x : {75, 949})
        ground.add(fir(210, 0x3E9E6B).add(Shape().circle({0, -130}, 9, red).circle({24, -70}, 9, yellow)), {x, 560});
    return ground;
}

/// Plump, facing left, centred.
Shape roundBird(Color body, Color belly, double size) {
    // The bird is drawn for a size of 200 and scaled from there. At 170, k is 0.85 and the tip of
    // the beak moves from (-128, -36) to (-108.8, -30.6). Radii and line widths need the factor as
    // well, since `at` scales points only.
    const double k = size / 200;
    const auto at = [k](double x, double y) { return Point{x * k, y * k}; };
    Shape bird;
    // The tail comes first so that the body covers its root; the wing, the head and the face
    // follow on top.
    bird.fill(Path::polyline({at(50, -10), at(105, -60), at(112, 10)}), darker(body, 0.2));
    bird.oval(Rect::around(at(10, 15), 170 * k, 130 * k), body);
    bird.oval(Rect::around(at(-10, 38), 110 * k, 80 * k), belly);
    bird.oval(Rect::around(at(40, 10), 80 * k, 56 * k), darker(body, 0.15));
    bird.circle(at(-55, -45), 48 * k, body);
    bird.circle(at(-68, -52), 9 * k, ink).circle(at(-71, -55), 3 * k, white);
    bird.circle(at(-45, -30), 9 * k, pink.withAlpha(0.6));
    bird.fill(Path::polyline({at(-98, -48), at(-128, -36), at(-98, -26)}), orange);
    // The legs end at y 98, below the body and the belly, so it is on them that `standing` sets
    // the bird down.
    for (const double x : {-10.0, 25.0}) bird.stroke(Path::polyline({at(x, 75), at(x - 6, 98)}), orange, 6 * k);
    return bird;
}

Shape santaHatOn(double width) {
    // The origin is the middle of the brim, and the tip leans to the right: at a width of 60 it
    // lies at (15, -48), with a bobble of radius 7.5.
    return Shape()
        .fill(Path::polyline({{-width / 2, 0}, {width / 4, -width * 0.8}, {width / 2, 0}}), red)
        .box({-width / 2 - 4, -8, width + 8, 16}, white, 8)
        .circle({width / 4, -width * 0.8}, width / 8, white);
}

Shape pearTree() {
    // Drawn in scene coordinates. The forked top ends inside the canopy that the first day hangs
    // at (512, 250), and the white oval covers the foot of the trunk.
    return Shape()
        .fill("M490 500C500 410 500 360 470 300L500 292C520 350 540 330 560 285L585 296C556 350 532 420 542 500Z",
              brown)
        .oval(Rect::around({512, 500}, 210, 34), white.withAlpha(0.8));
}

Shape leaves() {
    Shape canopy;
    // Overlapping circles make up the crown; those left of the middle get the first green and the
    // rest, the one at x 0 included, the second.
    for (const auto& [x, y, r] : std::initializer_list<std::tuple<double, double, double>>{
             {-150, 10, 95}, {-60, -70, 110}, {70, -75, 115}, {160, 5, 95}, {0, 20, 130}, {-90, 70, 80}, {90, 70, 85}})
        canopy.circle({x, y}, r, x < 0 ? 0x58C46E : 0x4CB563);
    return canopy;
}

Shape pears() {
    Shape fruit;
    for (const Point at : {Point{-130, 20}, {-40, -60}, {60, 40}, {150, -10}, {-70, 95}, {90, -95}})
        fruit.add(figure("pear", 62), at);
    return fruit;
}

Movie firstDay() {
    Day day(Scenery::Snow);
    day.paint(snowyGround()).paint(pearTree());
    day.paint(Shape()
                  .add(standing(figure("snowman", 150)), {250, 515})
                  .add(standing(figure("wrapped-gift", 80)), {425, 510})
                  .add(standing(figure("wrapped-gift", 64)), {598, 512}));
    // Leaves and pears are separate clips around nearly the same point, so that code can play
    // either without the other. The leaves go in first, so the fruit lies in front.
    Movie canopy(40);
    canopy.touchArea(Path::ellipse(Rect::around({}, 430, 300)));
    gesture(canopy.add(leaves()), Wiggle, 2, 40, 300);
    canopy.stopAt(1);
    day.put(canopy, "PearLeaves", {512, 250});
    Movie fruit(30);
    gesture(fruit.add(pears()), Bounce, 2, 30, 120);
    fruit.stopAt(1);
    day.put(fruit, "Pears", {512, 260});
    // The bird is mirrored before the hat is added, so the hat itself still leans to the right.
    // Mirroring takes the head to about (47, -38) with a radius of 41, which puts its top near y
    // -79; the brim at -84 sits on it.
    day.put(actor(roundBird(0xB5835A, 0xF6DDB8, 170).mirrored().add(santaHatOn(60), {36, -84}), 30, Bounce),
            "Partridge", {640, 345});
    return day.hintAt("tdocsc1Arrow", {700, 365}).clip();
}

Movie hearts(int frames) {
    Movie clip(frames);
    // The cloud and the red heart show on every frame. Nothing stops this clip on frame 1, unlike
    // the actors beside it.
    clip.add(cloud(250, 0xFFE1EE)).at({0, 0});
    clip.add(figure("red-heart", 84)).at({0, -6});
    for (int i = 0; i < 5; ++i) {
        // Five small hearts start from the middle on frame 2 and spread to x -120, -60, 0, 60 and
        // 120, rising by 150, 170, 190, 150 and 170. They have faded out by the last frame, so
        // going back to frame 1 shows no jump.
        const double x = -120 + 60.0 * i;
        clip.add(figure(i % 2 ? "sparkling-heart" : "two-hearts", 64))
            .span(2, frames)
            .passesInput()
            .key(2, {.x = 0, .scaleX = 0.2, .scaleY = 0.2})
            .key(frames, {.x = x, .y = -150 - 20.0 * (i % 3), .alpha = 0});
    }
    return clip;
}

Movie secondDay() {
    Day day(Scenery::Sky);
    day.paint(Shape().add(cloud(260), {820, 200}).add(cloud(200), {150, 520}).add(cloud(240), {900, 560}));
    day.put(actor(figure("sun-with-face", 190), 24, Twirl), "doc_sun", {220, 330});
    // Both doves are one shape, so that they move together. `standing` centres the pair, which
    // puts the middle between them, not the first dove, at the given point.
    const Shape doves = figure("dove", 170).add(figure("dove", 170).mirrored(), {-190, 0});
    day.put(actor(doves, 48, Bounce), "loveBirds", {620, 520});
    day.put(hearts(40), "loveCloud", {620, 240});
    return day.hintAt("tdocSc2Arrow", {690, 470}).clip();
}

Shape barn() {
    return Shape()
        .box({740, 250, 260, 270}, 0xE25B4C, 10)
        .fill("M720 262L870 160L1020 262Z", darker(red, 0.4))
        .box({815, 380, 110, 140}, cream, 8)
        .box({830, 395, 80, 110}, 0xB8463A, 6)
        .box({830, 215, 80, 80}, 0x5B3A2E, 6);
}

Movie hay() {
    constexpr int frames = 30;
    Movie clip(frames);
    Shape bale = Shape().box({-55, -40, 110, 80}, 0xF2C84B, 14);
    for (const double y : {-18.0, 2.0, 22.0}) bale.stroke(Path::polyline({{-45, y}, {45, y + 4}}), 0xD9A72E, 5);
    clip.touchArea(Path::ellipse(Rect::around({}, 130, 130)));
    // The offsets count from the resting place in the barn's loft window. Put at y 250, the bale
    // drops to 450 by frame 8, bounces up to 410, lands again on frame 18 and then travels back,
    // so that the last frame matches the first.
    clip.add(bale)
        .key(1, {})
        .key(8, {.y = 200, .rotation = 40}, Blend::In)
        .key(13, {.y = 160, .rotation = 60}, Blend::Out)
        .key(18, {.y = 200, .rotation = 80}, Blend::In)
        .key(frames, {});
    return clip.stopAt(1);
}

Movie thirdDay() {
    Day day(Scenery::Farm);
    day.paint(barn());
    day.put(actor(figure("chicken", 170).add(figure("clapping-hands", 56), {-40, 20}), 30, Wiggle), "leftHen",
            {170, 560});
    day.put(actor(figure("chicken", 180).mirrored(), 30, Bounce), "middleHen", {390, 560});
    day.put(actor(figure("rooster", 190), 36, Pop), "rightHen", {620, 560});
    // The window in the barn spans x 830 to 910 and y 215 to 295, so this point is close to its
    // middle. Moving the barn means moving the bale too.
    day.put(hay(), "scene3Hay", {870, 250});
    return day.hintAt("tdocSc3Arrow", {690, 470}).clip();
}

Movie fountain() {
    constexpr int frames = 24;
    Movie clip(frames);
    clip.add(Shape()
                 .oval(Rect::around({0, -20}, 230, 60), 0x6FA8DC)
                 .box({-110, -50, 220, 40}, 0xF2E6D0, 16)
                 .oval(Rect::around({0, -50}, 200, 30), lighter(water, 0.3))
                 .box({-18, -150, 36, 110}, 0xF2E6D0, 10)
                 .oval(Rect::around({0, -150}, 120, 30), 0xE0CFB0)
                 .circle({0, -170}, 16, yellow));
    for (int i = 0; i < 6; ++i) {
        // Even drops go left and odd ones right. The whole-number division i / 2 pairs them up, so
        // the reach is 30, 55 and 80 for the three pairs.
        const double side = i % 2 ? 1 : -1, reach = 30.0 + 25 * (i / 2);
        // A drop starts at the upper bowl, at y -160. The first pair is at its highest on frame
        // 13, at x 30 and y -230, and ends on frame 24 at x 54 and y -50, the height of the water
        // in the basin.
        clip.add(Shape().circle({}, 12, lighter(water, 0.2)))
            .span(2, frames)
            .passesInput()
            .at({0, -160})
            .key(2, {}, Blend::Out)
            .key(2 + (frames - 2) / 2, {.x = side * reach, .y = -70})
            .key(frames, {.x = side * reach * 1.8, .y = 110, .alpha = 0.2}, Blend::In);
    }
    // Added after the drops, so that this water lies in front of them where they fall in.
    clip.add(Shape().oval(Rect::around({0, -35}, 200, 30), water.withAlpha(0.8))).span(2, frames).passesInput();
    clip.touchArea(Path::ellipse(Rect::around({0, -90}, 250, 200)));
    return clip.stopAt(1);
}

Movie fourthDay() {
    Day day(Scenery::Town);
    day.paint(Shape().box({0, 560, 1024, 24}, 0xC49A6C, 8));
    // The object is added before a caller mirrors the bird, so it changes sides together with the
    // beak.
    const auto bird = [](Color body, const char* holds, Point at) {
        return roundBird(body, cream, 170).add(figure(holds, 64), at);
    };
    day.put(actor(bird(blue, "waving-hand", {-80, 20}), 40, Bounce), "scene4Hen1", {125, 565});
    day.put(actor(bird(red, "mobile-phone", {-75, 30}), 30, Wiggle), "scene4Hen2", {310, 565});
    day.put(fountain(), "fountain", {512, 590});
    day.put(actor(bird(green, "telephone-receiver", {-80, 20}).mirrored(), 30, Shake), "scene4Hen3", {715, 565});
    day.put(actor(bird(purple, "megaphone", {-95, 10}).mirrored(), 30, Pop), "scene4Hen4", {900, 565});
    return day.hintAt("tdocSc4Arrow", {170, 470}).clip();
}

/// A gold ring that hangs below its origin, and glints.
Movie ring() {
    constexpr int frames = 40;
    // The circle's centre lies 55 below the origin, so the ring swings from a point just above its
    // top, as if it hung there.
    const Path band = circlePath({0, 55}, 46);
    const Shape gold =
        Shape().stroke(band, 0xE9A800, 18).stroke(band, 0xFFD23F, 10).add(figure("gem-stone", 40), {0, 8});
    Movie clip(frames);
    gesture(clip.add(gold), Sway, 1, frames, 110);
    // The glint is invisible on the first and last frames and brightest on frame 20, so the loop
    // has no visible seam.
    clip.add(Shape().blob(starPath(12), white, 2))
        .at({30, 30})
        .key(1, {.alpha = 0})
        .key(20, {})
        .key(frames, {.alpha = 0});
    return clip;
}

Movie fifthDay() {
    Day day(Scenery::Snow);
    day.paint(snowyGround());
    const std::pair<double, double> clouds[] = {{700, 70}, {300, 130}, {860, 190}};
    const char* cloudNames[] = {"topCloud", "middleCloud", "bottomCloud"};
    // The clouds shrink from 200 to 170 to 140.
    for (int i = 0; i < 3; ++i)
        day.put(Movie::of(cloud(200 - 30.0 * i)), cloudNames[i], {clouds[i].first, clouds[i].second});
    // The song class lands the rings on these heights.
    const Point rests[] = {{300, 222}, {512, 277}, {724, 228}, {400, 456}, {624, 448}};
    for (int i = 0; i < 5; ++i) day.put(ring(), fmt::format("ring{}", i + 1), rests[i]);
    // One area takes the taps for all five rings and lies above them. It spans x 232 to 792 and y
    // 215 to 575. With half its line width a ring has a radius of 55, so together they reach from
    // x 245 to 779 and from y 222 to 566. If the rests move, this box has to follow.
    day.put(hitArea({0, 0, 560, 360}), "ringsTap", {232, 215});
    day.put(actor(figure("teddy-bear", 190), 30, Bounce), "leftBear", {125, 620});
    day.put(actor(figure("teddy-bear", 190).mirrored(), 30, Pop), "rightBear", {900, 620});
    return day.hintAt("tdocSc5Arrow", {540, 330}).clip();
}

Movie sixthDay() {
    Day day(Scenery::Beach);
    // A row of the table holds all that sets one goose apart; its place comes from its position in
    // the table.
    const struct {
        const char* name;
        Shape goose;
        int frames;
        Gesture gesture;
    } geese[] = {
        {"geeseWithDrink", with("goose", 190, "tropical-drink", 80, {-62, 10}), 48, Wiggle},
        {"geeseBook1", with("goose", 190, "open-book", 84, {-55, 28}), 30, Bounce},
        {"geeseBook2", with("goose", 190, "green-book", 70, {-55, 28}).mirrored(), 30, Shake},
        {"geeseResting", with("goose", 190, "sunglasses", 60, {-38, -50}), 30, Pop},
        {"geeseIceCream", with("goose", 190, "soft-ice-cream", 80, {-62, 8}).mirrored(), 30, Bounce},
        {"geeseFan", with("goose", 190, "folding-hand-fan", 80, {-60, 5}), 30, Wiggle},
    };
    // Six geese stand in one row, 167 apart, from x 95 to 930. The counter goes up inside the
    // coordinate, so it must be used just once per turn.
    for (int i = 0; const auto& goose : geese)
        day.put(actor(goose.goose, goose.frames, goose.gesture), goose.name, {95 + 167.0 * i++, 610});
    return day.hintAt("tdocSc6Arrow", {140, 500}).clip();
}

Movie skyOfClouds() {
    // The clouds have scene coordinates within one clip, so that code can move them all as a
    // whole.
    Shape clouds;
    for (const auto& [x, y, w] : {std::tuple{100.0, 60.0, 170.0}, {420, 110, 220}, {700, 70, 190}, {920, 150, 160}})
        clouds.add(cloud(w), {x, y});
    return Movie::of(clouds);
}

Movie diving() {
    constexpr int frames = 30;
    const Shape swan = standing(figure("swan", 150));
    Movie clip(frames);
    clip.touchArea(Path::ellipse(swan.bounds().grown(12)));
    // The swan leaps 90 up by frame 10, tips over and is 20 below its start on frame 20, then
    // fades to 0.3 as it sinks. The white oval appears from frame 18, just before it reaches the
    // water, and hides the place where it goes under.
    clip.add(swan)
        .key(1, {})
        .key(10, {.y = -90, .rotation = -20}, Blend::Out)
        .key(20, {.y = 20, .rotation = 30})
        .key(frames, {.y = 30, .rotation = 40, .alpha = 0.3});
    clip.add(Shape().oval(Rect::around({0, -10}, 200, 40), white.withAlpha(0.8))).span(18, frames).passesInput();
    return clip.stopAt(1);
}

Movie seventhDay() {
    Day day(Scenery::Meadow);
    // The clouds go in before the pond is painted, so the water covers whatever of them reaches
    // below its edge.
    day.put(skyOfClouds(), "TDOC_Clouds_Sc7", {0, 0});
    Shape pond;
    pond.gradient(rolling(sceneArea, 300, 12, 3), lighter(water, 0.25), darker(water, 0.15));
    // Short ripples in four repeating rows at y 360, 420, 480 and 540. The last one runs from x
    // 953 to 1003, just inside the scene.
    for (int i = 0; i < 12; ++i)
        pond.stroke(Path::polyline({{40.0 + 83 * i, 360.0 + 60 * (i % 4)}, {90.0 + 83 * i, 360.0 + 60 * (i % 4)}}),
                    white.withAlpha(0.5), 6);
    day.paint(pond);
    // With nothing to hold, the size and the place are ignored and the swan stays bare. Mirroring
    // comes last, so `at` is given for the unmirrored swan.
    const auto swan = [](std::string_view holds, double size, Point at, bool mirrored = false) {
        Shape shape = figure("swan", 140);
        if (!holds.empty()) shape.add(figure(holds, size), at);
        return mirrored ? shape.mirrored() : shape;
    };
    day.put(diving(), "TDOC_SwanOnWater_Sc7", {150, 490});
    day.put(actor(swan("ring-buoy", 90, {0, 40}), 30, Bounce), "TDOC_SwanOnTube_Sc7", {270, 380});
    day.put(actor(swan("bubbles", 60, {-60, -60}, true), 30, Wiggle), "TDOC_SwanOxygenPipe_Sc7", {400, 490});
    day.put(idler(swan("clapping-hands", 56, {-40, 10}), 62, 90, Bounce), "TDOC_SwanClapping_Sc7", {760, 380});
    day.put(idler(swan("umbrella", 80, {10, -80}, true), 35, 60, Twirl), "TDOC_SwanUmbrella_Sc7", {880, 490});
    day.put(actor(swan("top-hat", 50, {-30, -70}).add(figure("volleyball", 50), {60, 20}), 30, Pop),
            "TDOC_BallShortsHat_Sc7", {520, 380});
    day.put(actor(swan({}, 0, {}, true), 30, Shake), "scene6Swan7", {640, 490});
    day.put(actor(swan("water-wave", 60, {0, 50}), 30, Bounce), "scene7Swan3", {90, 380});
    return day.hintAt("tdocSc7Arrow", {190, 440}).clip();
}

Movie eighthDay() {
    Day day(Scenery::Farm);
    // idleEnd and frames belong together: each maid's reaction fills the frames after idleEnd, 25
    // to 27 of them. Code that drives these clips by frame depends on both numbers.
    const struct {
        const char *name, *who, *holds;
        int idleEnd, frames;
    } maids[] = {
        {"TDOC_girlglassmilkleft_Sc8", "woman-farmer-light", "glass-of-milk", 54, 80},
        {"TDOC_girlbucketmilkleft_Sc8", "woman-farmer-medium", "bucket", 49, 75},
        {"TDOC_girlwavingleft_Sc8", "woman-farmer-dark", "waving-hand", 21, 48},
        {"TDOC_girlthumbsup_Sc8", "woman-farmer-medium-light", "thumbs-up", 24, 50},
        {"TDOC_girlglassmilkright_Sc8", "woman-farmer-medium-dark", "glass-of-milk", 54, 80},
        {"TDOC_girlbucketmilkright_Sc8", "woman-farmer", "bucket", 53, 78},
        {"TDOC_girlwavingright_Sc8", "woman-farmer-light", "waving-hand", 21, 48},
        {"TDOC_girlbucketonhead_Sc8", "woman-farmer-dark", "bucket", 39, 66},
    };
    Movie group;
    for (int i = 0; const auto& maid : maids) {
        // Two rows of four. The first has x 90 to 585 at y 430; the second is shifted by 70, so
        // that the fifth maid stands at (160, 590), between two of those behind her.
        const Point at{90 + 165.0 * (i % 4) + (i / 4) * 70, i < 4 ? 430.0 : 590.0};
        // The name also decides the picture: only the maid whose name ends this way has her bucket
        // on her head, and the others hold their things at the side.
        const Point held = std::string_view(maid.name).ends_with("onhead_Sc8") ? Point{0, -80} : Point{-55, 25};
        group
            .add(idler(with(maid.who, 150, maid.holds, 56, held), maid.idleEnd, maid.frames, i % 2 ? Bounce : Pop),
                 maid.name)
            .at(at);
        ++i;
    }
    // The group sits at the scene's origin, so the maids' places within it remain scene
    // coordinates.
    day.put(group, "TDOC_girlsgroup_Sc8", {0, 0});
    day.put(idler(figure("cow", 260), 64, 90, Shake), "TDOC_cowright_Sc8", {860, 600});
    return day.hintAt("tdocSc8Arrow", {860, 500}).clip();
}

/// Frame 1: standing in a row; frame 2: dancing.
Movie dancers(const char* const (&who)[9]) {
    // The parameter is a reference to an array of exactly nine names, so a list of another length
    // does not compile. The two frames hold two sets of the same girls at the same places, and
    // code switches between them by frame.
    Movie clip(2);
    for (int i = 0; i < 9; ++i) {
        const Shape girl = standing(figure(who[i], 210));
        const Point at{95 + 104.0 * i, 425};
        // Loop lengths from 40 to 64 frames keep the girls from breathing in step. They pass input
        // on, which leaves the taps to the hit area that the scene lays over them.
        clip.add(breathing(girl, 40 + i * 3)).only(1).at(at).passesInput();
        // Neighbours have different gestures, and lengths of 24, 28 and 32 frames in turn.
        clip.add(looping(girl, i % 2 ? Twirl : Bounce, 24 + i % 3 * 4, 150)).only(2).at(at).passesInput();
    }
    return clip.stopAt(1);
}

Movie ninthDay() {
    Day day(Scenery::Stage);
    // This day shows the top of its scene on every screen, so its stage is raised to meet the dancers' feet.
    day.paint(Shape()
                  .box({0, 380, 1024, 388}, 0xE9B872)
                  .box({0, 380, 1024, 16}, 0xC98E4A)
                  .oval(Rect::around({512, 560}, 700, 180), 0xF3D29B));
    // Seven lamps along the front edge of the stage, from x 80 to 944.
    for (int i = 0; i < 7; ++i) day.paint(Shape().circle({}, 16, yellow).circle({}, 9, white), {80 + 144.0 * i, 400});
    constexpr const char* girls[9] = {"woman-dancing-light",        "woman-dancing",        "woman-dancing-dark",
                                      "woman-dancing-medium-light", "woman-dancing-medium", "woman-dancing-medium-dark",
                                      "woman-dancing-light",        "woman-dancing-dark",   "woman-dancing-medium"};
    day.put(dancers(girls), "ninegirls", {0, 0});
    // Covers the whole row, from y 200 to 430, with the dancers' feet at 425.
    return day.put(hitArea({0, 0, 1010, 230}), "girlsTap", {7, 200}).clip();
}

Movie leapers() {
    constexpr int frames = 36;
    constexpr const char* lords[] = {"man-dancing-light", "man-dancing", "man-dancing-dark", "man-dancing-medium",
                                     "man-dancing-medium-light"};
    Movie clip(frames);
    for (int i = 0; i < 10; ++i) {
        const Shape lord = standing(figure(lords[i % 5], 170).add(figure("crown", 56), {0, -94}));
        // Two rows of five; the second is 90 further right and lower, and is added later, so it
        // stands in front.
        const Point at{100 + 185.0 * (i % 5) + (i / 5) * 90, i < 5 ? 430.0 : 600.0};
        // Each lord starts a frame after the one before, and each leap spans 25 frames: the first
        // from 2 to 27, the last from 11 to 36. The 9 is the last index, so another number of
        // lords needs another value here for the last leap to end with the clip.
        gesture(clip.add(lord).at(at).passesInput(), Bounce, 2 + i, frames - 9 + i, 200);
    }
    return clip.stopAt(1);
}

Movie tenthDay() {
    Day day(Scenery::Snow);
    day.paint(snowyGround());
    day.put(leapers(), "tenmen", {0, 0});
    // A single area for all ten, spanning y 270 to 610, as the lords pass input on.
    return day.put(hitArea({0, 0, 1000, 340}), "mensTap", {12, 270}).clip();
}

Shape bagpipe() {
    return Shape()
        .oval(Rect::around({}, 70, 50), 0x8E44AD)
        .stroke("M-20-20L-40-70M0-24L0-80M20-20L40-66", ink, 7)
        .stroke("M30 10L60 40", ink, 6);
}

Movie eleventhDay() {
    Day day(Scenery::Forest);
    for (int i = 1; i <= 11; ++i) {
        // Picks the instrument of each monkey: 1 is the bagpipe, for monkeys 2 and 8, 2 is the
        // flute, for monkey 5, and 3 is the trumpet, for the other eight.
        const int sound = std::array{3, 1, 3, 3, 2, 3, 3, 1, 3, 3, 3}[i - 1];
        Shape monkey = figure("monkey", 130);
        if (sound == 1) monkey.add(bagpipe(), {-50, 10});
        if (sound == 2) monkey.add(figure("flute", 80), {-40, 0}, 1, -30);
        if (sound == 3) monkey.add(figure("trumpet", 70), {-50, 0});
        // Six monkeys in the upper row and five in the lower, which is shifted by 80: monkey 7
        // stands at (170, 575).
        const Point at{90 + 165.0 * ((i - 1) % 6) + ((i - 1) / 6) * 80, i <= 6 ? 410.0 : 575.0};
        day.put(actor(monkey, 20, i % 2 ? Bounce : Wiggle), fmt::format("monkey{}", i), at);
    }
    // Like the ninth and tenth days, this one has no pointing hand.
    return day.clip();
}

Movie twelfthDay() {
    Day day(Scenery::Night);
    day.paint(lyricsGround(0x8FA9D9)).paint(standing(figure("christmas-tree", 260)), {512, 310});
    for (int i = 1; i <= 12; ++i) {
        // The index is i % 4 with i counting from 1, so the first santa gets entry 1, and the long
        // drums go to 3, 4, 7, 8, 11 and 12.
        const char* drum = std::array{"long-drum", "drum", "drum", "long-drum"}[i % 4];
        // The same face returns after six, so the two santas of a column look alike; the sixth and
        // twelfth take entry 0.
        const char* face = std::array{"santa-claus-light",        "santa-claus-medium",      "santa-claus-dark",
                                      "santa-claus-medium-light", "santa-claus-medium-dark", "santa-claus"}[i % 6];
        const Shape santa = figure(face, 130).add(figure(drum, 64), {-40, 40});
        // The length of each santa's clip, in the order of their numbers. The gesture stretches to
        // fill it, so 36 frames give a slower movement than 16.
        const int frames = std::array{20, 16, 26, 16, 36, 16, 16, 16, 36, 20, 16, 26}[i - 1];
        const Point at{85 + 168.0 * ((i - 1) % 6) + ((i - 1) / 6) * 24, i <= 6 ? 410.0 : 575.0};
        day.put(actor(santa, frames, i % 3 ? Bounce : Wiggle), fmt::format("santa{}", i), at);
    }
    return day.hintAt("tdocSc12Arrow", {120, 330}).clip();
}

} // namespace

Movie twelveDaysArt() {
    // The order of this list decides both the root frame and the number in the name of each scene.
    const Movie days[] = {firstDay(),   secondDay(), thirdDay(), fourthDay(), fifthDay(),    sixthDay(),
                          seventhDay(), eighthDay(), ninthDay(), tenthDay(),  eleventhDay(), twelfthDay()};
    Movie root(12);
    for (int n = 1; const Movie& day : days) {
        // Each scene exists on its own frame alone, so going to root frame n shows TDOC_Scene n
        // and takes the others away.
        root.add(day, fmt::format("TDOC_Scene{}", n)).only(n);
        ++n;
    }
    return root.stopAt(1);
}

} // namespace wt::content::twelvedays
