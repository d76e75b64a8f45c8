/*
 * Paints scenery out of simple shapes. The free functions draw single pieces in units of about 100
 * and scale them to the size asked for. Landscape composes these on a canvas 800 high, and
 * backdrop scales the result to the box. Each scene paints from back to front onto one shared
 * shape, and hills fill everything down to the bottom edge, so the order of the calls decides what
 * hides what. Scattered things take their places from one random source that the whole scene
 * shares.
 */
#include "content/art/Backdrops.h"

#include "content/art/Palette.h"
#include "platform/core/Random.h"

namespace wt::content {

using namespace palette;

Shape cloud(double width, Color color) {
    return Shape()
        .fill("M-34 18A16 16 0 0 1-33-14A23 23 0 0 1 9-20A17 17 0 0 1 35-12A15 15 0 0 1 35 18Z", color)
        .scaled(width / 100);
}

// The two glows are wider than the disc, reaching 1.6 times the radius, and come first so that the
// disc covers their middle.
Shape sun(double radius) {
    return Shape()
        .circle({}, radius * 1.6, lighter(yellow, 0.6).withAlpha(0.25))
        .circle({}, radius * 1.3, lighter(yellow, 0.5).withAlpha(0.45))
        .circle({}, radius, lighter(yellow, 0.15));
}

// The top circle reaches from -73 up by 27 to -100, so dividing the height by 100 gives the scale.
// The trunk ends at 0, the ground.
Shape tree(double height, Color leaves) {
    Shape shape;
    shape.box({-5, -45, 10, 45}, brown, 3).circle({-18, -52}, 20, leaves).circle({18, -52}, 20, leaves);
    shape.circle({0, -73}, 27, leaves).circle({0, -50}, 18, leaves).circle({-8, -80}, 9, lighter(leaves, 0.2));
    return shape.scaled(height / 100);
}

Shape fir(double height, Color color) {
    Shape shape;
    shape.box({-5, -16, 10, 16}, brown, 2).blob(outline("M-28-17L0-58L28-17Z"), darker(color, 0.1), 3);
    shape.blob(outline("M-22-42L0-78L22-42Z"), color, 3).blob(outline("M-15-68L0-97L15-68Z"), lighter(color, 0.1), 3);
    return shape.scaled(height / 100);
}

Shape house(double height, Color walls, Color roof) {
    Shape shape;
    shape.box({-38, -62, 76, 62}, walls, 3).blob(outline("M-43-62L0-96L43-62Z"), roof, 4);
    shape.box({-27, -36, 20, 36}, darker(roof, 0.15), 4).box({6, -44, 22, 22}, cream, 4);
    return shape.scaled(height / 100);
}

Shape flower(double height, Color petals) {
    Shape shape;
    shape.stroke("M0 0V-65", darker(grass, 0.2), 8);
    // Turns a point 18 above the heart by 72 degrees at a time, which sets five petals evenly
    // round it. The topmost reaches -68 - 18 - 14 = -100.
    for (int i = 0; i < 5; ++i) shape.circle(Matrix::placing({0, -68}, 1, 1, i * 72).apply(Point{0, -18}), 14, petals);
    // Yellow petals get an orange heart, as a yellow one would not show.
    return shape.circle({0, -68}, 11, petals == yellow ? orange : yellow).scaled(height / 100);
}

// Draws half waves, an even number of them, so that the line ends at the height where it began. A
// box 1400 wide with 2 waves gets four steps of 350. A positive swell starts on a crest and a
// negative one in a trough; `waves` has to be at least 1.
Path rolling(const Rect& box, double y, double swell, int waves) {
    const double step = box.width / (2 * waves);
    Path path;
    path.moveTo({box.x, y - swell});
    for (int i = 0; i < 2 * waves; ++i, swell = -swell) {
        const double x = box.x + i * step;
        // The control points lie level with the ends, so the line is flat at each join and the
        // halves meet without a kink.
        path.curveTo({x + step * 0.4, y - swell}, {x + step * 0.6, y + swell}, {x + step, y + swell});
    }
    return path.lineTo({box.right(), box.bottom()}).lineTo({box.x, box.bottom()}).close();
}

namespace {

/// Paints on a canvas 800 units high and as wide as the backdrop's shape asks for. Places across are shares of the
/// width.
class Landscape {
public:
    explicit Landscape(double width) : box_{0, 0, width, 800} {}

