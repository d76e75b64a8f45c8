/*
 * Draws pictures in code from strokes, fills and simple shapes, and finds them by name. Each
 * drawing function builds a fresh shape near the origin, and `findOwnFigure` returns the function
 * itself, so nothing is drawn until the caller calls it. Later marks cover earlier ones, so the
 * order of calls hides joints and loose ends. Some pictures also borrow parts through `figure`,
 * under names that are not in the table here.
 */
#include "content/art/OwnFigures.h"

#include "content/art/Backdrops.h"
#include "content/art/Characters.h"
#include "content/art/Figures.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Color skin = 0xFFC83D;

// The pupil sits a fifth of its radius left of centre, so that the eye looks the way the animals
// face.
Shape eye(double radius = 3) { return Shape().circle({}, radius * 1.6, white).circle({-radius * 0.2, 0}, radius, ink); }

Shape glyph(std::string_view text, Color color) { return lettering(text, 100, color).rimmed(white, 5); }

// Drawn lying along the x axis, where both halves mirror each other in y, and turned only at the
// end.
Shape arrow() {
    Shape shape;
    shape.stroke("M-40 0H36", brown, 7).blob(outline("M-52 0L-28-14V14Z"), red, 3);
    shape.blob(outline("M22-3L34-15H50L40-3Z"), blue, 2).blob(outline("M22 3L34 15H50L40 3Z"), teal, 2);
    return shape.turned(35);
}

Shape elbow() {
    Shape shape;
    shape.stroke("M40 26H-22L-26-28", skin, 24).circle({-27, -38}, 16, skin).stroke("M-14-40l8 2", skin, 10);
    shape.box({18, 9, 38, 34}, blue, 6).stroke("M-10 14l-5 4", darker(skin, 0.15), 2.5);
    // The ring is centred close to the arm's bend at (-22, 26), to point out which part is meant.
    return shape.stroke(circlePath({-24, 28}, 21), red, 4.5);
}

Shape hen() {
    constexpr Color plumage = 0xD9853B;
    Shape shape;
    shape.stroke("M-4 30V48H-13M12 30V48H3", orange, 4);
    // The comb goes on before the body, so that only the tops of its circles show above the head.
    shape.circle({-33, -44}, 6, red).circle({-25, -47}, 7, red).circle({-17, -43}, 6, red).oval({-42, -22, 9, 14}, red);
    shape.fill("M-42-28A16 16 0 0 1-10-28Q-6-10 14-12Q30-14 40-34Q58-6 40 18Q28 36 2 36Q-42 34-42-8Z", plumage);
    shape.fill("M-12 2Q8-4 30 0Q26 24 4 22Q-12 20-12 2Z", darker(plumage, 0.2));
    return shape.blob(outline("M-41-32L-52-27L-41-23Z"), yellow, 1).add(eye(), {-29, -29});
}

Shape igloo() {
    constexpr Color seam = 0x9CCBEE;
    Shape shape;
    shape.fill("M-52 30A52 58 0 0 1 52 30Z", 0xE8F5FF).stroke("M-52 30A52 58 0 0 1 52 30Z", seam, 3);
    // The courses end on the dome's outline: at y = 10, 20 above its base, the half-width is 52 *
    // sqrt(1 - (20/58)^2), about 49. Reshaping the dome means working these ends out again.
    shape.stroke("M-49 10H49M-38-10H38M0-28V-10M-22-10V10M22-10V10M-36 10V30M36 10V30", seam, 2.5);
    shape.fill("M-23 32V20A23 23 0 0 1 23 20V32Z", seam).fill("M-20 32V20A20 20 0 0 1 20 20V32Z", white);
    return shape.fill("M-12 32V20A12 13 0 0 1 12 20V32Z", night);
}

Shape iguana() {
    constexpr Color scales = 0x6CC551;
    Shape shape;
    // The spines follow the falling line of the back, from y = -14 for the first to -8.5 for the
    // last. Body and head come later and cover their bases.
    for (int i = 0; i < 6; ++i)
        shape.add(Shape().blob(outline("M-4 0L1-10L4 0Z"), orange, 1), {-26.0 + 9 * i, -14.0 + i * i * 0.22});
    shape.stroke("M-14 8l-4 14h-8M18 8l4 14h-8", darker(scales, 0.2), 7);
    shape.stroke("M24 2Q54 6 52-16Q50-28 40-24", scales, 8).oval({-30, -16, 64, 30}, scales);
    shape.circle({-36, -2}, 9, lighter(yellow, 0.3)).oval({-56, -28, 38, 26}, scales);
    shape.stroke("M-6-8v12M5-8v12M16-6v10", darker(scales, 0.15), 3).stroke("M-52-11q8 4 15 1", ink, 1.5);
    return shape.add(eye(2.6), {-40, -19});
}

