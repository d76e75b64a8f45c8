/*
 * Draws the figures for the songs out of strokes, circles, boxes and paths, with heads, busts and
 * faces taken from the figure set. The numbers inside a function are its own drawing units: most
 * functions end in toHeight or toWidth, which bring the finished shape to the size the caller
 * asked for. Later calls paint over earlier ones, and several figures rely on that to hide their
 * joints. rainCloud returns a Movie and not a Shape, because its drops move.
 */
#include "content/recipes/rhymes/Props.h"

#include "content/art/Characters.h"

namespace wt::content::prop {
namespace {

using namespace palette;

// The bounds must have a height above zero, since they are the divisor. The width follows from the
// shape's own proportions.
Shape toHeight(const Shape& shape, double height) { return shape.scaled(height / shape.bounds().height).centred(); }
Shape toWidth(const Shape& shape, double width) { return shape.scaled(width / shape.bounds().width).centred(); }

// The longer endings have to come before the shorter ones: "girl-medium-dark" also ends in "-dark"
// and would take that tone if the order were changed. A head with none of these endings, such as
// "old-woman", gets the last colour.
Color skinOf(std::string_view head) {
    constexpr std::pair<std::string_view, Color> tones[] = {
        {"-medium-dark", 0xA56953}, {"-medium-light", 0xE2BA98}, {"-medium", 0xC68D7B},
        {"-dark", 0x7D4533},        {"-light", 0xFFD7C2},
    };
    for (const auto& [ending, color] : tones)
        if (head.ends_with(ending)) return color;
    return 0xFFC83D;
}

Shape legs() {
    return Shape()
        .stroke("M-13 0V34M13 0V34", darker(blue, 0.45), 19)
        .oval({-31, 33, 29, 15}, ink)
        .oval({2, 33, 29, 15}, ink);
}

} // namespace

Shape person(std::string_view head, Color clothes, double height) {
    // The legs start at 100, just inside the body's lower edge at 101, and the body is painted
    // over them. The head comes last and covers the neck.
    Shape body = legs().moved({0, 100});
    body.stroke("M-22 54L-42 80M22 54L42 80", darker(clothes, 0.12), 17);
    body.circle({-46, 86}, 10, skinOf(head)).circle({46, 86}, 10, skinOf(head));
    body.blob(outline("M-17 46H17L24 101H-24Z"), clothes, 7);
    return toHeight(body.add(figure(head, 100)), height);
}

// The legs start 66 units down, just past half the bust's size of 130, so that they come out from
// under it.
Shape grownUp(std::string_view bust, double height) {
    return toHeight(legs().moved({0, 66}).add(figure(bust, 130)), height);
}

Shape blackSheep(double size) {
    Shape sheep;
    sheep.stroke("M-22 20V48M-8 20V50M16 20V50M30 20V48", darker(grey, 0.45), 8).circle({52, -10}, 9, ink);
    // Ten curls, 36 degrees apart, overlap into a ring around (5, 0). The ring is open in the
    // middle, as the nearest curls lie about 21 units away with a radius of 16, so the oval that
    // follows fills it.
    for (int i = 0; i < 10; ++i)
        sheep.circle({5 + 32 * std::cos(radians(36 * i)), 20 * std::sin(radians(36 * i))}, 16, ink);
    sheep.oval({-28, -22, 66, 44}, ink).oval({-72, -26, 64, 13}, darker(grey, 0.25)).oval({-59, -36, 38, 44}, grey);
    sheep.circle({-48, -36}, 8, ink).circle({-39, -39}, 9, ink).circle({-31, -35}, 8, ink);
    return toWidth(sheep.add(smilingFace(32), {-40, -11}), size);
}

Shape whiteLamb(double size) { return figure("ewe", size).recolored(ColorTransform::brightened(42)); }

Shape woolBag(double size) {
    Shape bag;
    bag.circle({-18, -38}, 17, ink).circle({2, -46}, 19, ink).circle({20, -37}, 16, ink);
    bag.fill("M-32-30H32Q52 20 38 44H-38Q-52 20-32-30Z", 0xE3B778).box({-38, -36, 76, 15}, 0xCC9A58, 7);
    return toHeight(bag.add(smilingFace(50), {0, 8}), size);
}

Shape spider(double size) {
    // The inner ends of the legs lie within 28 units of the middle, so the body, a circle of
    // radius 36 painted later, hides them.
    const Shape side = Shape().stroke("M20-14Q44-44 56-24M26-4Q52-22 62 0M26 8Q52 2 58 24M20 18Q42 20 44 42", ink, 6);
    return toWidth(Shape().add(side).add(side.mirrored()).circle({}, 36, lighter(purple, 0.2)).add(smilingFace(54)),
                   size);
}

// Keeps its own units, because the spider's scenes count on the spout at x 150: they place the
// wall at -190, which puts the spout at -40, where the spider climbs.
Shape spoutWall() {
    Shape wall;
    wall.box({-210, -190, 400, 420}, 0xFFE2B8, 6).blob(outline("M-220-190L-150-240H130L215-190Z"), red, 10);
    wall.box({-150, -110, 170, 150}, white, 14).box({-138, -98, 146, 126}, sky, 8);
    wall.stroke("M-65-100V30M-140-35H10", white, 9);
    wall.stroke("M150-175V180Q150 205 180 210", darker(teal, 0.1), 44).stroke("M140-170V175", lighter(teal, 0.4), 9);
    for (const double y : {-120, -10, 100}) wall.box({120, y, 60, 15}, darker(teal, 0.35), 7);
    return wall;
}

Shape grandfatherClock(int hour, double height) {
    Shape clock;
    clock.box({-36, -30, 72, 150}, brown, 5).box({-48, 108, 96, 22}, darker(brown, 0.2), 5);
    clock.box({-22, 2, 44, 94}, darker(brown, 0.45), 20).stroke("M0 4V66", yellow, 4).circle({0, 72}, 14, yellow);
    clock.box({-52, -112, 104, 106}, darker(brown, 0.1), 30).circle({0, -59}, 43, cream);
    // Turns a share of the full circle into a point on the dial, with share 0 at the top. Hour 3
    // gives 3 / 12.0 = 0.25, a quarter turn, and hour 0 points straight up as 12 would.
    const auto round = [](double share, double radius) {
        return Matrix::placing({0, -59}, 1, 1, 360 * share).apply(Point{0, -radius});
    };
    for (int i = 0; i < 12; ++i) clock.circle(round(i / 12.0, 36), 2.6, brightColor(i));
    clock.stroke(Path::polyline({round(0, 30), round(0, 0), round(hour / 12.0, 21)}), ink, 5);
    return toHeight(clock, height);
}

Shape berryBush(double width) {
    Shape bush;
    // The box ends at 36, level with the bottoms of the two circles (8 + 28), and so gives the
    // bush a flat base.
    bush.circle({-34, 8}, 28, 0x3DAE68).circle({34, 8}, 28, 0x3DAE68).box({-34, 6, 68, 30}, 0x3DAE68);
    bush.circle({-16, -18}, 30, green).circle({18, -14}, 30, green).circle({0, 10}, 26, green);
    for (const Point at : {Point{-40, 8}, {-22, -26}, {6, -30}, {30, -14}, {42, 14}, {12, 16}, {-14, 12}, {-2, -8}})
        bush.circle(at, 4, purple).circle(at + Point{5, 1}, 4, darker(purple, 0.3)).circle(at + Point{2, 6}, 4, purple);
    return toWidth(bush, width);
}

Shape rowingBoat(std::string_view head, double width) {
    Shape boat;
    // The rower is 120 high and reaches from -84 to 36. The hull, painted next from 0 to 46, hides
    // the legs.
    boat.add(person(head, green, 120), {0, -24});
    boat.fill("M-92 0H92Q80 46 44 46H-44Q-80 46-92 0Z", red).box({-96, -6, 192, 13}, cream, 6);
    boat.stroke("M26-10L58 40", brown, 6).stroke("M56 37L66 53", brown, 14);
    return toWidth(boat, width);
}

Shape letterTile(std::string_view letter, Color color, double size) {
    return panel(Rect::around({}, size, size), darker(color, 0.15), color).add(lettering(letter, size * 0.8, white));
}

Shape puddle(double width) {
    return toWidth(Shape().oval({-50, -9, 100, 18}, water).oval({-30, -5, 34, 5}, lighter(water, 0.6)), width);
}

Shape rainbowArch(double width) {
    Shape arch;
    // The radii run from 100 down to 55 in steps of 9 while the strokes are 10 wide, so
    // neighbouring bands overlap by one unit and leave no gap.
    for (int i = 0; i < 6; ++i)
        arch.stroke(fmt::format("M-{0} 0A{0} {0} 0 0 1 {0} 0", 100 - 9 * i), brightColor(i), 10);
    return toWidth(arch.add(cloud(84), {-78, 0}).add(cloud(84), {78, 0}), width);
}

Shape bridge(Bridge kind, double width) {
    const Color color = kind == Bridge::Wood ? Color(0xC98B5A) : Color(0xB9B2CC);
    Shape half;
    half.fill("M0-22H150V50H108A44 44 0 0 0 20 50H0Z", color).box({0, -32, 152, 12}, darker(color, 0.25), 3);
    for (const Point at : {Point{8, -12}, {50, -15}, {96, -11}, {122, 6}, {118, 30}})
        half.box({at.x, at.y, 22, 9}, lighter(color, 0.35), 3);
    if (kind == Bridge::Wood) half.stroke("M0-54H148M12-54V-32M56-54V-32M100-54V-32M144-54V-32", brown, 5);
    if (kind == Bridge::Stone)
        half.box({116, -84, 34, 56}, color, 2)
            .blob(outline("M113-84L133-112L153-84Z"), red, 3)
            .box({127, -72, 12, 20}, cream, 6);
    // This must happen before the mirroring below: the two halves then tilt in opposite ways and
    // part in the middle.
    if (kind == Bridge::Falling) half = half.turned(-9).moved({12, 22});
    return toWidth(Shape().add(half).add(half.mirrored()), width);
}

Movie rainCloud(double width, double drop) {
    constexpr int frames = 20, columns = 6;
    Movie shower(frames);
    // A drop falls half the distance in one round. With two rows, the upper drops end where the
    // lower ones begin, so the rain seems to fall the whole way.
    shower.add(Shape().stroke("M0 0V22", blue, 9)).key(1, {}, Blend::Linear).key(frames, {.y = drop / 2});
    Movie rain;
    // i / columns is a whole-number division that gives the row, 0 or 1. Odd columns start 30
    // units lower, and i % 2 matches the column in both rows just because the number of columns is
    // even.
    for (int i = 0; i < 2 * columns; ++i)
        rain.add(shower).at({(i % columns - 2.5) * width / 8, i / columns * drop / 2 + i % 2 * 30}).passesInput();
    rain.add(cloud(width, lighter(0x8E9CC4, 0.25)).add(smilingFace(width * 0.3), {0, -width * 0.04}));
    return rain;
}

} // namespace wt::content::prop
