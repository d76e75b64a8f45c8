// The fruits and treats that the figure set lacks.

#include "content/art/Characters.h"
#include "content/recipes/games/christmas/feed/FeedTemplate.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

// The path starts at its own origin, so the leaf grows from `stalk` and `turn`, in degrees, swings
// it about that point.
Shape leafAt(Point stalk, double turn) {
    return Shape().add(Shape().fill("M0 0Q10-18 32-12Q22 6 0 0Z", green), stalk, 1, turn);
}

// Builds the berry from four overlapping rows of round beads, with a stalk and a mirrored pair of
// leaves at the top.
Shape berry(Color color) {
    Shape shape;
    // Rows run from the bottom up, so each higher row overlaps the one below it. Counted from the
    // top they hold 3, 4, 3 and 2 beads.
    for (int row = 3; row >= 0; --row) {
        const int count = std::array{3, 4, 3, 2}[row];
        for (int i = 0; i < count; ++i) {
            // Centres a row on x = 0. Four beads land at -28.5, -9.5, 9.5 and 28.5; dividing by 2
            // instead of 2.0 would push rows of even length half a step aside.
            const Point at{(i - (count - 1) / 2.0) * 19, row * 17.0};
            shape.circle(at, 13, darker(color, 0.25)).circle(at, 11.5, color);
            shape.circle(at + Point{-4, -3}, 2.8, lighter(color, 0.6));
        }
    }
    return shape.stroke("M0-10V-26", darker(green, 0.2), 5)
        .add(leafAt({0, -11}, 15))
        .add(leafAt({0, -11}, 15).mirrored());
}

/// A whole fruit behind a half that shows its flesh.
Shape halved(const Path& form, Color skin, Color rind, Color flesh, const Shape& core) {
    // The layers are the same form scaled about the origin, so a form must be roughly centred
    // there for its rind to look even. With a radius of 44 the rind reaches about 40.5 and the
    // flesh about 35.2.
    const Shape whole = Shape().fill(form, skin);
    Shape shape;
    // The leaf goes in before the fruit, which covers its base 3 units below the top edge.
    shape.add(leafAt({0, form.bounds().y + 3}, -25).add(whole), {26, -14}, 0.92, 14)
        .add(whole.silhouette(darker(skin, 0.1)));
    return shape.add(whole.silhouette(rind), {}, 0.92).add(whole.silhouette(flesh), {}, 0.8).add(core);
}

// Spreads `count` dots evenly round an ellipse whose two radii are `reach`. The first sits at the
// bottom, since the sine gives x and the cosine y; nine dots are 40 degrees apart. A count of zero
// gives an empty shape.
Shape pips(Point centre, Point reach, int count, double radius, Color color) {
    Shape shape;
    for (int i = 0; i < count; ++i) {
        const double turn = radians(360.0 * i / count);
        shape.circle(centre + Point{reach.x * std::sin(turn), reach.y * std::cos(turn)}, radius, color);
    }
    return shape;
}

Shape papaya() {
    const Shape core = Shape().oval({-12, -20, 24, 52}, 0xE8642C).add(pips({0, 6}, {6, 19}, 9, 3.6, ink));
    return halved(outline("M0-52C24-52 24-20 32 8C40 40 20 54 0 54C-20 54-40 40-32 8C-24-20-24-52 0-52Z"), 0x9CCB3B,
                  yellow, orange, core);
}

Shape grapefruit() {
    Shape core;
    // Each line is a full diameter, so four of them at steps of 45 degrees part the flesh into
    // eight segments.
    for (int i = 0; i < 4; ++i) core.add(Shape().stroke("M-35 0H35", cream, 2.5), {}, 1, 45 * i);
    return halved(circlePath({}, 44), 0xFFB640, cream, 0xFF6F7D, core.circle({}, 5, cream));
}

Shape guava() {
    return halved(Path::ellipse({-39, -44, 78, 88}), 0x7BC950, 0xF1F7C8, 0xFF8A98, pips({}, {15, 18}, 9, 2.8, cream));
}

Shape fig() {
    const Shape core = pips({0, 10}, {17, 17}, 11, 2, sand).add(pips({0, 10}, {7, 7}, 5, 2, sand));
    return halved(outline("M-6-50H6C10-24 42-16 42 14C42 36 22 46 0 46C-22 46-42 36-42 14C-42-16-10-24-6-50Z"),
                  0x7A4A9E, cream, 0xE0475F, core);
}

Shape plum() {
    constexpr Color skin = 0x8447B8;
    Shape shape;
    shape.stroke("M0-36Q0-48-6-56", brown, 5).add(leafAt({0, -44}, -8)).oval({-42, -40, 84, 88}, skin);
    shape.stroke("M2-37Q26 0 8 44", darker(skin, 0.35), 3);
    return shape.stroke("M-29-4Q-27-19-16-26", lighter(skin, 0.55), 6);
}

Shape sausages() {
    constexpr Color skin = 0xD4603F;
    Shape one;
    one.stroke("M-52-6L-40 0M52-6L40 0", darker(skin, 0.2), 7).stroke("M-36 0Q0 20 36 0", skin, 26);
    one.stroke("M-20 2l4 10M-2 4l4 11M16 2l4 10", darker(skin, 0.35), 3);
    return Shape().add(one, {0, -18}).add(one, {4, 18}).turned(-18);
}

Shape jelly() {
    Shape shape;
    shape.box({-56, 30, 112, 11}, sky, 5).circle({0, -42}, 9, yellow);
    shape.blob(outline("M-42 26L-30-28Q0-36 30-28L42 26Z"), red, 6);
    return shape.stroke("M-27-22L-35 20M27-22L35 20", lighter(red, 0.45), 4).add(smilingFace(46), {0, -2});
}

Shape bun() {
    constexpr Color crust = 0xD98A3D;
    const Path dome = outline("M-48 14C-48-44 48-44 48 14Q48 32 0 32Q-48 32-48 14Z");
    Shape top;
    top.oval({-56, -44, 112, 62}, crust).stroke("M-44 0Q0-26 44 0M-4-32Q8-8 2 16", cream, 7);
    // The crust is 112 wide and the dome 96, so cropping the top to the dome keeps the crust from
    // sticking out at the sides.
    return Shape().fill(dome, 0xF5C27A).add(top.add(pips({0, -8}, {27, 15}, 5, 2.6, darker(brown, 0.4))).cropped(dome));
}

} // namespace

Shape foodPicture(std::string_view name, double size) {
    // Built on the first call and kept. It holds functions, not pictures, so a food is drawn when
    // it is asked for.
    static const std::map<std::string_view, Shape (*)()> foods = {
        {"blackberry", [] { return berry(0x5B3F94); }},
        {"bun", bun},
        {"fig", fig},
        {"gingerbread", [] { return flatDrawing("gingerbread"); }},
        {"grapefruit", grapefruit},
        {"guava", guava},
        {"jelly", jelly},
        {"papaya", papaya},
        {"plum", plum},
        {"pudding", [] { return flatDrawing("pudding"); }},
        {"raspberry", [] { return berry(0xF2447A); }},
        {"sausages", sausages},
    };
    const auto own = foods.find(name);
    // A name in the table wins over the figure set, and other names go to `figure`. The drawings
    // here differ in size, so they are fitted to a square centred on the origin.
    return own == foods.end() ? figure(name, size) : own->second().fitted(Rect::around({}, size, size));
}

} // namespace wt::content::christmas