Shape inkPot() {
    Shape shape;
    // The ink leaves 5 units of glass at the sides and below. The lid is drawn after the neck and
    // covers its top.
    shape.box({-16, -34, 32, 22}, 0xBFE3F7).box({-38, -18, 76, 62}, 0xBFE3F7, 16).box({-33, -6, 66, 45}, night, 12);
    shape.box({-21, -46, 42, 18}, purple, 5).box({-24, 3, 48, 27}, cream, 5);
    return shape.add(lettering("ink", 24, night), {0, 16});
}

Shape jungle() {
    Shape shape;
    shape.add(figure("palm-tree", 84), {-26, -6}).add(figure("palm-tree", 96).mirrored(), {26, -12});
    // Bushes 24 apart with a radius of 17 overlap into one hedge in front of the palms; the
    // animals come after it and stay in full view.
    for (int i = 0; i < 5; ++i) shape.circle({-48.0 + 24 * i, 32}, 17, i % 2 ? 0x56C271 : 0x2FA866);
    shape.add(figure("parrot", 36), {-34, 8}).add(figure("monkey", 42), {12, 18});
    return shape.add(figure("hibiscus", 20), {46, 34});
}

Shape bust(const char* face, Color shirt) {
    return Shape().fill("M-40 66Q-38 26 0 26Q38 26 40 66Z", shirt).add(figure(face, 70));
}

Shape target() {
    Shape shape;
    // Discs of radius 50, 40, 30, 20 and 10 are laid on each other, largest first, so that each
    // leaves a ring showing.
    for (int ring = 0; ring < 5; ++ring) shape.circle({}, 50 - 10 * ring, ring == 4 ? yellow : ring % 2 ? white : blue);
    return shape;
}

Shape royal(const char* face) {
    // The crown's base lies on y = 0, so the offset of -22 is the height at which it rests on the
    // head.
    Shape crown;
    crown.blob(outline("M-22 0L-27-24L-12-12L0-28L12-12L27-24L22 0Z"), 0xFFB02E, 2);
    crown.circle({0, -7}, 4, red).circle({-14, -5}, 3, blue).circle({14, -5}, 3, blue);
    return bust(face, red).stroke("M-24 34Q0 52 24 34M0 44V62", white, 9).add(crown, {0, -22});
}

Shape butterflyNet() {
    const Path bag = outline("M-26-24Q-24 26 0 30Q24 26 26-24Z");
    Shape mesh;
    // The crosses reach well past the bag on both sides, and cropping trims them to its outline.
    for (int i = -4; i <= 4; ++i) mesh.add(Shape().stroke("M-30-30L30 30M30-30L-30 30", teal, 1.6), {i * 12.0, 0});
    Shape shape;
    shape.fill(bag, lighter(teal, 0.75)).add(mesh.cropped(bag)).stroke(bag, teal, 2).stroke("M27-24H78", brown, 7);
    shape.oval({-28, -35, 56, 22}, lighter(teal, 0.55));
    return shape.stroke(Path::ellipse({-28, -35, 56, 22}), red, 5).turned(30);
}

Shape necklace() {
    Shape shape;
    shape.stroke(Path::ellipse({-38, -46, 76, 72}), 0xFFB02E, 3);
    // The beads lie on the chain's ellipse, with its centre at y = -10 and half-axes 38 and 36.
    // They run 2.16 radians each way from the bottom and leave the top bare. A negative odd `i`
    // has remainder -1, which still counts as true, so both sides match.
    for (int i = -6; i <= 6; ++i)
        shape.circle({38 * std::sin(i * 0.36), -10 + 36 * std::cos(i * 0.36)}, 7, i % 2 ? pink : purple);
    return shape.add(figure("gem-stone", 32), {0, 42});
}