    // Adds to the shape that the object holds, so one Landscape serves for one scene.
    Shape paint(Scenery scenery) {
        switch (scenery) {
        case Scenery::Meadow: meadow(); break;
        case Scenery::Farm: farm(); break;
        case Scenery::Forest: forest(); break;
        case Scenery::Town: town(); break;
        case Scenery::River: river(); break;
        case Scenery::Beach: beach(); break;
        case Scenery::Sea: sea(); break;
        case Scenery::Underwater: underwater(); break;
        case Scenery::Sky: openSky(); break;
        case Scenery::Night: nightHills(); break;
        case Scenery::Space: space(); break;
        case Scenery::Snow: snow(); break;
        case Scenery::Room: room(); break;
        case Scenery::Stage: theatre(); break;
        }
        // Clouds, hills and curtains may stick out over the edges; cropping makes the result
        // measure exactly the canvas.
        return shape_.cropped(Path::rectangle(box_));
    }

private:
    Point at(double across, double y) const { return {across * box_.width, y}; }
    void put(const Shape& thing, double across, double y) { shape_.add(thing, at(across, y)); }
    void wash(Color top, Color bottom) { shape_.gradient(Path::rectangle(box_), top, bottom); }
    void band(double y, double height, Color color) { shape_.box({0, y, box_.width, height}, color); }
    // Waves are counted per 1400 units of width, so they keep about the same length on wider
    // canvases, and there is at least one.
    void hills(double y, double swell, double perScene, Color color) {
        shape_.fill(rolling(box_, y, swell, std::max(1, int(std::lround(perScene * box_.width / 1400)))), color);
    }
    /// Calls `draw(index, place)` for things spread evenly across, each at a height of its own.
    template <class Draw> void scatter(int perScene, double top, double bottom, Draw draw) {
        const int count = std::max(1, int(perScene * box_.width / 1400));
        // Gives each thing a slot of its own and keeps it between 0.2 and 0.8 of the slot, so
        // neighbours stay at least 0.4 of a slot apart.
        for (int i = 0; i < count; ++i)
            draw(i, at((i + random_.between(0.2, 0.8)) / count, random_.between(top, bottom)));
    }

    void daySky() {
        wash(0x74CDFA, 0xE9FAFF);
        put(sun(52), 0.8, 185);
        put(cloud(220), 0.25, 190);
        put(cloud(140, {0xFFFFFF, 0.8}), 0.54, 130);
        put(cloud(170, {0xFFFFFF, 0.8}), 0.92, 290);
        put(cloud(120, {0xFFFFFF, 0.7}), 0.07, 310);
    }
    void starry(double bottom) {
        // Each fourth is a pointed star, turned a little further than the one before; the rest are
        // dots.
        scatter(46, 20, bottom, [&](int i, Point p) {
            i % 4
                ? shape_.circle(p, random_.between(2, 4), {0xFFFFFF, 0.7})
                : shape_.add(Shape().blob(starPath(8), lighter(yellow, 0.5), 2), p, random_.between(0.7, 1.2), i * 17);
        });
    }
    void greenHills() {
        hills(455, 32, 2, 0xBDEBA0);
        // The negative swell puts a trough at the left edge, where the hill behind has a crest.
        hills(520, -20, 1, 0xA3E17F);
    }
    void flowers(double top, double bottom) {
        scatter(12, top, bottom, [&](int i, Point p) {
            shape_.add(flower(36, std::array{white, pink, yellow}[i % 3]), p);
        });
    }
    void ripples(double top, double bottom) {
        scatter(12, top, bottom, [&](int, Point p) {
            shape_.add(Shape().stroke("M-30 0q15 12 30 0q15 12 30 0", {0xFFFFFF, 0.45}, 5), p);
        });
    }

