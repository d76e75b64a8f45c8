// The subjects of the sea puzzles. Each is about 200 units long, and faces left.

#include "content/recipes/games/adventure/Board.h"

namespace wt::content::adventure {
namespace {

constexpr Color gold = 0xFFB92E;

// Pupil and highlight are shifted left so that the creature looks the way it faces. The shifts do
// not scale with radius: the highlight sits 5 from the centre, so below a radius of about 6.25 it
// would leave the white.
Shape eye(double radius = 11) {
    return Shape().circle({}, radius, white).circle({-2, 0}, radius * 0.6, ink).circle({-4, -3}, radius * 0.2, white);
}
Shape smile() { return Shape().stroke("M-10 0Q0 11 12 2", ink, 3.5); }
Shape lips() { return Shape().oval({-12, -11, 24, 12}, red).oval({-11, -1, 22, 12}, red); }
// The creature comes in by value, so a shared shape such as crab stays bare for its next use.
// Calls can be nested to give one creature two props.
Shape with(Shape creature, std::string_view prop, double size, Point at, double rotation = 0) {
    return creature.add(figure(prop, size), at, 1, rotation);
}

Shape hat(Color color) {
    return Shape()
        .box({-24, -38, 48, 38}, color, 14)
        .box({-24, -14, 48, 10}, cream)
        .stroke("M-42-8Q0 10 42-8", darker(color, 0.15), 10);
}

// halfHeight stretches the trunk and carries the top and bottom fins with it, while tail, side
// fin, eye and smile stay put. At 52 the top fin starts at -72, so 20 units of it stand above the
// trunk, which is painted over the rest.
Shape fish(Color body, Color fins, std::optional<Color> stripes = {}, double halfHeight = 52) {
    const Path trunk = Path::ellipse({-85, -halfHeight, 150, 2 * halfHeight});
    Shape shape;
    shape.blob(outline("M50 0L100-38Q88 0 100 38Z"), fins, 7).oval({-30, -halfHeight - 20, 70, 56}, fins);
    shape.oval({-10, halfHeight - 24, 40, 38}, fins).fill(trunk, body);
    // The stripes run from -70 to 70, beyond the default trunk, and are cropped to it so that
    // their ends follow its curve.
    if (stripes)
        shape.add(Shape().stroke("M-32-70Q-14 0-32 70M4-70Q22 0 4 70M38-70Q52 0 38 70", *stripes, 14).cropped(trunk));
    return shape.blob(outline("M-18 10L10 0Q16 14 6 26Z"), fins, 4).add(eye(), {-52, -12}).add(smile(), {-62, 14});
}

// Twelve spines fan out around {-10, 0}, the centre of the trunk that fish draws from -85 to 65.
// They reach from 64 to 84, and the body, 70 high each way, goes on afterwards to bury their
// bases.
Shape blowfish(Color color) {
    Shape shape;
    for (int turn = 0; turn < 360; turn += 30)
        shape.add(Shape().blob(outline("M-8-64L0-84L8-64Z"), darker(color, 0.2), 3), {-10, 0}, 1, turn);
    return shape.add(fish(color, lighter(color, 0.45), {}, 70));
}

Shape shark(Color color, bool hammer = false) {
    const Path trunk = outline("M-100 2Q-70-46-10-44Q50-40 84-6L84 8Q40 46-20 44Q-80 40-100 2Z");
    Shape shape;
    shape.blob(outline("M-16-40Q0-72 26-76L24-34ZM74 0L110-46L100 0L108 34Z"), darker(color, 0.12), 5)
        .fill(trunk, color);
    shape.add(Shape().oval({-110, 10, 180, 60}, white).cropped(trunk))
        .blob(outline("M-8 26L26 58L22 22Z"), darker(color, 0.12), 5);
    shape.stroke("M-24-14q5 9 0 18M-12-14q5 9 0 18", darker(color, 0.3), 3).add(smile(), {-60, 19}, 1.4);
    // The plain shark is seen from the side and shows one eye. The hammer is a bar across the
    // front of the snout with an eye near each end; it stops at x = -74, about where the mouth
    // begins.
    if (!hammer) return shape.add(eye(10), {-58, -12});
    return shape.box({-108, -54, 34, 100}, color, 17).add(eye(), {-91, -38}).add(eye(), {-91, 30});
}

Shape crocodile(Color color) {
    Shape shape;
    // Spines stand at x = -10, 10, 30 and 50. They and the legs are added before the body so that
    // it covers the joins.
    for (double x = -10; x < 60; x += 20)
        shape.blob(polygon({{x, -22}, {x + 8, -38}, {x + 16, -20}}), darker(color, 0.25), 3);
    shape.box({-28, 14, 24, 38}, darker(color, 0.15), 10).box({30, 14, 24, 38}, darker(color, 0.15), 10);
    shape.blob(outline("M-40-22H50Q84-14 108-34Q104 22 50 26H-40Z"), color, 5).box({-112, -22, 100, 46}, color, 22);
    shape.circle({-44, -28}, 19, color).add(eye(), {-45, -30}).circle({-98, -21}, 8, color).circle({-98, -20}, 3, ink);
    return shape.fill("M-92 5l6 10l6-9ZM-72 7l6 10l6-10Z", white).stroke("M-104 3Q-66 12-38 0", ink, 3.5);
}

Shape starfish(Color color) {
    Shape shape = Shape().blob(starPath(80), color, 14);
    for (int turn = 0; turn < 360; turn += 72)
        shape.add(Shape().circle({0, -68}, 5, cream).circle({0, -52}, 6, cream), {}, 1, turn);
    return shape.add(smilingFace(66));
}

// Only the three left arms are drawn; the mirror image supplies the right ones. They begin between
// y = 14 and 26, inside the head that reaches down to 40, so the head must be painted after them.
Shape octopus(Color color) {
    const Shape arms =
        Shape().stroke("M-34 14Q-70 56-92 22M-24 22Q-44 84-72 66M-9 26Q-10 80-30 84", darker(color, 0.08), 19);
    return Shape(arms).add(arms.mirrored()).oval({-56, -72, 112, 112}, color).add(smilingFace(76), {0, -8});
}

Shape jellyfish(Color color) {
    Shape shape;
    for (const double x : {-48, -16, 16, 48})
        shape.add(Shape().stroke("M0 0q-14 22 0 42t0 40", lighter(color, 0.45), 12), {x, 0});
    return shape.blob(outline("M-76 4C-76-92 76-92 76 4Z"), color, 9).add(smilingFace(76), {0, -26});
}

Shape submarine(Color color, std::string_view pilot) {
    Shape shape;
    shape.stroke("M4-60V-88H-16", slateGrey, 10).box({-26, -68, 62, 40}, darker(color, 0.15), 12);
    shape.oval({98, -30, 16, 60}, slateGrey)
        .blob(outline("M60 0L92-26V26Z"), darker(color, 0.15), 6)
        .box({-105, -46, 190, 96}, color, 48);
    shape.circle({-44, 2}, 38, white).circle({-44, 2}, 32, sky).circle({20, 2}, 15, white).circle({20, 2}, 10, sky);
    // The pilot goes into the largest porthole, whose glass is 64 across, so a figure of size 48
    // leaves a margin.
    return with(shape.circle({55, 2}, 12, white).circle({55, 2}, 8, sky), pilot, 48, {-44, 2});
}

Shape stingRay() {
    return Shape()
        .stroke("M0 30Q6 86 62 72", darker(purple, 0.2), 9)
        .blob(outline("M0-56Q50-50 104 0Q44 14 0 46Q-44 14-104 0Q-50-50 0-56Z"), lighter(purple, 0.2), 7)
        .add(smilingFace(70), {0, -12});
}

Shape walrus() {
    const Color hide = lighter(brown, 0.2);
    Shape shape;
    shape.oval({56, 34, 60, 30}, brown)
        .oval({-56, -30, 140, 96}, hide)
        .circle({-26, -30}, 46, hide)
        .oval({-24, 46, 56, 24}, brown);
    shape.stroke("M-42-6V28M-12-6V28", white, 9).circle({-41, -16}, 17, sand).circle({-13, -16}, 17, sand);
    return shape.oval({-36, -34, 18, 13}, ink).add(eye(8), {-44, -47}).add(eye(8), {-10, -47});
}

Shape chest() {
    Shape shape;
    shape.box({-84, -74, 168, 80}, darker(brown, 0.25), 28);
    // Odd coins are yellow and centred at y = -20, even ones gold at -6, which makes two
    // overlapping rows from x = -63 to 63. The front panel, added next from y = -4 down, hides
    // what hangs below its edge, so the coins seem to lie inside.
    for (int i = 0; i < 7; ++i) shape.circle({i * 21.0 - 63, i % 2 * -14.0 - 6}, 17, i % 2 ? yellow : gold);
    shape.box({-90, -4, 180, 78}, brown, 10).box({-66, -4, 14, 78}, gold).box({52, -4, 14, 78}, gold);
    return with(shape.box({-15, 2, 30, 34}, gold, 8).circle({0, 17}, 6, ink), "gem-stone", 44, {10, -38});
}

Shape oyster() {
    Shape shape;
    // Five ribs open like a fan about {0, 30}. turn % 60 is 0 at -60, 0 and 60, giving yellow, and
    // -30 or 30 in between, giving gold.
    for (int turn = -60; turn <= 60; turn += 30)
        shape.add(Shape().oval({-25, -112, 50, 112}, turn % 60 ? gold : yellow), {0, 30}, 1, turn);
    return shape.blob(outline("M-92 26H92Q70 70 0 70Q-70 70-92 26Z"), gold, 6)
        .circle({0, 2}, 36, white)
        .add(smilingFace(48));
}

Shape eel() {
    constexpr const char* spine = "M-72-30Q-40-40-30 10T16 20T60-14T104 22";
    // Both strokes follow the same spine, so the narrow yellow line runs down the middle of the
    // body. The head is added later to cover where they start.
    Shape shape = Shape().stroke(spine, green, 34).stroke(spine, yellow, 7);
    return shape.oval({-112, -58, 68, 54}, green).add(eye(10), {-82, -38}).add(smile(), {-92, -21});
}

Shape seaHorse() {
    Shape shape;
    shape.blob(outline("M20-8L52-22V26ZM-4-86L10-100L16-84L32-86L26-60Z"), pink, 5)
        .stroke("M8 30Q24 92-14 90Q-34 84-20 66", orange, 17);
    shape.oval({-34, -40, 66, 92}, orange).oval({-32, -22, 30, 60}, yellow).circle({-2, -58}, 30, orange);
    return shape.stroke("M-20-52L-54-44", orange, 19).add(eye(10), {-6, -62});
}

Shape tambourine() {
    Shape shape = Shape().circle({}, 28, red).circle({}, 21, cream);
    for (int turn = 0; turn < 360; turn += 60) shape.add(Shape().circle({0, 27}, 6, yellow), {}, 1, turn);
    return shape;
}

} // namespace

// seaArt numbers its puzzles by position here, so entry 0 becomes activity 1, and it picks entry
// 31, the white-striped fish, and entry 35, the pink jellyfish, by index. Inserting, removing or
// moving an entry shifts those after it.
std::vector<Shape> seaCreatures() {
    // Turtle and crab serve two entries each. Shape(turtle) makes a copy first, because add
    // changes the shape it is called on.
    const Shape turtle = figure("turtle", 190), crab = figure("crab", 170);
    const Shape pogo =
        Shape().stroke("M-50-70H-10M-30-70V90M-58 58H20", red, 9).stroke("M-42 74H-18M-42 84H-18", slateGrey, 6);
    const Shape board = Shape()
                            .stroke("M-92 56Q-84 64-70 64H70Q84 64 92 56", red, 11)
                            .circle({-52, 80}, 11, ink)
                            .circle({52, 80}, 11, ink);
    const Shape lantern = Shape()
                              .circle({-96, -66}, 26, yellow.withAlpha(0.4))
                              .stroke("M-44-40Q-60-90-94-68", ink, 4)
                              .circle({-96, -66}, 13, yellow);
    // Placed for the plain shark: the disc of radius 12 at {-58, -13} covers the eye of radius 10
    // that shark puts at {-58, -12}. On a hammerhead it would miss both eyes.
    const Shape patch = Shape().stroke("M-78-26L-30 0", ink, 3).circle({-58, -13}, 12, ink);
    return {
        with(shark(lighter(blue, 0.1)), "soft-ice-cream", 84, {-118, 22}, -10),
        with(crab, "crown", 66, {0, -50}),
        with(crocodile(green), "headphone", 76, {-44, -38}),
        shark(slateGrey).add(hat(brown), {-46, -38}, 1, -12),
        with(fish(green, yellow).add(lips(), {-82, 12}), "lipstick", 66, {-120, 28}),
        starfish(green),
        shark(orange, true),
        octopus(purple).add(tambourine(), {96, 4}),
        fish(orange, red),
        stingRay(),
        blowfish(purple),
        with(figure("seal", 180), "volleyball", 56, {-52, -92}),
        with(shark(teal), "saxophone", 96, {-112, 60}),
        chest(),
        Shape(turtle).add(pogo),
        oyster(),
        with(fish(darker(blue, 0.2), orange), "saxophone", 90, {-116, 48}),
        with(fish(pink, purple), "top-hat", 64, {-40, -66}, -16),
        with(with(crab, "drum", 84, {-52, 70}), "drum", 84, {52, 70}),
        with(with(crocodile(green), "roller-skate", 50, {-16, 56}), "roller-skate", 50, {46, 56}),
        fish(darker(blue, 0.2), yellow, yellow).add(lips(), {-84, 10}, 1.2),
        with(fish(pink, red).add(lips(), {-82, 12}), "ribbon", 52, {-44, -52}, -20),
        with(crocodile(grass), "baby-bottle", 60, {-122, 28}, 20),
        fish(pink, yellow),
        Shape(turtle).add(board),
        with(walrus(), "saxophone", 96, {-72, 38}),
        with(fish(yellow, orange), "microphone", 66, {-118, 36}),
        fish(night, teal, lighter(teal, 0.5)).add(lantern),
        submarine(yellow, "cat-face"),
        fish(gold, orange, ink),
        fish(gold, lighter(orange, 0.3), {}, 60),
        fish(0xFF7A2E, darker(orange, 0.3), white, 44),
        fish(yellow, gold).add(hat(green), {-38, -46}, 1, -16),
        shark(slateGrey),
        shark(darker(blue, 0.25), true),
        jellyfish(pink),
        octopus(pink),
        submarine(purple, "dog-face"),
        shark(pink),
        fish(red, green, green),
        figure("lobster", 200).turned(-70),
        fish(0xFF8F8F, red, {}, 38),
        figure("spiral-shell", 200).recolored(ColorTransform::tint(pink, 0.4)).turned(-25),
        shark(darker(purple, 0.3)).add(patch),
        submarine(green, "frog"),
        starfish(yellow),
        eel(),
        submarine(orange, "chipmunk"),
        figure("spouting-whale", 200).rimmed(white, 3),
        seaHorse(),
    };
}

} // namespace wt::content::adventure