Shape ostrich() {
    constexpr Color bare = 0xF9B5B0, plumage = 0x5B5170;
    Shape shape;
    // Legs and neck are one stroke, whose inner ends the body then covers.
    shape.stroke("M2 14L-2 52H-11M16 14L20 52H11M-12 0Q-30-2-27-42", bare, 6).oval({-38, -54, 21, 17}, bare);
    shape.circle({38, -14}, 10, white).circle({42, -2}, 9, white).oval({-18, -18, 58, 38}, plumage);
    shape.stroke("M0-2Q10 12 26 2", lighter(plumage, 0.3), 3).blob(outline("M-37-48L-48-44L-37-41Z"), orange, 1);
    return shape.add(eye(2.4), {-29, -47});
}

Shape pumpkin() {
    Shape shape;
    shape.stroke("M0-28Q0-42 10-46", darker(green, 0.2), 9);
    // The ribs go from the outside in, each pair lighter and overlapping the last, mirrored about
    // x = 0.
    shape.oval({-52, -30, 54, 70}, darker(orange, 0.12)).oval({-2, -30, 54, 70}, darker(orange, 0.12));
    shape.oval({-38, -33, 46, 76}, orange).oval({-8, -33, 46, 76}, orange);
    return shape.oval({-17, -34, 34, 78}, lighter(orange, 0.2));
}

Shape quail() {
    constexpr Color plumage = 0xA9805E;
    Shape shape;
    shape.stroke("M-4 34V46H-12M10 34V46H2", orange, 4).stroke("M-20-34Q-20-48-30-48", ink, 3);
    shape.oval({-38, -52, 12, 11}, ink).blob(outline("M24-4L50-14L38 16Z"), darker(plumage, 0.2), 3);
    // Head and body share one colour without an outline, so that they merge into a single form.
    shape.oval({-36, -16, 76, 54}, 0x9AA3C4).circle({-20, -19}, 18, 0x9AA3C4);
    shape.fill("M-8-8Q22-18 42 4Q26 28 2 20Q-12 12-8-8Z", plumage).stroke("M4 0l8 2M18 2l8 2M8 11l8 2", cream, 3);
    return shape.blob(outline("M-37-22L-46-16L-36-13Z"), ink, 1).add(eye(), {-25, -22});
}

Shape quill() {
    Shape shape;
    shape.fill("M0 26Q-24 0-12-34Q-6-50 4-60Q22-34 18-14L10-10L17-5Q14 14 0 26Z", purple);
    // The light half repeats the left edge of the whole feather, so the two paths must change
    // together. The shaft hides the straight line where they meet.
    shape.fill("M0 26Q-24 0-12-34Q-6-50 4-60Z", lighter(purple, 0.35)).stroke("M3-44L0 40", cream, 3);
    return shape.blob(outline("M-4 36H4L0 54Z"), 0xFFB02E, 1).turned(35);
}

Shape quilt() {
    Shape shape;
    shape.box({-52, -52, 104, 104}, cream, 8);
    // Patches 30 wide on a pitch of 32 leave seams of 2. Doubling the index keeps side-by-side and
    // stacked neighbours in different colours: the top row takes colours 0, 2 and 4, the next 6, 1
    // and 3.
    for (int i = 0; i < 9; ++i) {
        const Point at{(i % 3 - 1) * 32.0, (i / 3 - 1) * 32.0};
        shape.box(Rect::around(at, 30, 30), lighter(brightColor(i * 2), 0.15), 3);
        i % 2 ? shape.circle(at, 7, white) : shape.add(Shape().blob(starPath(8), white, 1), at);
    }
    return shape.turned(-6);
}

Shape umpire() {
    Shape shape;
    const Path shirt = outline("M-40 68Q-38 28 0 28Q38 28 40 68Z");
    // The stripes run past the shirt's edges and are cropped to its curved shoulders.
    shape.fill(shirt, white).add(Shape().stroke("M-28 20V70M-10 20V70M10 20V70M28 20V70", ink, 8).cropped(shirt));
    shape.add(figure("man", 70)).fill("M-29-16A29 26 0 0 1 29-16Z", night).stroke("M-40-16H26", night, 7);
    return shape.stroke("M-12 33L0 52L12 33", red, 2.5).circle({0, 56}, 7, yellow).box({0, 49, 15, 6}, yellow, 2);
}

Shape upArrow() {
    return Shape().blob(outline("M0-46L42 2H20V46H-20V2H-42Z"), orange, 6).add(smilingFace(34), {0, -6});
}

