// Pictures of the words that the figure set lacks, or draws in a way that would not do.

#include "content/art/Characters.h"
#include "content/recipes/alphabet/LetterArt.h"

namespace wt::content::alphabet {
namespace {

using namespace palette;

Shape airplane() {
    Shape plane;
    plane.blob(outline("M30-4L42-26H48L47 0Z"), red, 2).blob(outline("M-8-6L8-20H16L10-4Z"), darker(red, 0.2), 2);
    plane.fill("M-50 5C-50-6-38-12-22-12H20C34-12 46-8 50-2C46 10 26 18 6 18H-28C-42 18-50 14-50 5Z", white);
    plane.fill("M-49 9H38C30 15 18 18 6 18H-28C-40 18-47 15-49 9Z", blue);
    plane.fill("M-46-1C-43-6-38-8-33-9V-1Z", sky);
    // The windows are 11 apart, from x = -23 to x = 21.
    for (int i = 0; i < 5; ++i) plane.circle({-23.0 + 11 * i, -3}, 3.4, sky);
    return plane.blob(outline("M-14 8H8L22 30H12Z"), red, 2).rimmed(blue, 0.8);
}

Shape lamp() {
    Shape shape;
    shape.box({-3, -8, 6, 26}, brown).oval({-19, 8, 38, 40}, teal).box({-21, 43, 42, 7}, darker(teal, 0.25), 3);
    shape.stroke("M20-6V8", brown, 1.5).circle({20, 10}, 3, red).blob(outline("M-17-46H17L32-8H-32Z"), orange, 4);
    return shape.stroke("M-32-7H32", red, 6).add(smilingFace(30), {0, -27});
}

// The toys go in first, so that the side of the cart, drawn over them, hides whatever hangs below
// its rim.
Shape wagon() {
    Shape cart = figure("teddy-bear", 44).moved({-2, -20});
    cart.add(figure("soccer-ball", 24), {28, -10}).stroke("M-28 18L-48-22M-53-20L-43-24", ink, 3.5);
    cart.box({-30, -4, 76, 26}, red, 6).box({-33, -6, 82, 7}, darker(red, 0.2), 3.5);
    for (const double x : {-13, 29}) cart.circle({x, 27}, 12, ink).circle({x, 27}, 7, white).circle({x, 27}, 3, red);
    return cart;
}

Shape xylophone() {
    Shape bars;
    bars.stroke("M-50-24L50-10M-50 24L50 10", brown, 5);
    for (int i = 0; i < 7; ++i) {
        // Bars are 14 apart and 12 wide, which leaves a gap of 2. The reach shrinks from 23 to 11,
        // so the bars go from 68 to 44 high and the white dots stay on the two slanting rails.
        const double x = -42 + 14 * i, reach = 23 - 2 * i;
        bars.box(Rect::around({x, 0}, 12, 2 * reach + 22), brightColor(i), 4);
        bars.circle({x, -reach}, 2, white).circle({x, reach}, 2, white);
    }
    return bars.stroke("M12 14L44 40", darker(brown, 0.2), 3).circle({12, 14}, 6, white);
}

Shape handXRay() {
    Shape plate;
    plate.box({-42, -50, 84, 100}, white, 9).box({-38, -46, 76, 92}, night, 6);
    // Wide strokes make the flesh of the fingers, and the thin white ones further down run along
    // the same lines as bones, broken where the joints are.
    plate.stroke("M-8 10L-15-26M0 8L-2-35M8 8L11-31M14 12L24-17M-10 24L-27 4", 0x5F7BD0, 11);
    plate.box({-16, 0, 36, 34}, 0x5F7BD0, 13).box({-10, 26, 24, 20}, 0x5F7BD0);
    return plate.stroke("M-5 18L-9 2M-10-4L-12-12M-13-18L-15-26M1 17L0 0M0-6L-1-17M-1-23L-2-35M7 18L8 0M9-6L10-16"
                        "M10-22L11-31M12 21L16 6M18 0L20-6M22-11L24-17M-8 26L-17 16M-21 11L-27 4M-2 32V42M7 32V42",
                        white, 3.6);
}

Shape xRayFish() {
    Shape fish;
    // The tail and fins come before the body, which covers their roots.
    fish.blob(outline("M28 0L48-18V18Z"), pink, 3).blob(outline("M-14-22L6-38L12-18ZM-6 22L8 34L12 18Z"), yellow, 3);
    fish.oval({-50, -27, 86, 54}, 0xD9F6FF).stroke(Path::ellipse({-50, -27, 86, 54}), white, 2);
    fish.stroke("M-20 0H32M-10-17Q-16 0-10 17M0-17Q-6 0 0 17M10-14Q5 0 10 14M20-9Q16 0 20 9", purple, 2.6);
    return fish.circle({-33, -6}, 6, white).circle({-34, -6}, 3.6, ink).stroke("M-44 7Q-38 12-32 8", ink, 1.8);
}

Shape zero() { return Shape().stroke(Path::ellipse({-25, -40, 50, 80}), orange, 20); }
Shape zigzag() { return Shape().stroke("M-44 22L-26-22L-9 22L9-22L26 22L44-22", purple, 12); }

// The names by which wordPicture finds a drawing. A new picture needs a function above and an
// entry here.
constexpr std::pair<std::string_view, Shape (*)()> drawn[] = {
    {"airplane", airplane},   {"lamp", lamp},           {"wagon", wagon}, {"xylophone", xylophone},
    {"hand-x-ray", handXRay}, {"x-ray-fish", xRayFish}, {"zero", zero},   {"zigzag", zigzag},
};

} // namespace

// The table is searched first, so a drawing here wins over a figure of the same name. Drawings are
// fitted to 100 units, which lets each use whatever coordinates suit it; any other name goes to
// the figure set.
Shape wordPicture(const std::string& name) {
    for (const auto& [known, draw] : drawn)
        if (known == name) return draw().fitted(Rect::around({}, 100, 100));
    return figure(name, 100);
}

// Six colours in turn: A is red, G is red again, and Z, at 25 % 6 = 1, is orange. The letter must
// not come before 'A', or the index would be negative.
Color letterColor(char letter) { return std::array{red, orange, green, blue, purple, pink}[(letter - 'A') % 6]; }

Shape letterBlock(char letter, double size) {
    const Color color = letterColor(letter);
    Shape block;
    // The block is drawn 100 units wide and scaled at the end. The dark square is 90 high and the
    // bright face over it 84, so a rim of 6 shows at the bottom. The face runs from -45 to 39, and
    // its middle is -3, which is why the letter is raised by 3.
    block.box({-50, -50, 100, 100}, white, 24).box({-45, -45, 90, 90}, darker(color, 0.22), 20);
    return block.box({-45, -45, 90, 84}, color, 20).add(lettering({&letter, 1}, 70, white), {0, -3}).scaled(size / 100);
}

} // namespace wt::content::alphabet
