/*
 * Builds the underwater world, whose doors lead to scenes drawn here or, through lambdas, to the
 * shared mini-games. In the scenes with a chest, buckets, a dolphin or bubbles, frame 1 is the
 * resting state and later frames show what has been collected, eaten or set free. The shark's run
 * is made of tiles 1000 units wide, added to the screen layer by layer. Most other scenes start
 * from centredScene and measure from its middle.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/worldwalk/WorldTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content::worldwalk {
namespace {

using namespace palette;
constexpr Scenery sea = Scenery::Underwater;

Shape ball(double radius, Color color) {
    return Shape()
        .circle({}, radius, white)
        .circle({}, radius * 0.93, color)
        .circle(Point{-0.3, -0.35} * radius, radius * 0.22, lighter(color, 0.6));
}
Shape coin() { return Shape().circle({}, 50, orange).circle({}, 43, yellow).blob(starPath(24), orange, 3); }
/// It stands on the origin.
Shape seaweed(double height, Color color) {
    // The stems rise from y -6 to -94, nearly 100 units with the width of the stroke, so height /
    // 100 gives about the height asked for.
    return Shape()
        .stroke("M0-6q-16-16 0-30t0-30t0-28M16-6q14-14 2-28t4-30M-16-6q-14-12-4-24t-4-24", color, 9)
        .scaled(height / 100);
}

Shape distantWater() {
    Shape distance;
    // k * 3 % 7 runs through 0, 3, 6, 2, 5, 1, 4, so the seven bubbles all lie at different
    // heights while x moves on by 200.
    for (int k = 0; k < 7; ++k)
        distance.circle({100.0 + 200 * k, 90.0 + 120 * (k * 3 % 7)}, 14 + 9 * (k % 3), {0xFFFFFF, 0.25});
    for (const Point place : {Point{380, 420}, {1230, 820}, {900, 300}})
        distance.add(figure("fish", 90).silhouette(darker(water, 0.14)), place);
    return distance;
}

void sharkRun(const Screen& screen) {
    const auto sandBank = [](double height, double y) {
        return Shape().fill(rolling({0, 0, 1000, height}, y, 12, 2), sand);
    };
    // Adds equal copies numbered from 1. The order of the calls is the order in depth: the shark
    // comes after ground and rings, and the front rocks come after the shark.
    const auto layer = [&](std::string_view name, int pieces, const Movie& piece) {
        for (int n = 1; n <= pieces; ++n) screen.add(piece, numbered(name, n));
    };
    screen.add(Movie::of(Shape().box({0, 0, 1000, 800}, water)), "water_bg");
    layer("blackGrass", 4,
          runnerPiece(1040, Shape()
                                .add(seaweed(420, darker(water, 0.12)), {250, 880})
                                .add(seaweed(300, darker(water, 0.12)), {720, 880})));
    // The sand of this layer lies behind the joints of the next.
    layer(
        "plant", 3,
        runnerPiece(
            680,
            Shape().add(seaweed(220, green), {420, 440}).add(seaweed(160, teal), {860, 440}).add(sandBank(520, 430))));
    layer(
        "water", 3,
        runnerPiece(800, Shape().add(bubble(20), {200, 260}).add(bubble(12), {540, 420}).add(bubble(26), {800, 200})));
    layer(
        "ground", 4,
        runnerPiece(
            680, sandBank(550, 450).add(figure("coral", 150), {220, 410}).add(figure("spiral-shell", 80), {700, 480})));
    Movie ring;
    ring.extent({0, 0, 1000, 720});
    ring.add(collectable(coin(), "waterCoinInner"), "waterCoin1").at({330, 112});
    // 500 units on from the first coin, which keeps the spacing even across the joints of the
    // tiles.
    ring.add(collectable(coin(), "waterCoinInner"), "waterCoin2").at({830, 372});
    layer("ring", 4, ring);

    Movie shark;
    shark.extent({-120, -110, 300, 220})
        .add(bobbing(figure("shark", 280).rimmed(white, 8).mirrored().fitted({-110, -95, 280, 195}), 30, 100));
    // Lies at the front end of the shark, whose picture is fitted to end at x 170. It is added
    // beside the bobbing picture, not inside it, so it does not bob along.
    shark.add(Movie().extent({130, -25, 50, 50}), "waterSharkNose");
    screen.add(shark, "waterShark");
    layer("frontRock", 3,
          runnerPiece(400, Shape().fill("M380 400Q400 320 490 330Q560 300 610 400Z", darker(grey, 0.3))));
    screen.add(collectingBar(coin()), "waterCoinBar");
    screen.add(drifting(pointingHand(90), {0, -260}, 48), "feedArrow").passesInput();
    // These have no picture, only a touch area around their origin.
    for (const char* name : {"upDir", "downDir"})
        screen.add(Movie().touchArea(Path::rectangle(Rect::around({}, 100, 100))), name);
}

void pearls(const Screen& screen) {
    constexpr Point places[] = {{-410, 130}, {-300, -130}, {0, -230}, {300, -130}, {410, 130}};
    const Shape pearl = ball(58, lighter(pink, 0.75));
    Movie chest(6);
    chest.add(
        Shape().box({-190, -170, 380, 170}, darker(brown, 0.25), 60).box({-165, -145, 330, 145}, darker(red, 0.3), 44));
    // Frame 1 is the empty chest and pearl k joins in frame k + 2, so frame 6 holds all five. They
    // go in between the back and the front, which covers whatever reaches below y -20.
    for (int k = 0; k < 5; ++k) chest.add(pearl.scaled(0.7)).at({(k - 2) * 66.0, k % 2 ? -56.0 : -34}).span(k + 2, 6);
    chest.add(Shape()
                  .box({-200, -20, 400, 170}, brown, 22)
                  .box({-200, -20, 400, 34}, yellow, 14)
                  .box({-28, -4, 56, 70}, yellow, 16)
                  .circle({0, 32}, 11, ink));
    chest.add(starBurst(220), "stars");

    Movie scene = centredScene(sea, 1.2);
    scene.add(chest, "container").at({0, 190});
    for (int n = 1; const Point place : places) scene.add(draggable(pearl), numbered("obj", n++)).at(place);
    scene.add(rejoicing(figure("crab", 280)), "final").at({0, -150});
    screen.add(scene, "ccontent");
}

// The order counts: dotToDot numbers the dots by it and draws its hint from the first to the
// second.
const std::vector<Point> sharkDots = {{-410, 50}, {-230, -100}, {-50, -120}, {60, -280}, {120, -100},
                                      {290, -20}, {430, -150},  {430, 210},  {270, 120}, {-90, 210}};
constexpr Color sharkSkin = 0x8FA8C8;
Shape sharkFace() {
    return Shape()
        .circle({-230, 0}, 30, white)
        .circle({-236, 2}, 17, ink)
        .stroke("M-300 85Q-220 135-150 90M-60-20q20 50 0 100M-10-20q20 50 0 100", ink, 9);
}

void dolphin(const Screen& screen) {
    constexpr const char* iceCreams[] = {"soft-ice-cream", "ice-cream", "shaved-ice", "soft-ice-cream"};
    Movie eater(32);
    // Frame 1 is the dolphin at rest. The chewing fills frames 2 to 30, and the heart rises and
    // fades from 6 to 31.
    gesture(eater.add(figure("dolphin", 440).rimmed(white, 8)), Gesture::Pop, 2, 30);
    eater.add(figure("red-heart", 80)).at({-150, -170}).span(6, 31).key(6, {}).key(31, {.y = -90, .alpha = 0});
    eater.label(4, "PS_eating/Chew11");
    Movie area;
    area.add(eater, "_target").at({270, 30});
    for (int k = 0; k < 4; ++k) {
        const Shape served = Shape().add(bubble(100)).add(figure(iceCreams[k], 150));
        area.add(draggable(served), numbered("obj", k + 1)).at(gridCell(k, 2, 2, {220, 250}) + Point{-280, 50});
    }
    // Here ccontent is a child that holds the dolphin and the ice creams, and the scene around it
    // is named bg.
    Movie scene = centredScene(sea, 1.13);
    scene.add(area, "ccontent");
    screen.add(scene, "bg");
}

void colourBalls(const Screen& screen) {
    constexpr Color colors[] = {red, yellow, green};
    Movie scene = centredScene(sea, 1.35);
    for (int k = 0; k < 3; ++k) {
        Movie container(4);
        // Ball i joins in frame i + 2, so frame 1 is an empty bucket and frame 4 has all three
        // balls. The bucket is added after them to stand in front.
        for (int i = 0; i < 3; ++i) container.add(ball(44, colors[k])).at({(i - 1) * 74.0, -112}).span(i + 2, 4);
        container.add(bucket(colors[k]));
        scene.add(container, numbered("container", k + 1)).at({(k - 1) * 340.0, 265});
    }
    const auto placeOf = [](int i) {
        return i < 4 ? gridCell(i, 4, 1, {190, 0}) + Point{0, -230} : gridCell(i - 4, 5, 1, {190, 0}) + Point{0, -60};
    };
    for (int i = 0; i < 9; ++i) {
        // i / 3 shifts each group of three by one more, so the colours run 0 1 2, 1 2 0, 2 0 1.
        // Every group has each colour once, which keeps the names unique: i = 4 gives
        // container3t2. No two neighbours in a row are alike.
        const int k = (i + i / 3) % 3;
        scene.add(draggable(ball(62, colors[k])), fmt::format("container{}t{}", k + 1, i / 3 + 1)).at(placeOf(i));
    }
    scene.add(starBurst(170), "tapAnim");
    addDragHint(scene, placeOf(0), {-340, 240}, "feedArrow");
    screen.add(scene, "ccontent");
}

void fishInBubbles(const Screen& screen) {
    constexpr const char* captives[] = {"tropical-fish", "fish",      "blowfish", "octopus",
                                        "shrimp",        "jellyfish", "turtle"};
    constexpr Rect box{0, 0, 1024, 780};
    // The bubble's radius is 75 too, so a target's origin is the top left corner of its bubble.
    constexpr Point middle{75, 75};
    Movie scene;
    scene.add(backdrop(sea, box));
    for (int k = 0; k < 10; ++k) {
        // The bubble swells and fades by frame 5, the fish drifts off to the left from 4 to 21,
        // and frame 22 is empty. With seven captives for ten targets, the last three repeat the
        // first three.
        Movie target(22);
        target.add(figure(captives[k % 7], 96))
            .at(middle)
            .span(1, 21)
            .key(4, {}, Blend::In)
            .key(21, {.x = -220, .y = -40, .alpha = 0});
        target.add(bubble(75)).at(middle).span(1, 5).key(5, {.scaleX = 1.3, .scaleY = 1.3, .alpha = 0});
        scene.add(target, numbered("obj", k + 1, "_empty")).at({(k < 5 ? 140 : 60) + k % 5 * 170.0, 600});
    }
    scene.add(confetti(box), "final");
    screen.add(scene, "ccontent");
}

} // namespace

World underTheSea() {
    // The lambda keeps the pointer, not a copy of the text. That holds because the callers pass
    // string literals, which last as long as the program.
    const auto parts = [](const char* animal) {
        return Door{figure(animal, 100),
                    [animal](const Screen& screen) { partsAssembly(screen, sea, 1.35, figure(animal, 100), 4); }};
    };
    return {
        .title = "Under the Sea",
        .scenery = sea,
        .ground = water,
        .hero = figure("tropical-fish", 270).mirrored().rimmed(white, 7),
        .sights = {"coral", "jellyfish", "fish", "spiral-shell", "turtle", "blowfish", "crab", "squid", "anchor",
                   "lobster", "whale"},
        .speck = bubble(12),
        .distance = distantWater(),
        .homeBox = Rect::around({}, 1900, 960),
        .loadingWidth = 1.25,
        .doors = {{figure("shark", 100), sharkRun},
                  {figure("oyster", 100), pearls},
                  {dotPicture(sharkDots, sharkSkin, sharkFace()),
                   [](const Screen& screen) { dotToDot(screen, sea, 1.35, sharkDots, sharkSkin, sharkFace()); }},
                  parts("spouting-whale"),
                  {figure("dolphin", 100), dolphin},
                  parts("octopus"),
                  {bucket(red), colourBalls},
                  {figure("bubbles", 100), fishInBubbles},
                  {panel(Rect::around({}, 210, 260), white, orange).add(smilingStar(130)), [](const Screen& screen) {
                       memoryCards(screen, sea, 1.1, {"crab", "turtle", "octopus", "tropical-fish"});
                   }}}};
}

} // namespace wt::content::worldwalk
