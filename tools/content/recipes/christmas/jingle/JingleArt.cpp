// The scenes of Jingle Bells. The instance names, frames and nesting are the song class's; the drawings are ours.

#include "content/art/Characters.h"
#include "content/recipes/christmas/SongPieces.h"
#include "content/recipes/christmas/jingle/JingleBells.h"
#include "platform/core/Random.h"

namespace wt::content::carols {
namespace {

using namespace palette;
using enum Gesture;

constexpr Color nightSky = 0x27306B, duskSky = 0x6A5ACD, snow = 0xF4F9FF, snowShade = 0xD6E6F5;

// Layers go on from back to front: sky, white specks, the shaded hill, the bright one, drifts,
// then fence and bushes. The crop on both return paths matters beyond looks, because sceneClip
// takes the snowfall's box from the bounds of the finished backdrop, and shapes poking over the
// edge would widen it.
Shape winter(const Rect& box, Color top, Color bottom, double horizon, int seed, bool fenced = true) {
    Random random(seed);
    Shape land;
    land.gradient(Path::rectangle(box), top, bottom);
    for (int i = 0; i < 40; ++i)
        land.circle({box.x + random.between(0, box.width), box.y + random.between(0, horizon - 60)},
                    random.between(1.5, 4), Color{0xFFFFFF, random.between(0.4, 0.9)});
    // Shaded toward the foot of the screen, where the lyric line is white.
    land.fill(rolling(box, horizon - 40, 30, 2), snowShade).gradient(rolling(box, horizon, -18, 3), snow, 0x9DB4D3);
    for (int i = 0; i < 6; ++i)
        land.oval(Rect::around({box.x + box.width * (i + 0.5) / 6, horizon + 260 + i % 2 * 90}, 260, 40), snowShade);
    // Below the figures, where only the taller screens look: a fence and snowy bushes.
    const double fence = horizon + 440;
    // The rink goes without a fence. Its horizon lies at -600 + 1200 * 0.36 = -168, so the fence
    // would stand at 272, right across the ice drawn around y 230.
    if (!fenced) return land.cropped(Path::rectangle(box));
    for (double x = box.x + 20; x < box.right(); x += 70)
        land.box({x, fence - 50, 22, 90}, 0xC68B59, 6).oval(Rect::around({x + 11, fence - 52}, 30, 14), white);
    land.box({box.x, fence - 30, box.width, 14}, 0xA86B3C).box({box.x, fence + 10, box.width, 14}, 0xA86B3C);
    for (int i = 0; i < 5; ++i) {
        // Bushes alternate between two rows. In cornerScene the fence is at 818, so they sit at y
        // 948 and 998, with x starting from 140, 420, 700 and so on and shifted by up to 60 either
        // way.
        const Point at{box.x + box.width * (i + 0.5) / 5 + random.between(-60, 60), fence + 130 + i % 2 * 50};
        land.circle(at, 46, 0x4E9A6B)
            .circle(at + Point{40, 8}, 36, 0x5DAE7A)
            .oval(Rect::around(at + Point{10, -30}, 90, 30), white);
    }
    return land.cropped(Path::rectangle(box));
}

// The horizon lies 36% down the box: 378 for the 1050 of cornerScene. That puts the fence at 818,
// below the 630 that a 20:9 screen shows. The seed only changes how the specks and bushes are
// scattered.
Shape night(const Rect& box, int seed) { return winter(box, nightSky, duskSky, box.y + box.height * 0.36, seed); }
Shape day(const Rect& box, int seed, bool fenced = true) {
    return winter(box, 0x7CC8F5, 0xDDF2FF, box.y + box.height * 0.36, seed, fenced);
}

// The held thing becomes part of the same Shape, so it moves with the figure in any gesture. Its
// offset grows with the figure: at size 130 it sits 41.6 to the right and 13 down.
Shape person(const char* name, double size, const Shape& holding = {}) {
    return figure(name, size).add(holding, {size * 0.32, size * 0.1});
}

/// Flies in small from high up and grows to its place by `arrived`; played on, it flies off and comes round again.
Movie flyingIn(const Shape& picture, int arrived, int frames, Point from) {
    Movie clip(frames);
    // The touch area is the ellipse of the full-size picture at its landing place. It belongs to
    // the clip, so it does not follow the picture while that is small and far off.
    clip.touchArea(Path::ellipse(picture.bounds().grown(10)));
    // Halfway between landing and the end. With arrived 35 and frames 60 this is 47: the picture
    // lands at 35, hops until 43, has left on the other side by 47 and is hidden back at its start
    // from 48. Hold makes that return a jump instead of a slide across the scene. The hop ends at
    // arrived + 8, so frames must exceed arrived by at least 18 to keep the keys in order.
    const int away = arrived + (frames - arrived) / 2;
    clip.add(picture)
        .key(1, {.x = from.x, .y = from.y, .scaleX = 0.15, .scaleY = 0.15}, Blend::Out)
        .key(arrived, {})
        .key(arrived + 4, {.y = -20})
        .key(arrived + 8, {})
        .key(away, {.x = -from.x, .y = from.y, .scaleX = 0.15, .scaleY = 0.15}, Blend::Hold)
        .key(away + 1, {.x = from.x, .y = from.y, .scaleX = 0.15, .scaleY = 0.15, .alpha = 0})
        .key(frames, {.x = from.x, .y = from.y, .scaleX = 0.15, .scaleY = 0.15, .alpha = 0});
    return clip;
}

/// A sleigh of riders, each a clip of its own.
Movie sleighOf(double length, Color color, const std::vector<std::pair<std::string, Movie>>& riders, int frames = 1) {
    Movie clip(frames);
    clip.add(sleighBody(length, color));
    // Riders go on after the body and so are drawn over it. They sit in list order from the back:
    // for length 430 at x 86, 180.6, 275.2 and 369.8, all at y -163.4. A fifth would land at 1.08
    // of the length, past the front.
    for (int i = 0; const auto& [name, rider] : riders)
        clip.add(rider, name).at({length * (0.2 + 0.22 * i++), -length * 0.38});
    return clip;
}

// Mirrored to match sleighBody, which faces right; callers place it beyond the sleigh's front end.
Movie horse(double size, int frames = 30) { return actor(figure("horse", size).mirrored(), frames, Bounce); }

Movie moon() { return actor(figure("crescent-moon", 150).add(smilingFace(60), {10, 10}), 30, Wiggle); }

/// A backdrop with snow falling over it.
Movie sceneClip(const Shape& backdrop, int frames = 1) {
    // Backdrop and snow go in first, so whatever a scene adds later stands in front of the flakes.
    // The snowfall is a clip of 72 frames of its own, even where the scene itself has just one or
    // two.
    Movie clip(frames);
    clip.add(backdrop);
    clip.add(snowfall(backdrop.bounds(), 72));
    return clip;
}

Movie village() {
    constexpr int loop = 72;
    Movie sc(loop);
    sc.add(night(cornerScene, 1));
    sc.add(moon(), "jingleSc1Moon").at({1180, 150});
    sc.add(litHouse(230, 0xE76F51, 0x8D3B2F), "jingleSc1House1").at({250, 420});
    sc.add(litHouse(200, 0x7BB4E3, 0x3D5A80), "jingleSc1House2").at({1000, 400});
    // The firs form two groups with a gap for the sleigh: x 70, 180 and 290 on the left, then
    // 1040, 1190 and 1340 on the right. Odd ones stand 30 higher, and n % 3 varies the height
    // between 150, 180 and 210.
    for (int n = 1; n <= 6; ++n)
        sc.add(shakingFir(150 + n % 3 * 30, n % 2 ? 0x2E8B57 : 0x3CB371), numbered("jingleSc1Tree", n))
            .at({70.0 + (n - 1) * (n < 4 ? 110 : 150) + (n < 4 ? 0 : 520), 520.0 - n % 2 * 30});
    // Added after the houses and firs but before the sleigh, so here the flakes fall in front of
    // the former and behind the latter.
    sc.add(snowfall(cornerScene, loop));
    // The horse is a direct child of the sleigh, while the four riders lie one level deeper in a
    // clip without a name. Moving the named sleigh carries them all along.
    Movie sleigh(1);
    sleigh.add(horse(150), "jingleSc1horse").at({560, -60});
    const Movie riders =
        sleighOf(430, red,
                 {{"jingleSc1Girl1", actor(figure("girl", 110), 30, Bounce)},
                  {"jingleSc1Boy1", actor(figure("boy", 110), 30, Wiggle)},
                  {"jingleSc1Girl2", actor(figure("girl-medium", 110), 36, Pop)},
                  {"jingleSc1Boy2", actor(person("boy-dark", 110, figure("musical-notes", 50)), 30, Bounce)}});
    sleigh.add(riders);
    sc.add(sleigh, "jingleSc1Sleigh").at({330, 500});
    sc.add(actor(figure("santa-claus", 170), 30, Bounce), "jingleSc1Santa").at({1150, 425});
    // Lies over Santa at the same point and is added after him, so it is the upper of the two for
    // taps.
    sc.add(tapArea(Rect::around({}, 180, 190)), "jingleSc1SantaTrance").at({1150, 425});
    // A snowman buried to his nose, waiting to pop up.
    Shape pile;
    pile.oval(Rect::around({}, 210, 70), snowShade).oval(Rect::around({-10, -25}, 120, 80), white);
    pile.circle({-35, -40}, 7, ink).circle({5, -40}, 7, ink);
    pile.fill(Path::polyline({{-15, -28}, {30, -22}, {-15, -16}}), orange);
    sc.add(pile).at({1285, 505});
    // Begins and ends squashed to a fifth of its height and 60 lower, stands up by frame 8 and
    // sways between 16 and 32. It has no touch area of its own; the tap area added after it lies
    // over the snow pile instead.
    Movie iceman(40);
    const Shape snowman = figure("snowman", 170);
    iceman.add(snowman)
        .key(1, {.y = 60, .scaleY = 0.2})
        .key(8, {})
        .key(16, {.rotation = -10})
        .key(24, {.rotation = 10})
        .key(32, {})
        .key(40, {.y = 60, .scaleY = 0.2});
    // The nose is a separate child so that it can drop while the body goes on swaying. Its keys
    // are offsets from the place given by at, so an empty key means resting at (10, -40).
    iceman.add(Shape().fill(Path::polyline({{0, 0}, {30, 6}, {0, 12}}), orange), {})
        .at({10, -40})
        .key(16, {})
        .key(30, {.y = 110, .rotation = 90});
    sc.add(iceman, "jingleSc1Iceman").at({1150, 425});
    sc.add(tapArea(Rect::around({}, 200, 110)), "jingleSc1IcemanTrance").at({1285, 490});
    sc.add(pointingHint(), "jingleSc1Arrow").at({1260, 380}).passesInput();
    return sc;
}

Movie arrival() {
    Movie sc = sceneClip(night(cornerScene, 2));
    sc.add(moon(), "jingleSc2Moon").at({180, 140});
    sc.add(actor(figure("christmas-tree", 230), 24, Shake), "jingleSc2ChrismasTree").at({1230, 400});
    for (int n = 1; n <= 4; ++n)
        sc.add(actor(figure("bell", 105), 24, Wiggle), numbered("jingleSc2Bell", n)).at({430.0 + n * 110, 130});
    Movie balloon(24), balloon2(24);
    // Both balloons get the same keys and differ only in tint, chosen by comparing addresses. The
    // ball swells until frame 8 and vanishes on 9, just as the star burst appears. Hold keeps it
    // hidden where it was until 18, when it moves down and shrinks unseen, then it grows back into
    // place by 24.
    for (Movie* clip : {&balloon, &balloon2}) {
        const Shape ball = figure("balloon", 130).recolored(ColorTransform::tint(clip == &balloon ? pink : sky, 0.7));
        clip->touchArea(Path::ellipse(ball.bounds().grown(10)));
        clip->add(ball)
            .key(1, {})
            .key(8, {.scaleX = 1.4, .scaleY = 1.4})
            .key(9, {.alpha = 0}, Blend::Hold)
            .key(18, {.y = 80, .scaleX = 0.2, .scaleY = 0.2, .alpha = 0})
            .key(24, {});
        clip->add(starBurst(90, 12)).span(9, 20);
    }
    sc.add(balloon, "jingleSc2Ballon").at({150, 330});
    sc.add(balloon2, "jingleSc2Ballon2").at({300, 300});
    sc.add(actor(person("boy", 130, figure("flute", 60)), 30, Bounce), "jingleSc2BoyFlute").at({200, 470});
    sc.add(actor(figure("dog", 120), 30, Bounce), "jingleSc2Dog").at({1050, 480});
    // Its horse and girl are named children, while Santa is a plain drawing. What is placed here
    // also fixes the positions of the flying sleigh and the tap areas further down.
    Movie standing(1);
    standing.add(sleighBody(420, red));
    standing.add(figure("santa-claus", 120)).at({120, -180});
    standing.add(horse(150), "jingleSc2Horse").at({520, -60});
    standing.add(actor(figure("girl", 110), 30, Pop), "jingleSc2Girl").at({260, -170});
    sc.add(standing, "jingleSc2Sleigh1").at({420, 500});
    // Body, Santa and horse have the sizes and offsets used in the standing sleigh, and both clips
    // are placed at (420, 500). On frame 35, when the flight lands, the two therefore coincide.
    // Change one and the other has to follow.
    Shape flying = sleighBody(420, red)
                       .add(figure("santa-claus", 120), {120, -180})
                       .add(figure("horse", 150).mirrored(), {520, -60});
    sc.add(flyingIn(flying, 35, 60, {500, -420}), "jingleSc2Sleigh").at({420, 500});
    // These three areas sit at the sleigh's place plus each figure's offset: Santa at 420 + 120
    // and 500 - 180, the girl at (680, 330), the horse at (940, 440). They come after both
    // sleighs, so the flying one's large touch ellipse lies beneath them. Moving the sleigh means
    // moving them too.
    sc.add(tapArea(Rect::around({540, 320}, 170, 170)), "jingleSc2SantaCover");
    sc.add(tapArea(Rect::around({680, 330}, 140, 160)), "jingleSc2GirlCover");
    sc.add(tapArea(Rect::around({940, 440}, 170, 150)), "jingleSc2HorseCover");
    sc.add(pointingHint(), "jingleSc2Arrow").at({520, 330}).passesInput();
    return sc;
}

Movie race() {
    Movie sc = sceneClip(night(cornerScene, 3));
    sc.add(moon(), "jingleSc3Moon").at({960, 110});
    sc.add(litHouse(210, 0xF4A261, 0x8D3B2F), "jingleSc3House1").at({200, 360});
    sc.add(litHouse(240, 0xA8DADC, 0x1D3557), "jingleSc3House2").at({1150, 370});
    for (int n = 1; n <= 3; ++n)
        sc.add(shakingFir(170, 0x2E8B57), numbered("jingleSc3Tree", n)).at({420.0 + n * 150, 330});
    Movie running(30);
    running.add(sleighBody(400, blue)).key(1, {}).key(8, {.y = -30}).key(16, {}).key(24, {.y = -20}).key(30, {});
    running.add(Movie::of(figure("horse", 150).mirrored()), "jingleSc3HorseRun").at({500, -60});
    running.add(actor(figure("boy", 110), 30, Wiggle), "jingleSc3BoyLaugh").at({90, -150});
    running.add(actor(figure("girl", 110), 30, Pop), "jingleSc3GirlThrowHat").at({210, -150});
    running.add(actor(figure("dog", 110), 30, Bounce), "jingleSc3dog").at({320, -120});
    sc.add(running, "jingleSc3Sleigh1").at({300, 510});
    // The accident is a second clip at the same place as the running sleigh, with body, boy, girl
    // and horse at the same offsets. It starts and ends in the resting pose, so exchanging the two
    // clips at either end does not shift those figures.
    Movie falling(36);
    // Sleigh and children are one Shape here, so they tip over together, while the horse has its
    // own keys and tumbles apart from them.
    const Shape wreck = sleighBody(400, blue).add(figure("boy", 110), {90, -150}).add(figure("girl", 110), {210, -150});
    falling.add(wreck).key(1, {}).key(10, {.rotation = -14}).key(20, {.y = 20, .rotation = 10}).key(36, {});
    falling.add(figure("horse", 150).mirrored())
        .at({500, -60})
        .key(1, {})
        .key(12, {.y = -50, .rotation = 30})
        .key(24, {.y = 10, .rotation = -20})
        .key(36, {});
    falling.add(Shape().circle({}, 14, snow).circle({30, -10}, 10, snow).circle({-26, 4}, 12, snow), {})
        .at({300, -20})
        .span(6, 30)
        .key(6, {})
        .key(30, {.y = -120, .alpha = 0});
    sc.add(falling, "jingleSc3Sleigh2").at({300, 510});
    sc.add(pointingHint(), "jingleSc3Arrow").at({520, 320}).passesInput();
    return sc;
}

Movie rink() {
    Movie sc = sceneClip(day(centredScene, 4, false));
    sc.add(Shape().oval(Rect::around({0, 230}, 1400, 220), 0xCFEFFF).oval(Rect::around({0, 230}, 1300, 170), 0xE6F7FF));
    for (int n = 1; n <= 3; ++n)
        sc.add(litHouse(200, std::array{0xE76F51, 0xF4A261, 0x90BE6D}[n - 1], 0x8D3B2F), numbered("jingleSc4Home", n))
            .at({-580.0 + (n - 1) * 215, -40});
    sc.add(actor(figure("snowman", 170), 30, Wiggle), "jingleSc4SnowMan").at({330, 20});
    sc.add(actor(person("santa-claus", 170, figure("guitar", 90)), 30, Bounce), "jingleSc4Santa").at({520, 10});
    sc.add(shakingFir(220, 0x3CB371), "jingleSc4Tree").at({680, 80});
    // High in the middle, clear of the houses and of the buttons, and in sight at 20:9.
    const Point loops[2][4] = {{{-130, -180}, {0, -230}, {60, -140}, {-90, -120}},
                               {{200, -190}, {340, -230}, {380, -130}, {230, -120}}};
    // These clips draw nothing and only mark points, with an extent of one unit so that they are
    // not empty. Each row of loops gives four marks, and the teddies start on the first mark of
    // their row.
    for (int t = 0; t < 2; ++t)
        for (int n = 1; n <= 4; ++n)
            sc.add(Movie().extent({0, 0, 1, 1}), numbered(t == 0 ? "line" : "lineT", n)).at(loops[t][n - 1]);
    sc.add(actor(figure("teddy-bear", 150), 30, Pop), "jingleSc4Teddy1").at(loops[0][0]);
    sc.add(actor(figure("teddy-bear", 150), 30, Pop), "jingleSc4Teddy2").at(loops[1][0]);
    Movie sleigh(1);
    // sleighBody has its back on the origin, so moving it by half its length of 380 centres it on
    // the clip's own origin. The riders' offsets count from that middle.
    sleigh.add(sleighBody(380, green).moved({-190, 60}));
    sleigh.add(Movie::of(figure("horse", 130).mirrored()), "jingleSc4HorseRun").at({250, 0});
    sleigh.add(actor(figure("dog", 125), 30, Bounce), "jingleSc4Dog").at({-120, -30});
    sleigh.add(actor(figure("cat", 125), 30, Wiggle), "jingleSc4Cat").at({10, -30});
    sleigh.add(actor(figure("girl", 100), 30, Pop), "jingleSc4Girl").at({-60, -40});
    sc.add(sleigh, "jingleSc4Sleigh").at({0, 120});
    // A mark without a picture at the very point where the skating boy is placed below; keep the
    // two equal.
    sc.add(Movie().extent({0, 0, 1, 1}), "jingleSc4Line").at({560, 250});
    Movie skater(30);
    // The shift puts the skate at the height of the clip's origin, from (-10, 80) to (-80, 0).
    // Rotation turns about that origin, so the boy tips over from the ice and not about his
    // middle. He lies still from frame 14 to 24 and is upright again at 30.
    const Shape boy = figure("boy", 140).add(figure("ice-skate", 50), {-10, 80}).moved({-70, -80});
    skater.touchArea(Path::ellipse(boy.bounds().grown(10)));
    skater.add(boy)
        .key(1, {})
        .key(8, {.rotation = -30})
        .key(14, {.y = 20, .rotation = -80}, Blend::Hold)
        .key(24, {.y = 20, .rotation = -80})
        .key(30, {});
    sc.add(skater, "jingleSc4Boy").at({560, 250});
    sc.add(pointingHint(), "jingleSc4Arrow").at({-280, -60}).passesInput();
    return sc;
}

Movie band() {
    Shape hall = day(cornerScene, 5);
    hall.box({150, 420, 1100, 40}, 0xB5651D, 10);
    // Two frames: everything added below is limited to frame 2, so frame 1 holds just the hall and
    // its snowfall. The players appear once the scene is moved on to frame 2.
    Movie sc = sceneClip(hall, 2);
    const std::tuple<const char*, Shape, Gesture, Point> players[] = {
        {"jingleSc5Piggy", person("pig", 130, figure("trumpet", 70)), Bounce, {250, 410}},
        {"jingleSc5BanjoBoy", person("boy", 130, figure("banjo", 80)), Wiggle, {420, 410}},
        {"jingleSc5DanceBoy", figure("man-dancing", 140), Twirl, {590, 410}},
        {"jingleSc5Santa", person("santa-claus", 160, figure("wrapped-gift", 60)), Bounce, {760, 400}},
        {"jingleSc5DanceGirl", figure("woman-dancing", 140), Twirl, {930, 410}},
        {"jingleSc5GuitarBoy", person("boy-medium", 130, figure("guitar", 80)), Wiggle, {1100, 410}},
        {"jingleSc5DrumDog", person("dog", 110, figure("drum", 70)), Bounce, {1250, 430}},
    };
    for (const auto& [name, picture, kind, at] : players) sc.add(actor(picture, 30, kind), name).at(at).only(2);
    // Two firs on either side of the stage: x 60 and 140, then 1260 and 1340.
    for (int n = 1; n <= 4; ++n)
        sc.add(shakingFir(150, 0x2E8B57), numbered("jingleSc5Tree", n))
            .at({n <= 2 ? 60.0 + (n - 1) * 80 : 1260.0 + (n - 3) * 80, 230.0})
            .only(2);
    sc.add(pointingHint(), "jingleSc5Arrow").at({760, 230}).passesInput().only(2);
    return sc;
}

Movie balloonColours() {
    constexpr std::array colours = {red, orange, green, blue, purple};
    Movie clip(15);
    // Each colour lasts three frames: red 1 to 3, orange 4 to 6, up to purple on 13 to 15. A
    // further colour needs three more frames in the clip and a higher loop bound.
    for (int i = 0; i < 5; ++i)
        clip.add(Shape().oval(Rect::around({0, -120}, 200, 230), colours[i]).box({-40, -10, 80, 12}, ink))
            .span(1 + 3 * i, 3 + 3 * i);
    return clip;
}

Movie reindeerField() {
    Movie sc = sceneClip(day(cornerScene, 6), 2);
    // With 11 light frames the windows brighten gradually over frames 2 to 12 of the house's own
    // clip.
    sc.add(litHouse(220, 0xE9C46A, 0x8D3B2F, 11), "jingleSc6Home1").at({170, 400}).only(2);
    sc.add(litHouse(200, 0xF28482, 0x3D5A80, 11), "jingleSc6Home2").at({1240, 390}).only(2);
    sc.add(actor(figure("snowman", 170), 30, Wiggle), "jingleSc6Iceman").at({1050, 430}).only(2);
    for (int n = 1; n <= 4; ++n)
        sc.add(actor(figure("deer", 130), 30, n % 2 ? Bounce : Twirl), numbered("jingleSc6Reindeer", n))
            .at({320.0 + n * 130, 470.0 - n % 2 * 30})
            .only(2);
    // Three clips lie inside one another: the balloon, which takes the touch, the basket with
    // Santa, and the changing colours. Each inner one has its own name, so each can be driven
    // apart from the others.
    Movie basket(1);
    basket.add(balloonColours(), "ballonColor");
    basket
        .add(Shape()
                 .box({-45, 10, 90, 60}, 0xB5651D, 10)
                 .stroke(Path::polyline({{-45, 10}, {-90, -60}}), ink, 3)
                 .stroke(Path::polyline({{45, 10}, {90, -60}}), ink, 3))
        .at({0, 0});
    basket.add(figure("santa-claus", 80)).at({0, -10});
    Movie balloon(1);
    balloon.touchArea(Path::ellipse(Rect::around({0, -100}, 230, 320)));
    balloon.add(basket, "jingleSc6SantaBallon2");
    sc.add(balloon, "jingleSc6SantaBallon").at({650, 250}).only(2);
    sc.add(pointingHint(), "jingleSc6Arrow").at({700, 120}).passesInput().only(2);
    return sc;
}

Movie spaceshipLights() {
    Movie clip(30);
    constexpr std::array colours = {yellow, pink, green, sky, orange, white};
    for (int p = 0; p < 6; ++p) {
        Shape lamps;
        // Each step moves the colours one lamp to the left: the first lamp is yellow for p 0 and
        // pink for p 1. After six steps of five frames the order is back where it began, so the 30
        // frames repeat without a break.
        for (int i = 0; i < 6; ++i) lamps.circle({-100.0 + i * 40, 0}, 12, colours[(p + i) % 6]);
        clip.add(lamps).span(1 + 5 * p, 5 + 5 * p);
    }
    return clip;
}

Movie snowballs() {
    Movie sc = sceneClip(night(cornerScene, 7), 2);
    // The light frame count is written out only to reach the last argument, which turns on the
    // smoke. Such a house has two frames, and window light and puffs both show on the second.
    for (int n = 1; n <= 3; ++n)
        sc.add(litHouse(200, std::array{0xE76F51, 0x90BE6D, 0x7BB4E3}[n - 1], 0x8D3B2F, 1, true),
               numbered("jingleSc7Home", n))
            .at({140.0 + (n - 1) * 215, 380})
            .only(2);
    sc.add(shakingFir(200, 0x2E8B57), "jingleSc7Tree1").at({1300, 400}).only(2);
    // The outer ship holds the touch area, the saucer inside it the picture, and the lights run in
    // a third clip within the saucer.
    Movie ship(1), saucer(1);
    saucer.add(figure("flying-saucer", 220));
    saucer.add(spaceshipLights(), "jingleSc7Lights").at({0, 40});
    ship.touchArea(Path::ellipse(Rect::around({}, 240, 160)));
    ship.add(saucer, "jingleSc7SpaceShip1");
    sc.add(ship, "jingleSc7SpaceShip").at({1080, 140}).only(2);
    Movie santa(30);
    santa.touchArea(Path::ellipse(Rect::around({}, 200, 180)));
    santa.add(figure("santa-claus", 150).add(figure("sled", 120), {0, 70}))
        .key(1, {})
        .key(15, {.x = -120, .y = -30})
        .key(30, {});
    sc.add(santa, "jingleSc7Santa").at({720, 220}).only(2);
    sc.add(actor(figure("boy-light", 130), 30, Bounce), "jingleSc7Boy1").at({660, 450}).only(2);
    // Draws the same pair for either thrower, the boy at 0 and the girl at 260, so the two clips
    // placed on one spot differ only in the ball. It starts 30 in front of the thrower, peaks at
    // frame 12 and fades out on reaching the other: 30 + 230 = 260, or 230 - 230 = 0.
    const auto throwing = [](bool girlThrows) {
        Movie clip(30);
        clip.add(figure("boy", 140)).at({0, 0});
        clip.add(figure("girl", 140)).at({260, 0});
        const Placed ball = clip.add(Shape().circle({}, 18, snow)).at({girlThrows ? 230.0 : 30.0, -30}).span(2, 24);
        ball.key(2, {})
            .key(12, {.x = girlThrows ? -200.0 : 200, .y = -90})
            .key(24, {.x = girlThrows ? -230.0 : 230, .alpha = 0});
        return clip;
    };
    sc.add(throwing(false), "jingleSc7BoyThrow").at({900, 450}).only(2);
    sc.add(throwing(true), "jingleSc7GirlThrow").at({900, 450}).only(2);
    // The throwing clips have no touch area, so these two take the taps. The girl's lies at 900 +
    // 260 = 1160, her offset within those clips.
    sc.add(tapArea(Rect::around({}, 170, 190)), "jingleSc7BoyCover").at({900, 450}).only(2);
    sc.add(tapArea(Rect::around({}, 170, 190)), "jingleSc7GirlCover").at({1160, 450}).only(2);
    sc.add(pointingHint(), "jingleSc7Arrow").at({1000, 330}).passesInput().only(2);
    return sc;
}

Movie animals() {
    Movie sc = sceneClip(day(cornerScene, 8));
    sc.add(litHouse(240, 0xE76F51, 0x8D3B2F, 11), "jingleSc8Home").at({170, 410});
    sc.add(shakingFir(230, 0x2E8B57), "jingleSc8Tree1").at({420, 440});
    sc.add(shakingFir(190, 0x3CB371), "jingleSc8Tree2").at({1300, 430});
    const std::tuple<const char*, Shape, Gesture, Point> crowd[] = {
        {"jingleSc8Hippo", person("hippopotamus", 140, figure("wrapped-gift", 60)), Bounce, {560, 470}},
        {"jingleScSquirrel", person("chipmunk", 125, figure("candy", 55)), Wiggle, {700, 480}},
        {"jingleSc8Tiger", person("tiger", 130, figure("bell", 50)), Shake, {840, 470}},
        {"jingleSc8Elephant", figure("elephant", 150).mirrored(), Bounce, {1170, 460}},
    };
    for (const auto& [name, picture, kind, at] : crowd) sc.add(actor(picture, 30, kind), name).at(at);
    Movie lamp(30);
    // Drawn upward from the origin, which lies at the foot, so the rotation keys swing the lamp
    // about its base.
    const Shape standard = Shape()
                               .box({-6, -150, 12, 150}, ink)
                               .oval(Rect::around({0, 0}, 70, 16), ink)
                               .fill(Path::polyline({{-50, -150}, {50, -150}, {30, -210}, {-30, -210}}), yellow);
    lamp.touchArea(Path::rectangle(standard.bounds().grown(10)));
    lamp.add(standard)
        .key(1, {})
        .key(8, {.rotation = -15})
        .key(15, {.rotation = 15})
        .key(22, {.rotation = -15})
        .key(30, {});
    sc.add(lamp, "jingleSc8lamp").at({320, 520});
    Movie fox(30);
    fox.add(figure("ladder", 260)).at({0, -130});
    const Shape climber = figure("fox", 100);
    // Covers the full climb, as a touch area does not follow the fox. He goes from y -50 to -50 -
    // 170 = -220, within the -280 to 0 of the rectangle.
    fox.touchArea(Path::rectangle({-70, -280, 140, 280}));
    fox.add(climber).at({0, -50}).key(1, {}).key(30, {.y = -170});
    sc.add(fox, "jingleSc8Fox").at({1000, 525});
    const Shape sleigh =
        sleighBody(360, red).add(figure("santa-claus", 110), {100, -160}).add(figure("deer", 130), {440, -60});
    // Lands on frame 27, is off again by 27 + 21 / 2 = 37 and stays hidden from 38 to the end.
    sc.add(flyingIn(sleigh, 27, 48, {300, -300}), "jingleSc8SantaHorse").at({700, 260});
    sc.add(pointingHint(), "jingleSc8Arrow").at({880, 160}).passesInput();
    return sc;
}

// Nothing here gets an instance name or a touch area, unlike in the other scenes, so this picture
// is just for looking at.
Movie greeting() {
    Movie sc = sceneClip(night(cornerScene, 9));
    sc.add(rainbowLettering("Merry Christmas!", 110)).at({700, 130});
    sc.add(swaying(figure("christmas-tree", 300))).at({260, 380});
    sc.add(bobbing(figure("santa-claus", 260))).at({1140, 380});
    for (int i = 0; i < 3; ++i) sc.add(figure("wrapped-gift", 90)).at({520.0 + i * 110, 520.0 - i % 2 * 20});
    return sc;
}

} // namespace

Movie jingleBellsArt() {
    const Movie scenes[] = {village(),       arrival(),   race(),    rink(),    band(),
                            reindeerField(), snowballs(), animals(), greeting()};
    // The frame count must equal the number of scenes in the list above; a tenth scene needs a
    // tenth frame.
    Movie root(9);
    // A scene's place in the list decides both its frame and the number in its name, so village is
    // scene 1 on frame 1 and greeting is scene 9 on frame 9. Reordering the list renames the
    // scenes.
    for (int frame = 1; const Movie& scene : scenes) {
        root.add(scene, numbered("jingleSc", frame)).only(frame);
        ++frame;
    }
    // Stops on the first scene, so the root does not run on through the others by itself.
    return root.stopAt(1);
}

} // namespace wt::content::carols