Shape vulture() {
    constexpr Color plumage = 0x7A5C55, bare = 0xF9B5B0;
    Shape shape;
    shape.stroke("M0 34V48H-9M14 34V48H5", orange, 4).oval({-20, -18, 52, 58}, plumage);
    shape.fill("M-2-12Q34-30 44 40Q2 30-2-12Z", darker(plumage, 0.3)).stroke("M-8-14Q-12-36-24-36", bare, 10);
    // The ruff covers the joint of neck and body, so it has to follow both.
    for (const Point at : {Point{-17, -9}, Point{-7, -8}, Point{1, -15}}) shape.circle(at, 8, cream);
    shape.circle({-27, -37}, 12, bare).fill("M-36-43Q-54-42-50-26Q-44-32-35-30Z", yellow);
    return shape.add(eye(), {-28, -40});
}

Shape yak() {
    constexpr Color coat = 0x7B5647;
    Shape shape;
    shape.stroke("M-14 20V38M0 20V38M26 20V38M38 20V38", darker(coat, 0.4), 9).stroke("M46-8Q56 0 53 16", coat, 6);
    // The zigzag hem hangs over the tops of the legs, which start at y = 20. Horns, eyes and
    // nostrils mirror each other about x = -30, the middle of the head.
    shape.fill("M-26-10Q-16-36 6-28Q48-30 48 0V28l-9-6l-8 8l-9-8l-9 8l-9-8l-9 8l-9-8l-12 6Z", coat);
    shape.stroke("M-42-18Q-58-20-55-36M-18-18Q-2-20-5-36", cream, 6).oval({-48, -26, 36, 42}, darker(coat, 0.2));
    shape.oval({-44, 1, 28, 18}, 0xF3C4A8).circle({-35, 9}, 2, ink).circle({-25, 9}, 2, ink);
    return shape.add(eye(2.4), {-38, -7}).add(eye(2.4), {-22, -7});
}

Shape zoo() {
    Shape shape;
    shape.add(figure("giraffe", 58), {-14, 14}).add(figure("elephant", 42), {18, 24});
    // The sign comes after the posts and hides their tops.
    shape.box({-54, -30, 12, 76}, brown, 3).box({42, -30, 12, 76}, brown, 3).box({-58, -48, 116, 30}, green, 12);
    return shape.add(lettering("ZOO", 27, white), {0, -33});
}

Shape zipper() {
    Shape shape;
    shape.stroke("M-10 50V0Q-12-26-30-46M10 50V0Q12-26 30-46", blue, 20);
    // Closed teeth alternate between x from -7 to 2 and from -2 to 7, so they interlock across the
    // middle.
    for (int i = 0; i < 7; ++i) shape.box({i % 2 ? -7.0 : -2.0, 14.0 + 6 * i, 9, 4.5}, cream, 1);
    for (int i = 0; i < 5; ++i)
        for (const double side : {-1, 1}) shape.circle({side * (4 + i * 2 + i * i * 0.55), -12.0 - 7 * i}, 2.8, cream);
    shape.box({-11, -10, 22, 18}, 0xFFB02E, 5).box({-7, -2, 14, 32}, yellow, 6);
    return shape.circle({0, 22}, 3.5, darker(blue, 0.2));
}

} // namespace

DrawFigure findOwnFigure(std::string_view name) {
    // Entries are plain function pointers. Lambdas that supply arguments fit in because they
    // capture nothing. Names must match exactly, and the first match wins.
    static constexpr std::pair<std::string_view, DrawFigure> figures[] = {
        {"arrow", arrow},
        {"butterfly-net", butterflyNet},
        {"elbow", elbow},
        {"hen", hen},
        {"igloo", igloo},
        {"iguana", iguana},
        {"ink", inkPot},
        {"jungle", jungle},
        {"kid", [] { return bust("child", teal); }},
        {"king", [] { return royal("man-beard"); }},
        {"letter-m", [] { return glyph("M", purple); }},
        {"necklace", necklace},
        {"ostrich", ostrich},
        {"pumpkin", pumpkin},
        {"quail", quail},
        {"queen", [] { return royal("woman"); }},
        {"quill", quill},
        {"quilt", quilt},
        {"six", [] { return glyph("6", red); }},
        {"target", target},
        {"umpire", umpire},
        {"uncle", [] { return bust("man-beard", blue); }},
        {"up", upArrow},
        {"vulture", vulture},
        {"yak", yak},
        {"zero", [] { return glyph("0", blue); }},
        {"zipper", zipper},
        {"zoo", zoo},
    };
    for (const auto& [known, draw] : figures)
        if (known == name) return draw;
    return nullptr;
}

} // namespace wt::content
