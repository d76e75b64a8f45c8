/*
 * Draws what both decorating games show on their decoration frame and puts it there under numbered
 * names. addDrawer() walks the shelves and, for shelf c, row r and copy k, makes a button
 * shape{c}, a mark shape{c}_{r}_tint and the items shape{c}_{r}_{k}. Chain and switches take their
 * colours from patternColors(), so a switch shows what its pattern looks like. The root that is
 * passed in needs at least as many frames as decorationFrame.
 */
#include "content/recipes/games/christmas/decor/Drawer.h"

namespace wt::content::christmas {

using namespace palette;

namespace {

/// Where what the game places waits, far from where any figure stands.
constexpr Point parking{-6000, -6000};
constexpr int chainFrames = 8; ///< five patterns, then frames on which the chain is out

Movie copyOf(const Shape& look) {
    const Rect box = look.bounds();
    Movie copy(2);
    copy.add(look);
    // The unseen box is 0.45 of the picture's width and height around its centre, so a look 200 by
    // 100 gets one of 90 by 45.
    copy.add(area(Rect::around(box.centre(), box.width * 0.45, box.height * 0.45)), "hittingarea");
    return copy.stopAt(1);
}

Movie categoryButton(const DrawerShelf& shelf) {
    Movie button(2);
    // Added before the button so that it lies beneath, as a yellow ring that shows on frame 2
    // alone, when the button is also a little larger.
    button.add(Shape().circle({}, 62, yellow).circle({}, 56, white)).only(2);
    button.add(roundButton(shelf.icon.fitted(Rect::around({}, 64, 64)), shelf.color))
        .key(2, {.scaleX = 1.08, .scaleY = 1.08});
    return button.stopAt(1);
}

/// The grey place of a row that has been used up.
Shape placeholder(const Shape& look) { return look.silhouette(grey).rimmed(white, 4); }

/// The mark of the pattern that is lit: its switch, glowing.
Shape litSwitch(const Shape& look) {
    return Shape().circle({}, 60, yellow.withAlpha(0.6)).circle({}, 54, white).add(look);
}

Shape offSwitch() {
    return roundButton(figure("light-bulb", 56).silhouette(lighter(ink, 0.3)), ink)
        .add(Shape().stroke("M-30 30L30-30", red, 9));
}

Movie hintArrow() {
    Shape arrow;
    arrow.blob(outline("M0-60L44-10H16V58H-16V-10H-44Z"), orange, 6);
    arrow = arrow.rimmed(white, 5).turned(-35);
    return looping(arrow, Gesture::Bob, 16, 120).stopAt(1);
}

Movie errorBox() {
    Movie box;
    box.add(panel(Rect::around({}, 660, 620), red));
    box.add(figure("camera-with-flash", 230)).at({-40, -120});
    box.add(figure("cross-mark", 110)).at({110, -60});
    box.add(lettering("The photo\nwas not saved", 46, ink)).at({0, 70});
    box.add(Movie::of(roundButton(Sign::Tick, green).scaled(1.4)), "okbtn").at({0, 200});
    return box;
}

Movie logo() {
    Movie badge;
    badge.add(Shape().box(Rect::around({}, 400, 110), white.withAlpha(0.85), 55));
    badge.add(rainbowLettering("Wobbletune", 64).fitted(Rect::around({20, 0}, 300, 80)));
    badge.add(figure("glowing-star", 80)).at({-150, 0});
    return badge;
}

} // namespace

Movie area(const Rect& box) { return Movie().extent(box); }

// Pattern 5 is the default, as is any number outside 1 to 4. The lists differ in length, so users
// must wrap their index by the size, as the switch and the chain do.
std::vector<Color> patternColors(int pattern) {
    switch (pattern) {
    case 1: return {red, yellow, green, blue, purple, orange};
    case 2: return {yellow, 0xFFEFA0};
    case 3: return {red, green};
    case 4: return {blue, purple, teal};
    default: return {pink, purple};
    }
}

Shape patternSwitch(int pattern) {
    const std::vector<Color> colors = patternColors(pattern);
    Shape bulbs;
    // The middle bulb sits 10 higher than its neighbours. With two colours the third bulb takes
    // the first again, so pattern 3 gives red, green, red.
    for (int n = 0; n < 3; ++n) bulbs.circle({-22.0 + 22 * n, 4.0 + (n == 1 ? -10 : 0)}, 11, colors[n % colors.size()]);
    return roundButton(bulbs, darker(green, 0.2));
}

// Frames 1 to 5 hold one pattern each, and 6 to 8 stay empty, which is the chain switched out. The
// pattern number is the frame number, so neither can change alone.
Movie lightChain(const Chain& chain) {
    Movie lights(chainFrames);
    for (int pattern = 1; pattern <= 5; ++pattern) {
        const std::vector<Color> colors = patternColors(pattern);
        Shape drawn;
        for (std::size_t w = 0; w < chain.size(); ++w) {
            const Wire& wire = chain[w];
            // Turns the curve with the single control point `sag` into a cubic one, whose controls
            // lie two thirds of the way from each end to `sag`. From -235, 150 with a sag of 0,
            // 300 the first is about -78, 250.
            const Point c1 = wire.from + (wire.sag - wire.from) * (2.0 / 3),
                        c2 = wire.to + (wire.sag - wire.to) * (2.0 / 3);
            drawn.stroke(Path().moveTo(wire.from).curveTo(c1, c2, wire.to), darker(green, 0.5), 5);
            const int count = wire.bulbs;
            for (int n = 0; n < count; ++n) {
                // The half step keeps bulbs off the ends, where two wires may meet: 8 bulbs run
                // from 0.0625 to 0.9375. The next line is the same curve the wire is drawn with,
                // so the bulbs sit on it.
                const double t = (n + 0.5) / count;
                const Point at = wire.from * ((1 - t) * (1 - t)) + wire.sag * (2 * t * (1 - t)) + wire.to * (t * t);
                // Adding the wire's index starts each wire one colour further on than the last.
                // Bulb 0 of wire 0 in pattern 3 has index 3 % 2 = 1, which is green.
                const Color color = colors[(n + w + pattern) % colors.size()];
                const double glow = pattern == 2 ? 30 : 22;
                drawn.circle(at, glow, color.withAlpha(0.35))
                    .circle(at, 13, color)
                    .circle(at + Point{-4, -4}, 4, white.withAlpha(0.8));
            }
        }
        lights.add(drawn).only(pattern);
    }
    return lights.stopAt(1);
}

void addFigure(Movie& root, const Movie& figure, std::string_view name) {
    root.add(figure, name).only(decorationFrame).at(parking);
}

void addDrawer(Movie& root, const std::vector<DrawerShelf>& shelves, Point column) {
    const auto put = [&root](const Art& art, std::string_view name) {
        return root.add(art, name).only(decorationFrame);
    };
    put(Shape().box({-95, -400, 190, 800}, darker(red, 0.25), 26).box({-85, -392, 170, 784}, lighter(red, 0.15), 22),
        "objContainer");
    put(panel(Rect::around({}, column.x, column.y), teal, lighter(sky, 0.55)), "shpContainer").hidden();
    for (int c = 1; const DrawerShelf& shelf : shelves) {
        put(categoryButton(shelf), numbered("shape", c));
        // A copy, so that the off switch can be added as the last row without changing the
        // caller's shelf.
        std::vector<Shape> looks = shelf.rows;
        if (shelf.switches) looks.push_back(offSwitch());
        for (int r = 1; const Shape& look : looks) {
            // With five patterns the off switch is row 6. Its mark is a plain grey outline shape,
            // the lit rows get a glow, and rows of ordinary items get the grey placeholder.
            const bool off = shelf.switches && r == int(looks.size());
            const Shape tint = !shelf.switches ? placeholder(look) : off ? look.silhouette(grey) : litSwitch(look);
            put(Movie::of(tint), fmt::format("shape{}_{}_tint", c, r)).at(parking).hidden();
            // The number of copies is how many of one item the game can have out at once. All
            // start parked and hidden.
            for (int k = 1; k <= shelf.copies; ++k)
                put(copyOf(look), fmt::format("shape{}_{}_{}", c, r, k)).at(parking).hidden();
            ++r;
        }
        ++c;
    }
    put(Movie::of(pointingHand(150)), "directionHand").hidden().passesInput();
    put(hintArrow(), "tapArrow").hidden().passesInput();

    put(twoFrameButton(roundButton(figure("camera", 64), blue)), "savebtn");
    put(logo(), "pimbletotLogo").at({150, 680}).scale(0.6);
    put(Movie::of(pillButton("Saved!", green)), "savepop").at(parking).hidden();
    put(Movie::of(Shape().box(screenBox, ink.withAlpha(0.45))), "noTapArea").hidden();
    put(errorBox(), "errormsg").hidden();
    root.needs({"Sfx/SfxMechanicalPull6", "Sfx/Sfx Plungepop", "Sfx/Sfx wrong", "Sfx/Sfx pick", "Sfx/Sfx stick",
                "Sfx/Sfx downnew", "other sounds/CameraClick1"});
}

} // namespace wt::content::christmas