    void meadow() {
        daySky();
        greenHills();
        put(tree(190, 0x56C271), 0.1, 560);
        put(tree(130, 0x6CCB7A), 0.19, 545);
        put(tree(170, 0x56C271), 0.9, 560);
        hills(620, 14, 2, grass);
        flowers(650, 780);
    }
    void farm() {
        daySky();
        greenHills();
        put(house(190, 0xF0616D, darker(red, 0.45)), 0.18, 545);
        put(tree(170, 0x56C271), 0.88, 555);
        band(540, 9, cream);
        band(566, 9, cream);
        // The posts end at 602 and the grass painted next has its edge between 591 and 601, so
        // their feet are always hidden.
        for (double x = 16; x < box_.width; x += 62) shape_.box({x, 522, 15, 80}, white, 7);
        hills(596, 5, 2, grass);
        flowers(660, 780);
    }
    void forest() {
        wash(0xA8E6E2, 0xF1FBDD);
        scatter(11, 500, 520, [&](int, Point p) { shape_.add(fir(random_.between(230, 330), 0xA2DDB4), p); });
        hills(500, 14, 2, 0xA3E17F);
        for (const double across : {0.04, 0.16, 0.85, 0.97})
            put(tree(random_.between(330, 420), 0x56C271), across, 590);
        hills(590, -14, 1, grass);
        flowers(650, 780);
    }
    void town() {
        daySky();
        hills(470, 22, 2, 0xBDEBA0);
        scatter(8, 530, 530, [&](int i, Point p) {
            shape_.add(i % 3 == 2 ? tree(150, 0x6CCB7A)
                                  : house(160, lighter(brightColor(i), 0.6), lighter(brightColor(i + 4), 0.2)),
                       p);
        });
        // Starts 2 above the foot of the houses, so they stand in the grass.
        band(528, 272, grass);
        band(556, 170, 0xE6E1EE);
        // Leaves 14 units of pavement above and below the road. The dashes, from 636 to 646, lie
        // on its middle at 641.
        band(570, 142, 0xADA7C2);
        for (double x = 20; x < box_.width; x += 140) shape_.box({x, 636, 70, 10}, white, 5);
    }
    void river() {
        daySky();
        hills(420, 28, 2, 0xBDEBA0);
        put(tree(160, 0x56C271), 0.12, 480);
        put(tree(130, 0x6CCB7A), 0.87, 480);
        hills(475, -8, 1, grass);
        hills(515, 8, 3, lighter(water, 0.25));
        hills(610, -8, 4, water);
        ripples(550, 720);
        hills(765, 14, 2, grass);
    }
    void beach() {
        daySky();
        band(410, 390, water);
        ripples(430, 490);
        hills(525, 14, 3, lighter(water, 0.8));
        // Has the same swell and waves as the pale strip behind it, which therefore shows as an
        // even 17 units of surf.
        hills(542, 14, 3, sand);
        scatter(22, 590, 790, [&](int, Point p) { shape_.circle(p, random_.between(3, 6), darker(sand, 0.1)); });
    }
    void sea() {
        daySky();
        hills(470, 7, 7, lighter(water, 0.35));
        hills(560, -9, 6, lighter(water, 0.15));
        hills(670, 11, 5, water);
        ripples(510, 770);
    }
    void underwater() {
        wash(0x86E3F5, 0x2F9FE3);
        scatter(18, 60, 600, [&](int, Point p) {
            shape_.stroke(circlePath(p, random_.between(6, 16)), {0xFFFFFF, 0.35}, 3);
        });
        hills(620, 26, 2, 0x3AA8DC);
        scatter(10, 690, 710, [&](int i, Point p) {
            const Shape weed =
                Shape().stroke("M0 0q-24-30 0-60t0-60M26 0q18-22 0-44t0-40", i % 3 ? 0x4FD3A5 : lighter(pink, 0.2), 14);
            shape_.add(weed, p, random_.between(0.7, 1.3));
        });
        // Painted after the weeds to cover their roots, so that they seem to grow out of the sand.
        hills(680, -12, 2, sand);
    }
    void openSky() {
        wash(0x6CC8FA, 0xDDF6FF);
        put(sun(56), 0.82, 190);
        scatter(7, 140, 620, [&](int, Point p) { shape_.add(cloud(random_.between(120, 220), {0xFFFFFF, 0.75}), p); });
        // Large clouds along the bottom stand in for the ground; the crop cuts off what hangs
        // below.
        scatter(8, 750, 790, [&](int, Point p) { shape_.add(cloud(400), p); });
    }
    void nightHills() {
        wash(darker(night, 0.3), 0x8C86DC);
        starry(460);
        hills(510, 30, 2, 0x6673C4);
        put(fir(170, 0x47609F), 0.1, 590);
        put(fir(120, 0x47609F), 0.17, 590);
        put(fir(160, 0x47609F), 0.9, 590);
        hills(585, -16, 1, 0x7E97D6);
    }
    void space() {
        wash(0x2B2A6B, 0x6A4FB8);
        starry(780);
        put(Shape()
                .circle({}, 44, 0x8A7BDD)
                .add(Shape().stroke(Path::ellipse({-76, -14, 152, 28}), 0xB9AEF5, 6), {}, 1, -18),
            0.86, 200);
        put(Shape().circle({}, 24, 0x6D8FDD), 0.16, 300);
    }
    void snow() {
        wash(0x86C5F2, 0xE6F4FF);
        hills(455, 34, 2, 0xD9EAFB);
        for (const double across : {0.06, 0.15, 0.86, 0.95}) put(fir(random_.between(170, 250), 0x47B88A), across, 570);
        hills(545, -16, 1, 0xF1F8FF);
        hills(650, 14, 2, white);
        // Snowflakes come last, so they also fall in front of the trees and hills.
        scatter(44, 20, 520, [&](int, Point p) { shape_.circle(p, random_.between(3, 8), {0xFFFFFF, 0.85}); });
    }
    void room() {
        band(0, 800, 0xFFEFD2);
        for (double x = 30; x < box_.width; x += 120) shape_.box({x, 0, 60, 520}, 0xFFE7BF);
        Shape window;
        window.box({-100, -90, 200, 180}, white, 18).box({-86, -76, 172, 152}, sky, 10).add(cloud(80), {-25, -25});
        // The bars of the window are drawn after the cloud, to pass in front of it.
        put(window.stroke("M0-80V80M-90 0H90", white, 10), 0.8, 260);
        band(520, 280, 0xEFC088);
        // Overlaps the edge between wall and floor, which runs at 520.
        band(504, 22, white);
        // The rug is 900 wide at most: a canvas of 1400 gets 900, one of 1000 gets 800.
        shape_.oval(Rect::around(at(0.5, 660), std::min(900.0, box_.width * 0.8), 170), lighter(teal, 0.55));
    }
    void theatre() {
        wash(0xC9B2F7, 0xFFE3F1);
        band(540, 260, 0xEFC088);
        band(530, 16, 0xDDA468);
        shape_.oval(Rect::around(at(0.5, 640), box_.width * 0.6, 130), {0xFFFFFF, 0.3});
        const Shape curtain = Shape().fill("M0 0H250Q240 300 110 430Q160 500 150 590H0Z", 0xF2677C);
        put(curtain, 0, 0);
        put(curtain.mirrored(), 1, 0);
        // Ovals 170 wide, placed 140 apart, overlap by 30. Going on to 70 beyond the width puts
        // the last centre at least at width - 70, so it reaches past the right edge.
        for (double x = 0; x < box_.width + 70; x += 140) shape_.oval(Rect::around({x, 20}, 170, 210), red);
    }

    Rect box_;
    Shape shape_;
    // The fixed seed makes a scene come out alike each time. Places are drawn in sequence, so
    // another scatter early in a scene moves everything scattered after it.
    Random random_{3};
};

} // namespace

// Scales by height alone and lets the canvas take up the width, so nothing is stretched: a box of
// 1920 by 1080 has scale 1.35 and a canvas about 1422 wide. The height has to be above zero.
Shape backdrop(Scenery scenery, const Rect& box) {
    const double scale = box.height / 800;
    return Landscape(box.width / scale).paint(scenery).transformed(Matrix::placing(box.topLeft(), scale, scale));
}

} // namespace wt::content
