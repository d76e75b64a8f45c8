/*
 * Describes the animal train as a World, with an engine, a forest skyline and nineteen activity
 * panels. Most animals are ready-made figures, while the hyena, the alligator, the peacock and the
 * two colouring pages are drawn here from paths. panels() joins them with the shared activities
 * and gives each panel its name. The letters in these names tell the panels apart and are not
 * initials: letter_a is the deer.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/rides/RideTemplate.h"

namespace wt::content::rides {
namespace {

using namespace palette;

Shape hyena() {
    constexpr Color fur = 0xD9B27C, dark = 0x7A5A48;
    Shape pup;
    // The tail and legs come first, so that the body drawn next covers the ends where they join
    // it.
    pup.stroke("M40 4Q52 8 50 24", dark, 6).stroke("M-14 14V46M-2 16V46M24 16V46M35 14V46", fur, 8);
    pup.blob(outline("M-18-26L-4-24L-2-18L8-18L10-12L22-10L-10 0Z"), dark, 2)
        .fill("M-22-16Q10-18 36-4Q46 8 38 24H-14Q-28 10-22-16Z", fur);
    // The first entry names its type, because a list of bare braces would give the loop no element
    // type to work with.
    for (const Point spot : {Point{2, 2}, {14, 12}, {20, -1}, {31, 9}, {-4, 15}, {27, 20}}) pup.circle(spot, 3, dark);
    for (const double x : {-44, -14}) pup.circle({x, -38}, 10, fur).circle({x, -38}, 6, dark);
    pup.circle({-29, -19}, 20, lighter(fur, 0.15)).oval({-40, -18, 22, 19}, dark).oval({-33, -17, 8, 6}, ink);
    return pup.circle({-37, -24}, 2.6, ink).circle({-21, -24}, 2.6, ink).stroke("M-35-8Q-29-2-23-8", white, 1.8);
}

/// Facing left, sitting up.
Shape alligator() {
    constexpr Color hide = 0x2FA866, belly = 0xD8F0A0;
    Shape baby;
    baby.blob(outline("M20-22L32-18L26-8L37-2L28 6L39 14L26 22Z"), darker(hide, 0.3), 2)
        .fill("M20 22Q42 34 54 14Q56 48 16 48Z", hide);
    baby.oval({-16, -22, 48, 70}, hide)
        .oval({-12, -2, 26, 46}, belly)
        .stroke("M-8 8L-22 14M16 8L6 18M-4 46H-16M20 46H8", darker(hide, 0.15), 8);
    baby.box({-50, -32, 74, 28}, hide, 14).circle({-41, -31}, 6, hide).circle({-41, -32}, 2, ink);
    // The pupils sit 1.5 units left of the whites, so the eyes look the way the snout points.
    for (const double x : {-6, 11})
        baby.circle({x, -36}, 11, hide).circle({x, -37}, 7, white).circle({x - 1.5, -37}, 3.6, ink);
    return baby.fill("M-36-15L-32-9L-28-14ZM-20-14L-16-8L-12-15Z", white)
        .stroke("M-47-17Q-14-10 4-20", ink, 1.8)
        .circle({11, -17}, 4, pink);
}

Shape animal(std::string_view name) { return figure(name, 100); }

ColouringPage pageOf(const std::vector<const char*>& regions, const Shape& details) {
    ColouringPage page{.details = details};
    // Each path becomes a region of its own, filled white. Eyes and lines are kept apart in
    // `details`, so they belong to no region.
    for (const char* region : regions) page.regions.push_back({Shape().fill(region, white), white, {}});
    return page;
}

ColouringPage dinosaur() {
    // The spikes and legs overlap the body and are listed before it. The legs, for example, begin
    // at y 90, while the body reaches beyond y 125.
    return pageOf(
        {"M-70-20L-50-130L10-70L60-160L110-70L180-115L175 0Z",
         "M-90 90H10V200Q10 220-10 220H-70Q-90 220-90 200ZM70 90H170V200Q170 220 150 220H90Q70 220 70 200Z",
         "M-120 30C-90-80 130-90 190 10Q240 50 285-10C290 100 220 130 170 125C100 160-130 170-120 30Z",
         "M-275-160C-275-235-120-250-110-160Q-105-70-60-25Q-50 50-120 70Q-190 10-190-105C-240-100-275-120-275-160Z"},
        Shape().circle({-190, -178}, 11, ink).stroke("M-252-146Q-226-126-198-140", ink, 6));
}

ColouringPage horse() {
    // The hoof lines among the details run from -120 to -45 and from 115 to 190, exactly the width
    // of the legs in the third path, so the two must be changed together.
    return pageOf({"M150-10C230-70 295 10 275 150C215 150 185 90 170 50Z", "M-150-205C-40-230 20-130 30-20L-90 0Z",
                   "M-130 20Q-130-40-60-40H120Q190-40 190 40V220H115V115H-45V220H-120Z",
                   "M-190-190L-180-245L-140-200Q-80-180-55-30Q-70 20-130 30L-160-75L-225-50C-275-45-295-95-265-125Z"},
                  Shape()
                      .circle({-185, -148}, 11, ink)
                      .circle({-256, -98}, 6, ink)
                      .stroke("M-246-70Q-226-68-212-82M-120 192H-45M115 192H190", ink, 6));
}

Movie peacock(Movie panel) {
    constexpr Point rump{1075, 410};
    const Shape shapes[] = {Shape().circle({}, 54, red), Shape().blob(outline("M0-46L50 42H-50Z"), yellow, 7).centred(),
                            Shape().box(Rect::around({}, 100, 100), pink, 10),
                            Shape().blob(starPath(54), orange, 6).centred()};
    Shape bird;
    std::vector<Piece> eyes;
    for (int i = 0; const Shape& shape : shapes) {
        // The four feathers fan out evenly at -72, -24, 24 and 72 degrees. The increment happens
        // here, so `i` is already 1 when the first feather picks its colour, which makes that one
        // teal.
        const double turn = -72 + 48 * i++;
        bird.add(Shape()
                     .fill("M0 0C-50-70-92-150-92-215A92 92 0 0 1 92-215C92-150 50-70 0 0Z", i % 2 ? teal : green)
                     .rimmed(white, 3),
                 rump, 1, turn);
        // The eye sits 215 units up the unturned feather, and its place is turned about the rump
        // by the same angle as the feather. At 72 degrees that is about 204 to the side and 66 up.
        // Only the place is turned, so the shape itself stays upright.
        eyes.push_back({shape.rimmed(white, 3), shape.silhouette(darker(teal, 0.55)),
                        Matrix::placing(rump, 1, 1, turn).apply(Point{0, -215})});
    }
    Shape body;
    body.stroke("M-18 50V84M18 50V84", orange, 8)
        .oval({-56, -50, 112, 116}, blue)
        .box({-22, -100, 44, 80}, blue, 20)
        .circle({0, -100}, 38, blue);
    body.circle({-14, -108}, 6, ink).circle({14, -108}, 6, ink).blob(outline("M-9-94H9L0-80Z"), yellow, 2);
    // The body goes on after the feathers and hides the point where they all meet.
    panel.add(bird.add(body, rump));
    addPieces(panel, "l", eyes, true);
    return withStars(panel);
}

Movie shadows(std::string_view letter, const std::vector<Shape>& animals) {
    // The caption is a question here, as the animals' names would give the answer away.
    Movie panel = wayside("Who is it?");
    addShelf(panel);
    addPieces(panel, letter, shadowsOf(animals), true);
    return withStars(panel);
}

Movie alligatorEggs(Movie panel) {
    panel.add(Shape().oval(Rect::around({}, 640, 130), sand)).at({1210, 625});
    panel.add(breathing(inSquare(alligator(), 300).mirrored())).at({780, 370});
    // The eggs stand at 1070 and 1350, evenly about the middle of the nest at 1210. The grown
    // alligator to their left is mirrored, so it faces them.
    for (int n = 1; n <= 2; ++n)
        panel.add(hatchingEgg(330, alligator()), numbered("mcTap", n)).at({790.0 + 280 * n, 640});
    return panel;
}

std::vector<std::pair<std::string, Movie>> panels() {
    using enum Scenery;
    // Unlike a list named by position, each row states its own name, so rows can be moved freely.
    // Where a letter is also passed to the activity it must agree with that name; for letter_l it
    // is written inside peacock().
    return {
        {"letter_a", jigsaw(wayside("deer"), "a", animal("deer"), Forest)},
        {"letter_b", jigsaw(wayside("gorilla"), "b", animal("gorilla"), Forest)},
        {"letter_c", jigsaw(wayside("hyena"), "c", hyena(), Meadow)},
        {"letter_d", jigsaw(wayside("lion"), "d", animal("lion"), Meadow)},
        {"letter_e", jigsaw(wayside("rhino"), "e", animal("rhinoceros"), River)},
        {"letter_f", dotToDot(wayside("bear"), animal("bear"))},
        {"letter_g", dotToDot(wayside("duck"), animal("duck"))},
        {"letter_h", dotToDot(wayside("fox"), animal("fox"))},
        {"letter_i", dotToDot(wayside("kangaroo"), animal("kangaroo"))},
        {"letter_j", dotToDot(wayside("panda"), animal("panda"))},
        {"letter_k", alligatorEggs(wayside("alligator"))},
        {"letter_l", peacock(wayside("peacock"))},
        {"letter_m", feeding(wayside("rabbit"), animal("rabbit"), figure("carrot", 100))},
        {"letter_n", feeding(wayside("monkey"), animal("monkey"), figure("banana", 100))},
        {"letter_o", colouring(wayside("dinosaur"), dinosaur())},
        {"letter_p", colouring(wayside("horse"), horse())},
        {"letter_q", shadows("q", {animal("panda"), animal("fox"), animal("tiger")})},
        {"letter_r", shadows("r", {animal("parrot"), animal("ostrich"), animal("owl")})},
        {"letter_s", shadows("s", {animal("zebra"), animal("donkey"), animal("goat")})},
    };
}

} // namespace

World animalTrain() {
    Shape engine;
    engine.blob(outline("M228-130L218-184H262L252-130Z"), orange, 5).circle({176, -140}, 20, yellow);
    engine.box({120, -140, 166, 90}, blue, 34).box({196, -140, 12, 90}, yellow).circle({286, -100}, 13, yellow);
    // Two posts, a roof and a low wall leave the cab open between them. The posts' outer edges are
    // 10 and 134, and the seat at x 72 is the middle of that, so moving the cab means moving the
    // seat.
    engine.box({10, -215, 12, 110}, red)
        .box({122, -215, 12, 110}, red)
        .box({0, -228, 144, 22}, yellow, 11)
        .box({10, -118, 124, 70}, red, 8);
    engine.box({4, -58, 280, 20}, ink, 8).blob(outline("M278-56L304-20H278Z"), red, 4);
    engine.circle({240, -214}, 14, white).circle({218, -240}, 19, white);
    // The palm is tinted towards white to look distant, and is used twice below, the second time
    // mirrored, so that the two ends of the skyline differ.
    const Shape palm = onItsFoot(figure("palm-tree", 210)).recolored(ColorTransform::tint(white, 0.3));
    return {.title = "Animal Train",
            .scenery = Scenery::Forest,
            .emblem = figureGroup({"giraffe", "lion", "zebra"}),
            .vehicle = engine,
            .driver = mascot(104),
            .seat = {72, -152},
            .playerHeight = 320,
            .layerHeight = 320,
            .horizon = 480,
            .onRails = true,
            .skyline = {palm, tree(170, 0x8FD99A), fir(200, 0x8FD9B0), tree(120, 0xA2DDB4), palm.mirrored()},
            .panels = panels};
}

} // namespace wt::content::rides
