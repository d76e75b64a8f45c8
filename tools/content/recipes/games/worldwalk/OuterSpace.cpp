/*
 * Builds the space world, whose doors pair a picture with a function filling a Screen. Some doors
 * call the shared mini-games through lambdas that fix scenery, height and subject; the others lead
 * to scenes drawn here. Most of those start from centredScene, measure from its middle and add the
 * finished scene to the screen last. The running game instead adds its tiles, runner and buttons
 * straight to the screen, from back to front.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/worldwalk/WorldTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content::worldwalk {
namespace {

using namespace palette;
constexpr Scenery space = Scenery::Space;
constexpr Color moonDust = 0xB9B2DB;

/// 280 units wide.
Shape saucer(Color color, const Shape& pilot) {
    // The hull is drawn after the pilot and hides what reaches below its upper edge. The middle
    // light is 10 units lower than the outer two, following the curve of the hull.
    Shape ship;
    ship.circle({0, -30}, 92, lighter(sky, 0.5)).add(inSquare(pilot, 124), {0, -46}).oval({-140, 0, 280, 96}, color);
    for (const int k : {-1, 0, 1}) ship.circle({k * 76.0, k ? 50.0 : 60}, 13, cream);
    return ship;
}
// Drawn for radius 100 and scaled as a whole, so spots and face keep their proportions: 135 scales
// by 1.35.
Shape planet(double radius, Color color) {
    return Shape()
        .circle({}, 100, color)
        .circle({-48, -52}, 16, darker(color, 0.15))
        .circle({58, 46}, 12, darker(color, 0.15))
        .add(smilingFace(96))
        .scaled(radius / 100);
}
Shape alien() {
    Shape alien;
    alien.stroke("M-26-40L-44-74M26-40L44-74", green, 9).circle({-46, -78}, 14, pink).circle({46, -78}, 14, pink);
    return alien.fill("M-74 78C-90-90 90-90 74 78Q0 96-74 78Z", lighter(green, 0.2)).add(smilingFace(100), {0, 18});
}

Shape starField(const Rect& box) {
    Shape stars;
    for (int k = 0; k < 14; ++k) {
        // k sets the column and k * 5 % 14 the row. 5 and 14 share no factor, so the rows 0, 5,
        // 10, 1, 6 and so on come up once each. The field looks scattered but is the same on every
        // call.
        const Point place = box.topLeft() + Point{box.width * (k + 0.5) / 14, box.height * (k * 5 % 14 + 0.5) / 14};
        k % 3 ? stars.circle(place, 5, lighter(night, 0.6))
              : stars.add(Shape().blob(starPath(13), lighter(yellow, 0.4), 2), place);
    }
    return stars;
}

void spaceships(const Screen& screen) {
    constexpr Color colors[] = {red, green, blue};
    Movie scene = centredScene(space, 1.09);
    // Shifted by one against the planets: the ships stand at x 0, 300 and -300, their planets at
    // -340, 0 and 340, so no ship hangs over its own.
    const auto shipPlace = [](int k) { return Point{((k + 1) % 3 - 1) * 300.0, -200}; };
    for (int k = 0; k < 3; ++k) {
        const Shape ship = saucer(colors[k], alien()).scaled(0.8);
        // Frame 2 adds the landed ship, at 0.8 of the size of the one that is dragged.
        Movie home(2);
        home.add(planet(135, colors[k]));
        home.add(ship.scaled(0.8)).at({0, -170}).only(2);
        scene.add(home, numbered("container", k + 1)).at({(k - 1) * 340.0, 220});
        scene.add(draggable(ship), numbered("container", k + 1, "t1")).at(shipPlace(k));
    }
    scene.add(starBurst(200), "tapAnim");
    // {-340, 220} is the place of the first planet in the loop above; change the two together.
    addDragHint(scene, shipPlace(0), {-340, 220}, "feedArrow");
    screen.add(scene, "ccontent");
}

// At namespace scope, so the lambda in outerSpace needs no capture, and door picture and game draw
// the same rocket.
const std::vector<Point> rocketDots = {{-200, 250}, {-130, -80}, {0, -300}, {130, -80}, {200, 250}};
Shape rocketTrim() {
    return Shape()
        .circle({0, -50}, 66, white)
        .circle({0, -50}, 54, sky)
        .add(figure("cat-face", 80), {0, -50})
        .box({-150, 130, 300, 34}, yellow, 17)
        .blob(outline("M-70 285L0 370L70 285Z"), orange, 10);
}

// colouringBook paints the regions in turn, so their order matters: the rocket's fins come before
// the body, which covers their inner ends, and the window comes last.
std::vector<LineDrawing> spaceDrawings() {
    const auto region = [](std::string_view svg) { return Shape().fill(svg, white); };
    const auto disc = [](Point centre, double radius) { return Shape().circle(centre, radius, white); };
    return {{{region("M-90 20L-230 220L-60 170Z"), region("M90 20L230 220L60 170Z"),
              region("M0-260Q170-100 100 180H-100Q-170-100 0-260Z"), disc({0, -60}, 62)},
             {}},
            {{disc({-20, 20}, 200), disc({230, -180}, 64), Shape().blob(starPath(70), white, 10).moved({-240, -180})},
             smilingFace(200).moved({-20, 30})},
            {{disc({0, -70}, 140), region("M-90 120L-170 250H170L90 120Z"), Shape().oval({-290, -30, 580, 190}, white)},
             smilingFace(130).moved({0, -110})}};
}

void colouring(const Screen& screen) {
    constexpr std::uint32_t colors[] = {0x66FFFF, 0x00FF33, 0xCC0000, 0xFFFF66};
    Movie scene = centredScene(space, 1.22);
    scene.add(panel(Rect::around({-50, 20}, 700, 620), purple, lighter(purple, 0.75)));
    scene.add(colouringBook(spaceDrawings()), "colourMe").at({-50, 20});
    // The number is both colour and name, written as six upper-case hex digits: 0x00FF33 becomes
    // x00FF33. Changing a colour therefore renames its swatch.
    for (int k = 0; k < 4; ++k)
        scene.add(swatch(colors[k]), fmt::format("x{:06X}", colors[k]))
            .at(gridCell(k, 1, 4, {0, 155}) + Point{420, 20});
    scene.add(starBurst(380, 30), "stars").at({-50, 20});
    screen.add(scene, "ccontent");
}

void aliensInCraters(const Screen& screen) {
    Movie scene = centredScene(space, 1.2);
    scene.add(Shape().fill(rolling({-950, -400, 1900, 802}, -110, 24, 2), moonDust));
    for (int k = 0; k < 4; ++k) {
        const Point place = gridCell(k, 2, 2, {440, 280}) + Point{k < 2 ? -50.0 : 50, 150};
        Movie mole(48);
        // Picture and touch circle are both raised by 90, which puts the origin near the alien's
        // foot. Shrinking to zero by frame 47 thus draws it down into the crater.
        Movie body = Movie::of(alien().scaled(1.2).moved({0, -90}));
        popIn(mole.add(body.touchArea(circlePath({0, -90}, 110))), 2, 10)
            .key(40, {})
            .key(47, {.scaleX = 0, .scaleY = 0});
        scene
            .add(Shape()
                     .oval(Rect::around({}, 300, 100), lighter(moonDust, 0.4))
                     .oval(Rect::around({}, 250, 66), darker(moonDust, 0.55)))
            .at(place);
        scene.add(mole, numbered("mole", k + 1)).at(place);
        scene.add(breathing(doneStar(170)), numbered("whack", k + 1)).at(place + Point{0, -70});
    }
    screen.add(scene, "ccontent");
}

void spaceRocks(const Screen& screen) {
    constexpr Point places[] = {{-250, -190}, {60, -230}, {370, -160}, {-390, 110}, {-110, 60}, {170, 190}, {410, 130}};
    Movie scene = centredScene(space, 1.1);
    for (int n = 1; const Point place : places) {
        Movie rock(20);
        // Angle and period differ with n, so the rocks do not sway in step. From frame 2 a burst
        // and a star take the rock's place, and the star stays to the end.
        rock.add(swaying(figure("rock", 190).turned(n * 50), 50 + 6 * n)).only(1);
        rock.add(starBurst(150)).span(2, 17);
        popIn(rock.add(smilingStar(140, brightColor(n))), 2, 14);
        scene.add(rock, numbered("obj", n++)).at(place);
    }
    screen.add(scene, "ccontent");
}

void spacemanRun(const Screen& screen) {
    const auto dust = [](double top, double height, double y) {
        return Shape().fill(rolling({0, top, 1000, height}, y, 8, 2), moonDust);
    };
    screen.flood(night);
    // The far layer has ground too, which lies behind the joints of the near one.
    const Shape far =
        starField({0, 100, 1000, 560}).add(figure("ringed-planet", 150), {700, 330}).add(dust(0, 900, 770));
    const Shape near = dust(0, 256, 130)
                           .oval({180, 180, 170, 44}, darker(moonDust, 0.2))
                           .oval({640, 200, 110, 30}, darker(moonDust, 0.2));
    Movie stars;
    stars.extent({0, 0, 1000, 440});
    // The stars lie at x 440 and 940. On tiles 1000 wide that keeps them 500 apart across a joint
    // as well.
    for (const int k : {1, 2})
        stars.add(collectable(smilingStar(100), "starInner"), numbered("star", k)).at({k * 500.0 - 60, 234});
    for (int n = 1; n <= 3; ++n) screen.add(runnerPiece(1120, far), numbered("_sky", n));
    for (int n = 1; n <= 3; ++n) screen.add(runnerPiece(256, near), numbered("_ground", n));
    for (int n = 1; n <= 3; ++n) screen.add(stars, numbered("_stars", n));

    Shape suit;
    suit.stroke("M-12 30V54M12 30V54M-20 4L-42 20M20 4L42 20", white, 16)
        .box({-24, -8, 48, 46}, white, 16)
        .box({-10, 8, 20, 14}, red, 4);
    suit.circle({0, -30}, 32, white).circle({0, -30}, 27, sky).add(figure("cat-face", 42), {0, -30});
    Movie man(28);
    // Suit and head area share their keys, so the area stays on the helmet while both rise 180
    // units by frame 15 and land by 28. The area is exactly as large as the helmet's outer circle.
    for (const Placed& part : {man.add(suit), man.add(Movie().extent({-32, -62, 64, 64}), "head")})
        part.key(2, {}, Blend::Out).key(15, {.y = -180}, Blend::In).key(28, {});
    screen.add(man, "man");
    screen.add(twoFrameButton(roundButton(sign(Sign::Next).turned(-90), green)), "upDir");
    screen.add(looping(pointingHand(110).moved({-55, 65}), Gesture::Bob, 20), "tapArrow").passesInput();
    screen.add(collectingBar(smilingStar(100)), "spaceStarBar");
}

} // namespace

World outerSpace() {
    // The door lambdas capture these by copy, because they are called after this function has
    // returned and its locals are gone.
    const Shape rocket = figure("rocket", 100), bearShip = saucer(orange, figure("bear", 100));
    return {.title = "Space Kitten",
            .scenery = space,
            .ground = night,
            .hero = saucer(pink, figure("cat-face", 100)).centred(),
            .sights = {"ringed-planet", "comet", "full-moon-face", "satellite", "glowing-star",
                       "globe-showing-europe-africa", "dizzy", "flying-saucer", "crescent-moon", "sun-with-face"},
            .speck = Shape().circle({}, 5, cream),
            .distance = starField(tileBox),
            .homeBox = Rect::around({}, 1900, 808),
            .wayIn = {377, 113},
            .loadingWidth = 1.59,
            .badgeHeight = 30,
            .doors = {{saucer(green, alien()), spaceships},
                      {rocket, [rocket](const Screen& screen) { partsAssembly(screen, space, 1.09, rocket, 4); }},
                      {dotPicture(rocketDots, blue, rocketTrim()),
                       [](const Screen& screen) { dotToDot(screen, space, 1.22, rocketDots, blue, rocketTrim()); }},
                      {bearShip, [bearShip](const Screen& screen) { partsAssembly(screen, space, 1.09, bearShip, 5); }},
                      {figure("artist-palette", 100), colouring},
                      {alien(), aliensInCraters},
                      {planet(100, teal),
                       [](const Screen& screen) {
                           memoryCards(screen, space, 1.16, {"rocket", "ringed-planet", "alien-monster"});
                       }},
                      {figure("rock", 100), spaceRocks},
                      {smilingStar(100), spacemanRun}}};
}

} // namespace wt::content::worldwalk
