/*
 * Builds the balloon game on a root of three frames: home screen, loading screen and play.
 * Balloons are drawn as still shapes and made to bob by `floating`, and most come with a
 * `bursting` movie of the same number and colour. `addPool` fills the numbered pool of plain and
 * special balloons, while `art` adds the awesome and big ones, the swarm, Santa, the scenery and
 * the effects to the play frame. `balloonGame` also supplies the burst sounds 3 to 8 that the art
 * asks for.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/christmas/outdoors/Outdoors.h"

namespace wt::content::christmas {
namespace {

using namespace palette;
using namespace outdoors;

constexpr Rect balloonBox = Rect::around({}, 170, 256);
constexpr Point belly{0, -40};
constexpr Rect tileBox{0, 0, 1400, 800};

/// It fills `balloonBox`; `print` is centred on its belly.
Shape balloon(Color color, const Shape& print) {
    const Path skin = outline("M0 52C-48 48-80 2-80-46C-80-94-44-126 0-126C44-126 80-94 80-46C80 2 48 48 0 52Z");
    Shape shape;
    shape.stroke("M0 58Q-14 78 0 94T0 126", darker(grey, 0.35), 3)
        .blob(outline("M0 48L-9 62H9Z"), darker(color, 0.15), 3);
    // The print is cropped to the skin and the edge is drawn last, so a large print can't spill
    // over or hide the outline.
    shape.fill(skin, color).add(print.moved(belly).cropped(skin)).stroke(skin, darker(color, 0.12), 3);
    return shape.stroke("M-62-68Q-56-96-32-108", white.withAlpha(0.6), 9);
}

Shape badge(const char* name) { return Shape().circle({}, 54, cream).add(figure(name, 76)); }

// The remainder by 3 picks the print: 0 a face, 1 a snowflake, 2 a star. Balloons with a face also
// get a slightly lighter skin.
Shape plainBalloon(int number) {
    const Shape prints[] = {smilingFace(100), figure("snowflake", 92).silhouette(white),
                            Shape().blob(starPath(40), white, 6)};
    return balloon(lighter(brightColor(number), number % 3 ? 0 : 0.15), prints[number % 3]);
}

/// Three small ones on one knot.
Shape bunch(int number) {
    Shape shape;
    // The middle balloon comes last so that it lies in front.
    for (const int side : {-1, 1, 0})
        shape.add(balloon(brightColor(number + side * 2), smilingFace(96)).moved({0, -126}), {0, 126},
                  side ? 0.8 : 0.98, side * 24);
    return shape.centred();
}

Shape dotted() {
    Shape dots;
    // Rows of four, with odd rows shifted by 20 and the last one a dot short. Dot 5 is in column 1
    // of row 1, at x = -22 + 20 = -2 and y = -21.
    for (int n = 0; n < 15; ++n)
        dots.circle({(n % 4 - 1.5) * 44 + n / 4 % 2 * 20, (n / 4 - 1.5) * 42}, 15, brightColor(n));
    return balloon(cream, dots);
}

// The order gives the big balloons their numbers. Two loops run over exactly five entries, so they
// must change along with this list.
constexpr Traveller giants[] = {santa, {"polar-bear", teal}, {"fox", green}, {"panda", orange}, {"mouse-face", purple}};

Shape giantBalloon(int index) {
    return balloon(giants[index].coat,
                   Shape().circle({}, 62, lighter(giants[index].coat, 0.7)).add(figure(giants[index].head, 96)));
}

// The length of the bobbing runs from 36 to 56 frames, so neighbouring balloons drift out of step.
Movie floating(const Shape& picture, int number) { return bobbing(picture, 36 + number % 5 * 5, 150); }

Movie bursting(Color color) {
    constexpr int frames = 14;
    Movie burst(frames);
    // Keeps the size of a balloon, however far the bits fly.
    burst.extent(balloonBox);
    for (int n = 0; n < 10; ++n) {
        // One bit each 36 degrees, with scraps of skin thrown farther than the stars between them.
        // The keys below add to a start at 0.4 of the way, so a bit reaches 1.2 times `way` by
        // frame 9, then drops a little and fades.
        const Point way = Matrix::placing({}, 1, 1, 36 * n).apply(Point{0, n % 2 ? -70.0 : -100.0});
        const Shape bit = n % 2 ? Shape().blob(starPath(15), yellow, 3)
                                : Shape().blob(outline("M-16 6Q0-22 18 0Q2-2-16 6Z"), color, 4).turned(36 * n);
        burst.add(bit)
            .at(belly + way * 0.4)
            .passesInput()
            .key(1, {}, Blend::Out)
            .key(9, {.x = way.x * 0.8, .y = way.y * 0.8}, Blend::Linear)
            .key(frames, {.x = way.x * 0.9, .y = way.y * 0.9 + 14, .alpha = 0});
    }
    return burst.stopAt(1);
}

void addPool(Movie& game) {
    // Shared by the calls of `add` below, so the order of the calls sets the numbers: plain
    // balloons 1 to 12, rockets 13 and 14, dots 15, bunches 16 to 18, the chick 19, the bell 20
    // and giants 21 to 25.
    int number = 0;
    const auto add = [&](const char* tag, const Shape& picture, Color color) {
        ++number;
        game.add(floating(picture, number), numbered("balloon", number, tag)).only(3);
        game.add(bursting(color), numbered("balloon", number, "burst")).only(3);
    };
    for (int n = 0; n < 12; ++n) add("", plainBalloon(n), brightColor(n));
    for (const Color color : {night, red}) add("spl1", balloon(color, badge("rocket")), color);
    add("spl4", dotted(), pink);
    // Starts at 2 because `bunch` also takes the colour two places lower, which would be negative
    // for a smaller number.
    for (int n = 2; n < 5; ++n) add("spl2", bunch(n), brightColor(n));
    add("spl5", balloon(teal, badge("hatching-chick")), teal);
    add("spl6", balloon(purple, badge("bell")), purple);
    for (int n = 0; n < 5; ++n) add("spl3", giantBalloon(n), giants[n].coat);
}

Movie swarm() {
    Movie many;
    for (int n = 0; n < 15; ++n) {
        // Five columns and three rows about the centre, with odd columns 70 lower than even ones.
        // Balloon 7 is in the middle column and row, at x = 0 and y = -35.
        const Point at{(n % 5 - 2) * 225.0, (n / 5 - 1) * 215.0 + (n % 5 % 2 ? 35 : -35)};
        many.add(floating(plainBalloon(n), n), numbered("many", n + 1)).at(at);
        many.add(bursting(brightColor(n)), numbered("many", n + 1, "burst")).at(at);
    }
    return many;
}

Movie santaOnHisWay() {
    constexpr Point hips{0, 105};
    Movie flight;
    // Santa and the reindeer go in before the sleigh, whose side hides his legs.
    flight.add(moving(santa, {20, 1, 110, 150})).at({0, 20});
    flight.add(reindeerTeam());
    flight.add(sleighSide());

    // One way of travelling per frame: walking, riding in the sleigh and hanging in the air with
    // raised arms. It waits on the first.
    Movie character(3);
    character.add(moving(santa, {18, 1, 8, 48, 26, true, Gesture::Bob, 5}), "a1").at(hips).scale(0.85).only(1);
    character.add(bobbing(flight, 24, 400), "a2").at({95, -30}).scale(0.6).only(2);
    character.add(moving(santa, {18, 1, 100, 155, 30, false, Gesture::Sway, 60}), "a3").at(hips).scale(0.85).only(3);
    return character.stopAt(1);
}

/// Its two ends match those of the others.
Movie countryside(int number) {
    Shape tile;
    tile.gradient(Path::rectangle(tileBox), 0x7CC0F2, 0xE6F4FF)
        .add(cloud(210, white.withAlpha(0.8)), {300.0 * number, 120});
    tile.fill(rolling(tileBox, 480, 36, 2), 0xCFE3FA).fill(rolling(tileBox, 590, -10, 1), 0xEAF4FF);
    // `number` shifts the pattern, so the tiles differ: a house stands where `n + number` divides
    // by 3, which is places 2 and 5 on the first tile and 1 and 4 on the second.
    for (int n = 0; n < 6; ++n)
        tile.add((n + number) % 3 ? snowyFir(150 + (n + number) % 2 * 60)
                                  : snowyHouse(190, lighter(brightColor(n + number), 0.4)),
                 {130.0 + 228 * n, 625});
    tile.fill(rolling(tileBox, 660, 8, 3), white);
    for (int n = 0; n < 7; ++n) tile.oval({60.0 + 190 * n, 715.0 + (n + number) % 3 * 24, 84, 11}, 0xDDECFB);
    return Movie::of(tile.add(snowfall({0, 0, 1400, 560}, number)));
}

Movie shower() {
    Movie shower = confetti({-1100, -1000, 2200, 1000}, 60);
    // Reports a box of 450 by 450, though the confetti itself covers a far wider area.
    return shower.extent({-225, -450, 450, 450}).stopAt(1);
}

Movie fadeIn() {
    Movie fade(8);
    // The cover lasts until frame 7, so the movie stops on an empty frame and leaves the scene
    // clear.
    fadeOut(fade.add(Shape().box(cornerBox, 0xE6F4FF)).span(1, 7), 1, 8);
    return fade.stopAt(8);
}

Cover cover() { return {"Santa's Balloons", standing(santa), bunch(2)}; }

Movie art() {
    Movie root(3);
    root.add(homePicture(cover()), "homescreen").only(1);
    root.add(loadingAnimation(cover(), 84), "loadscr").only(2);
    for (int n = 1; n <= 3; ++n) root.add(countryside(n), numbered("bg", n)).only(3);
    root.add(santaOnHisWay(), "character").only(3);
    addPool(root);
    for (int n = 1; n <= 12; ++n) {
        // Balloons 2 and 9 get a white star, the others a yellow one.
        root.add(floating(balloon(brightColor(n), smilingStar(104, n % 7 == 2 ? white : yellow)), n),
                 numbered("awsm", n))
            .only(3);
        root.add(bursting(brightColor(n)), numbered("awsm", n, "burst")).only(3);
    }
    for (int n = 1; n <= 5; ++n) {
        root.add(Movie::of(giantBalloon(n - 1)), numbered("big", n)).only(3);
        root.add(bursting(giants[n - 1].coat), numbered("big", n, "burst")).only(3);
    }
    // Parked 5000 above the scene, out of view.
    root.add(swarm(), "many").at({0, -5000}).only(3);
    root.add(shower(), "confetti").only(3);
    // Added last so that it lies over the scene, and lets input through to what is below.
    root.add(fadeIn(), "fadescr").only(3).passesInput();

    for (int n = 2; n <= 8; ++n) root.needs({numbered("other sounds/BalloonBurst", n)});
    return root.stopAt(1).needs(
        {"emotions/Cheerkids2", "laugh/hohoho new", "boing/Boing1", "whistle/WhistleDouble4", "Sfx/SfxWindChime1"});
}

} // namespace

void balloonGame(Content& content) {
    for (int n = 3; n <= 7; ++n) content.shared(numbered("other sounds/BalloonBurst", n), effect::pop(n));
    // The last burst is deeper than the others and has noise mixed in.
    content.shared("other sounds/BalloonBurst8", effect::pop().pitched(-12).with(noise({{900, 250}, 0.35}), 0, 0.6));
    addChristmasGame(content, "SantasBalloonAdventure", cover, art);
}

} // namespace wt::content::christmas
