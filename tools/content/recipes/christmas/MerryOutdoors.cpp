// The scenes of the Merry Christmas song that are out in the snow, and the picture at its end.

#include "content/recipes/christmas/MerryChristmas.h"

#include "content/art/Characters.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/outdoors/Outdoors.h"

namespace wt::content::merry {
namespace {

using enum Gesture;
using namespace palette;
using christmas::outdoors::snowfall;
using christmas::outdoors::snowyFir;
using christmas::outdoors::snowyHouse;

// The figures in front stand at `feet`. `hill` is the ground line of the land behind, and the
// houses and trees stand from there to 110 below it.
constexpr double feet = 650, hill = 420;
/// Where the bottom of the scene is the bottom of the screen, a line of words at 4:3 reaches up to here.
constexpr double bottomFeet = 610;
constexpr Color snow = 0xF4F8FF, shadow = 0xD9E6F7;

/// Sky over snowy hills, the nearest of which begins at `ground`.
Shape snowyLand(const Rect& box, Color skyTop, Color skyBottom, double ground, int seed) {
    // Painted from the farthest to the nearest: sky, mountains, hills, and the falling snow over
    // them all. A new layer has to go in at its depth.
    Shape land;
    land.gradient(Path::rectangle(box), skyTop, skyBottom);
    // Far mountains with snowy tops, behind the hills.
    for (int n = 0; n < 5; ++n) {
        // For ground 420 and seed 2 the first peak is at x 240, y 90, with its foot at y 380
        // reaching 377 to each side. The next one is 330 further on and 90 lower. Each mountain is
        // wider than that step, so they overlap into one range.
        const double x = 160.0 + n * 330 + (seed % 3) * 40, top = ground - 330 + (n % 2) * 90, base = ground - 40;
        const double half = (base - top) * 1.3;
        // The night scene is known here only by its lower sky colour, 0x8C7BD8, which
        // `sleighScene` passes. If that colour changes there and not here, its mountains turn to
        // the daytime blue.
        land.blob(outline(fmt::format("M{} {}L{} {}L{} {}Z", x - half, base, x, top, x + half, base)),
                  lighter(skyBottom == 0x8C7BD8 ? night : 0x9DB4E0, 0.25), 30);
        // The cap's outer corners take 0.3 of both the half width and the height, and so lie
        // exactly on the slopes. The last point, at 0.22 of the height, draws the lower edge up in
        // the middle.
        land.blob(outline(fmt::format("M{} {}L{} {}L{} {}L{} {}Z", x - half * 0.3, top + (base - top) * 0.3, x, top,
                                      x + half * 0.3, top + (base - top) * 0.3, x, top + (base - top) * 0.22)),
                  white, 16);
    }
    // The ridges are at 90 and 30 above `ground` and 60 below it, each covering the lower part of
    // the one before. The first also hides the feet of the mountains, which end 40 above `ground`.
    land.fill(rolling(box, ground - 90, 30, 2), shadow).fill(rolling(box, ground - 30, -20, 3), lighter(shadow, 0.5));
    land.fill(rolling(box, ground + 60, 12, 2), snow);
    // The flakes are kept to the part above `ground`, so the near snow and the lane stay free of
    // them.
    return land.add(snowfall({box.x, box.y, box.width, ground - box.y}, seed));
}

/// A path of stones along the bottom, of a middle shade, on which both colours of a line of words show.
Shape lane(const Rect& box, Color color, double top = feet - 8) {
    Shape path;
    // By default the path starts 8 above `feet`, so that figures there stand on it. The sleigh and
    // train scenes pass their own top, since their figures stand by `bottomFeet`.
    path.fill(rolling(box, top, 5, 3), color);
    // Each row is shifted by 30, a third of the 90 between stones, so that the joints line up
    // again only on every fourth row. Stones of 70 leave gaps of 20.
    for (double y = top + 22, row = 0; y < box.bottom(); y += 44, ++row)
        for (double x = row * 30 - 20; x < box.right(); x += 90) path.box({x, y, 70, 28}, lighter(color, 0.12), 14);
    return path;
}

Movie puffyCloud(double width) { return antic(cloud(width).add(smilingFace(width * 0.3), {0, 4}), 24, Bob); }

Movie firTree(double height) { return antic(snowyFir(height), 24, Wiggle); }
Movie cottage(double height, Color walls) {
    Movie clip = antic(snowyHouse(height, walls), 30, Bounce);
    // The smoke joins the clip that bounces the house, and starts at the chimney: for a height of
    // 320 that is about 74 right and 304 up. It is there only from frame 2, so a cottage at rest
    // on frame 1 shows none, and it has faded out by the last frame.
    clip.add(Shape().circle({}, 24, white.withAlpha(0.9)).circle({22, -14}, 18, white.withAlpha(0.9)))
        .at({height * 0.23, -height * 0.95})
        .span(2, 30)
        .key(2, {.scaleX = 0.3, .scaleY = 0.3})
        .key(30, {.x = 30, .y = -110, .alpha = 0});
    return clip;
}

/// A bird that flies a loop by itself, and starts again from frame 1 at the end.
Movie flyingBird(double size, Point way) {
    constexpr int frames = 72;
    Movie clip(frames);
    // The path goes out over the top and back underneath, and reaches twice `way.x` at its far
    // end. With a way of {110, 40} the bird passes {110, -40}, {220, 0} and {110, 40} before it is
    // home. A negative x sends it left, and the equal first and last keys let it repeat without a
    // jump.
    clip.add(figureOf("bird", size))
        .key(1, {})
        .key(18, {.x = way.x, .y = -way.y})
        .key(36, {.x = way.x * 2, .y = 0})
        .key(54, {.x = way.x, .y = way.y})
        .key(frames, {});
    return clip;
}

/// The train faces left, with the front of its engine on the origin and its wheels on the rails at y 0.
Movie train() {
    constexpr double engineLength = 380, wagonLength = 330, gap = 30;
    Movie clip;
    Shape body;
    body.box({0, -230, 300, 150}, 0x4C5BC0, 30).box({230, -330, 150, 250}, red, 16).box({250, -310, 110, 90}, sky, 14);
    body.box({40, -320, 60, 100}, ink, 10).box({25, -340, 90, 30}, ink, 12).box({-10, -110, 40, 40}, yellow, 10);
    body.circle({0, -170}, 24, yellow).box({220, -345, 170, 22}, darker(red, 0.2), 11);
    // Draws a wagon from its left end, with a coupling that fills the gap before it and runs 4
    // into the wagon so that no seam shows.
    const auto wagon = [&](double from, Color color) {
        body.box({from, -190, wagonLength, 120}, color, 20)
            .box({from + 14, -170, wagonLength - 28, 16}, lighter(color, 0.3), 8);
        body.box({from - gap, -110, gap + 4, 14}, ink, 7);
    };
    // The wagons begin at 410 and 770, so the train ends at 1100. The passengers and wheels are
    // placed from these two values and follow if a length changes.
    const double wagon1 = engineLength + gap, wagon2 = wagon1 + wagonLength + gap;
    // The passengers come before the body, so that the wagons cover their feet: they stand at
    // -150, and the wagon sides reach up to -190. Added after it, they would stand in front of the
    // train.
    clip.add(antic(person("santa-claus-light", red, 230, false), 24, Wiggle), "sc7santawavinghand")
        .at({wagon1 + 100, -150});
    clip.add(antic(figureOf("deer", 200), 40, Wiggle, 2), "sc7deerdance").at({wagon1 + 240, -150});
    clip.add(antic(person("boy-medium-light", yellow, 220), 26, Bounce), "sc7yellowboydance").at({wagon2 + 100, -150});
    clip.add(antic(figureOf("nesting-dolls", 150), 26, Bounce), "sc7dolljump").at({wagon2 + 240, -150});
    wagon(wagon1, green);
    wagon(wagon2, purple);
    clip.add(body);
    Shape wheel;
    // The crossed spokes let the turning be seen, since plain circles look the same at any angle.
    wheel.circle({}, 40, ink).circle({}, 30, grey).box({-4, -30, 8, 60}, ink).box({-30, -4, 60, 8}, ink);
    const double wheels[] = {90, 200, wagon1 + 60, wagon1 + 165, wagon1 + 270, wagon2 + 60, wagon2 + 165, wagon2 + 270};
    // The wheels have a radius of 40 and their centres 40 up, so they touch the rails at y 0. The
    // order of the list gives the numbers: 1 and 2 are the engine's, 3 to 5 the first wagon's, 6
    // to 8 the second's.
    for (int n = 1; const double x : wheels) clip.add(spinning(wheel, 12), numbered("sc7wheels", n++)).at({x, -40});
    // An empty clip with only a touch area, over the engine alone, so that a tap there can be told
    // from one on the passengers.
    Movie tapArea;
    tapArea.touchArea(Path::rectangle({0, -350, engineLength, 350}));
    clip.add(tapArea, "enginetap");
    return clip;
}

/// Santa's sleigh, led by four reindeer, flying left; its origin is the top-left corner.
Movie sleigh() {
    Movie clip;
    for (int n = 1; const Point at : {Point{60, 150}, {150, 130}, {250, 160}, {340, 140}}) {
        clip.add(antic(figureOf("deer", 130), n == 3 ? 26 : 20, Bounce), numbered("merrych_reindeer", n, "_sc6"))
            .at(at);
        ++n;
    }
    clip.add(Shape().stroke("M100 110Q300 140 480 130", darker(brown, 0.2), 5));
    // Santa and the sleigh share one point. The sleigh is added after him and covers his lower
    // part, so that he sits in it.
    clip.add(antic(person("santa-claus-light", red, 200, false), 20, Wiggle), "merrych_sleigh_tappingSc6")
        .at({600, 150});
    // The move has to come last: before the mirroring and the halving, {600, 150} would end up at
    // {-300, 75}.
    clip.add(christmas::outdoors::sleighSide().mirrored().scaled(0.5).moved({600, 150}));
    return clip;
}

/// Santa in a small plane, who takes off when tapped, loops round the sky and lands again.
Movie biplane() {
    constexpr int frames = 210;
    Shape plane = figure("small-airplane", 220).turned(45);
    // Santa is added after the plane has been turned, so that he stays upright.
    plane.add(figure("santa-claus-light", 80), {-10, -40});
    Movie clip(frames);
    // The keys are offsets from where the plane is put. From {700, 170} they take it between x 400
    // and 1300 and y 130 and 270, inside the band, and the last key brings it back to its start.
    clip.add(plane)
        .key(1, {})
        .key(30, {.x = 300, .y = -40, .rotation = -10})
        .key(70, {.x = 600, .y = 60})
        .key(110, {.x = 200, .y = 100, .rotation = 10})
        .key(150, {.x = -300, .y = 20})
        .key(185, {.x = -150, .y = -30, .rotation = -8})
        .key(frames, {});
    return clip.touchArea(Path::ellipse(plane.bounds().grown(10)));
}

} // namespace

Scene walkScene() {
    Scene scene(Origin::Centre);
    Shape land = snowyLand(scene.box(), 0x7FC8F8, 0xDDF1FF, hill, 2);
    scene.paint(land.add(lane(scene.box(), 0x7C8BC0)));
    scene.put(puffyCloud(220), "merrych_cloud1_sc2", {330, 90});
    scene.put(puffyCloud(260), "merrych_cloud2_sc2", {820, 70});
    scene.put(puffyCloud(200), "merrych_cloud3_sc2", {1250, 110});
    scene.put(cottage(320, 0xFFE2B8), "merrych_house_sc2", {260, hill + 40});
    const std::pair<double, double> trees[] = {{560, 280}, {780, 340}, {1010, 300}, {1240, 360}, {1470, 320}};
    // The place in the table gives the number in the name, here merrych_tree1_sc2 to
    // merrych_tree5_sc2, so reordering the rows renames the trees. The other scenes' tables work
    // the same way.
    for (int n = 1; const auto& [x, height] : trees)
        scene.put(firTree(height), numbered("merrych_tree", n++, "_sc2"), {x, hill + 30});
    scene.put(marker(), "screendot1", {0, feet});
    // The children's group is put at this same point, so the two have to move together.
    scene.put(marker(), "screendot", {760, feet});
    Movie group;
    const std::tuple<const char*, const char*, Color, double> children[] = {
        {"merrych_yellowboy_sc2", "boy-light", yellow, 0},
        {"merrych_reindeer_sc2", "", 0, 150},
        {"merrych_blueboy_sc2", "boy-medium-dark", blue, 310},
        {"merrych_pinkgirl_sc2", "girl-light", pink, 450},
        {"merrych_greenboy_sc2", "boy-medium", green, 590}};
    for (const auto& [name, head, coat, x] : children) {
        // A head name makes a child in that coat; without one the figure is a deer, and the coat
        // goes unused.
        const Shape picture = *head ? person(head, coat, 250) : figureOf("deer", 220).mirrored();
        // Two clips, one in the other: the outer one lifts the figure by 10 and sets it down every
        // 16 frames, and the inner one, which has the name, holds the gesture. A tap can so play
        // the gesture while the walk goes on.
        Movie walking(16);
        walking.add(antic(picture, 30, Bounce), name).key(1, {}).key(8, {.y = -10}).key(16, {});
        // The x values count from the group's own origin, so the last child is at 760 + 590 + 70 =
        // 1420 in the band.
        group.add(walking).at({x + 70, 0});
    }
    scene.put(group, "merrych_children_sc2", {760, feet});
    scene.hint("scene2arrow", {280, 330});
    return scene;
}

Scene forestScene() {
    Scene scene(Origin::Centre);
    scene.paint(snowyLand(scene.box(), 0x8CD3F5, 0xE8F6FF, hill, 4).add(lane(scene.box(), 0x6E9A80)));
    scene.put(puffyCloud(230), "merrych_cloud1_sc4", {520, 80});
    scene.put(puffyCloud(250), "merrych_cloud2_sc4", {1130, 70});
    scene.put(firTree(430), "merrych_tree1_sc4", {170, hill + 80});
    // Shorter and 60 higher up than the other two, this tree looks farther away.
    scene.put(firTree(360), "merrych_tree2_sc4", {960, hill + 20});
    scene.put(firTree(440), "merrych_tree3_sc4", {1440, hill + 80});
    scene.put(antic(figureOf("bird", 130).add(figureOf("basket", 70), {48, 0}), 30, Wiggle), "merrych_bird4_sc4",
              {330, 280});
    scene.put(flyingBird(125, {110, 40}), "merrych_bird1_sc4", {640, 170});
    scene.put(antic(figureOf("bird", 125).mirrored(), 26, Bounce), "merrych_bird2_sc4", {1330, 300});
    scene.rest(antic(person("santa-claus-light", red, 400, false), 30, Wiggle), "merrych_santa_sc4", {800, feet});
    scene.rest(antic(figureOf("deer", 260).mirrored(), 26, Wiggle), "merrych_deer_sc4", {1170, feet});
    scene.rest(antic(figureOf("dog", 170), 26, Bounce), "merrych_dog_sc4", {560, feet});
    scene.rest(antic(figureOf("cat", 150), 40, Wiggle, 2), "merrych_cat_sc4", {370, feet});
    scene.rest(antic(figureOf("chipmunk", 140), 26, Bounce), "merrych_squirrel_sc4", {1370, feet});
    scene.rest(antic(figureOf("rat", 125), 30, Wiggle), "merrych_rat_sc4", {975, feet + 5});
    scene.hint("scene4arrow", {820, 300});
    return scene;
}

Scene sleighScene() {
    Scene scene(Origin::BottomLeft);
    Shape dusk =
        snowyLand(scene.box(), night, 0x8C7BD8, hill + 40, 6).add(lane(scene.box(), 0x7A86C2, bottomFeet + 10));
    // A negative y is above the band, so only screens that show more than the band show the moon
    // and the stars. The second circle has the colour of the upper sky and cuts the moon to a
    // crescent.
    dusk.circle({1300, -250}, 70, cream).circle({1325, -265}, 62, night);
    // Fourteen stars 113 apart reach from x 60 to 1529, and step through four heights, -420, -330,
    // -240 and -150, before they start again at the top.
    for (int n = 0; n < 14; ++n) dusk.add(Shape().blob(starPath(9), yellow, 3), {60.0 + n * 113, -420.0 + n % 4 * 90});
    scene.paint(dusk);
    scene.put(puffyCloud(200), "merrych_cloud1_sc6", {260, 120});
    scene.put(puffyCloud(220), "merrych_cloud2_sc6", {980, 70});
    scene.put(puffyCloud(180), "merrych_cloud3_sc6", {1330, 150});
    scene.put(cottage(300, 0xFFD1DC), "merrych_house1_sc6", {330, hill + 70});
    scene.put(cottage(320, 0xD6F0C8), "merrych_house2_sc6", {1250, hill + 80});
    const std::pair<double, double> trees[] = {{110, 260},  {520, 220},  {660, 280}, {900, 240},
                                               {1060, 300}, {1400, 260}, {1510, 220}};
    for (int n = 1; const auto& [x, height] : trees)
        scene.put(firTree(height), numbered("merrych_tree", n++, "_sc6"), {x, hill + 110});
    scene.rest(antic(figureOf("snowman", 260), 26, Wiggle), "merrych_snowman_sc6", {780, bottomFeet});
    scene.rest(antic(figureOf("chipmunk", 120), 26, Bounce), "merrych_squirrel_sc6", {1010, bottomFeet + 5});
    scene.rest(antic(figureOf("rabbit", 120), 26, Bounce), "merrych_rabbit_sc6", {560, bottomFeet + 5});
    // The sleigh drops a unit for every eight it goes left, so that it skims the trees when it leaves.
    scene.put(marker(), "dotsc6_start", {1590, -60});
    scene.put(marker(), "sc6dot_end", {0, -60});
    scene.put(sleigh(), "merrych_sleigh_sc6", {720, 40});
    scene.hint("scene6arrow", {780, 430});
    return scene;
}

Scene trainScene() {
    Scene scene(Origin::BottomLeft);
    Shape land =
        snowyLand(scene.box(), 0x86CFF7, 0xE4F4FF, hill - 20, 7).add(lane(scene.box(), 0xA8826A, bottomFeet - 16));
    land.add(sun(70).add(smilingFace(90)), {1250, -260});
    // The rail spans y 600 to 616, so that `bottomFeet`, 610, where the train's wheels run, falls
    // inside it.
    land.box({0, bottomFeet - 10, bandWidth, 16}, darker(brown, 0.3));
    for (double x = 10; x < bandWidth; x += 60) land.box({x, bottomFeet - 4, 26, 16}, brown, 4);
    scene.paint(land);
    scene.put(puffyCloud(230), "merrych_cloud1_sc7", {420, 80});
    scene.put(puffyCloud(210), "merrych_cloud2_sc7", {1080, 60});
    const std::pair<double, double> trees[] = {{120, 300}, {700, 260}, {1170, 280}, {1480, 300}};
    for (int n = 1; const auto& [x, height] : trees)
        scene.put(firTree(height), numbered("sc7tree", n++), {x, hill + 10});
    scene.put(cottage(280, 0xFFE2B8), "sc7house1", {420, hill});
    scene.put(cottage(260, 0xCDE7FF), "sc7house2", {930, hill});
    scene.rest(antic(person("girl-medium-light", teal, 240), 26, Wiggle), "sc7girlwavinghand", {1330, hill + 10});
    scene.put(marker(), "merrych_dotstart_sc7", {1590, bottomFeet});
    scene.put(marker(), "merrych_dotend_sc7", {0, bottomFeet});
    scene.put(Movie::of(Shape().box({-6, -120, 12, 120}, ink).box({-50, -150, 100, 44}, red, 10)), "merrych_line_sc7",
              {170, bottomFeet});
    // The origin is the front of the engine, so the waiting train covers x 170 to 1270, with its
    // front at the red sign. It is put after the sign and passes in front of it.
    scene.put(train(), "merrych_train_sc7", {170, bottomFeet});
    // Beside the track, clear of the train while it waits, and in front of it as it passes.
    scene.rest(antic(figureOf("rabbit", 140), 56, Bounce, 2), "merrych_bunny_sc7", {1440, bottomFeet - 4});
    scene.hint("scene7arrow", {300, 360});
    return scene;
}

Scene partyScene() {
    Scene scene(Origin::Centre);
    Shape square = snowyLand(scene.box(), 0x7CC7F7, 0xE2F3FF, hill, 8).add(lane(scene.box(), 0x8691C4));
    // One swag more than the band needs, begun 80 to the left, so that the garland runs past both
    // edges. Each swag's middle is then at a multiple of 160, where it sinks to 350 and its bauble
    // hangs at 355.
    for (int n = 0; n < 11; ++n) {
        square.add(Shape().stroke("M0 0Q80 40 160 0", darker(green, 0.1), 8), {160.0 * n - 80, 330});
        square.add(christmas::bauble(30, brightColor(n)), {160.0 * n, 355});
    }
    scene.paint(square);
    scene.put(puffyCloud(220), "merrych_cloud1_sc8", {380, 80});
    scene.put(puffyCloud(240), "merrych_cloud2_sc8", {1180, 90});
    scene.put(flyingBird(115, {90, 30}), "merrych_bird1_sc8", {200, 200});
    // The negative way makes this bird's path the mirror of the first one's: it flies from 1420 to
    // 1240, the other from 200 to 380, so both keep to their own side.
    scene.put(flyingBird(115, {-90, 30}), "merrych_bird2_sc8", {1420, 210});
    const std::tuple<double, double, Color> houses[] = {
        {300, 300, 0xFFE2B8}, {800, 330, 0xFFD1DC}, {1300, 300, 0xD6F0C8}};
    for (int n = 1; const auto& [x, height, walls] : houses)
        scene.put(cottage(height, walls), numbered("merrych_house", n++, "_sc8"), {x, hill});
    const std::pair<double, double> trees[] = {{120, 300}, {540, 260}, {1060, 280}, {1480, 300}, {950, 200}};
    for (int n = 1; const auto& [x, height] : trees)
        scene.put(firTree(height), numbered("merrych_tree", n++, "_sc8"), {x, hill + 30});
    scene.put(biplane(), "merrych_santa_sc8", {700, 170});
    const std::tuple<const char*, Shape, int, Gesture> friends[] = {
        {"merrych_squirrel_sc8", figureOf("chipmunk", 130), 26, Bounce},
        {"merrych_deer_sc8", figureOf("deer", 240).mirrored(), 26, Wiggle},
        {"merrych_dog_sc8", figureOf("dog", 160), 30, Bounce},
        {"merrych_boy_sc8", person("boy-medium", orange, 270), 26, Bounce},
        {"merrych_girl_sc8", person("girl-medium-dark", pink, 260), 44, Bounce},
        {"merrych_cat_sc8", figureOf("cat", 140).mirrored(), 26, Twirl},
        {"merrych_rabbit_sc8", figureOf("rabbit", 130), 26, Bounce},
        {"merrych_rat_sc8", figureOf("rat", 125), 26, Wiggle}};
    // The friends stand 195 apart, so the eight of them reach from 110 to 1475. One more would be
    // at 1670, outside the band's 1600.
    for (double x = 110; const auto& [name, picture, frames, kind] : friends) {
        // The girl alone makes three jumps, in a clip of 44 frames. The string_view makes this
        // compare the text of the names; two plain `const char*` would compare addresses.
        scene.rest(antic(picture, frames, kind, name == std::string_view("merrych_girl_sc8") ? 3 : 1), name, {x, feet});
        x += 195;
    }
    scene.hint("scene8arrow", {780, 120});
    return scene;
}

// Everything is painted into one picture, with no named clips and no hint, so there is nothing
// here for the code to play.
Scene endPicture() {
    Scene scene(Origin::Centre);
    Shape picture = snowyLand(scene.box(), 0x7CC7F7, 0xE2F3FF, hill, 9);
    picture.add(rainbowLettering("Merry Christmas!", 110), {800, 110});
    picture.add(figureOf("christmas-tree", 420), {250, feet}).add(figureOf("christmas-tree", 380), {1360, feet});
    picture.add(person("santa-claus-light", red, 380, false), {1100, feet}).add(figureOf("snowman", 300), {520, feet});
    picture.add(figureOf("wrapped-gift", 130), {800, feet + 10}).add(figureOf("deer", 220), {1470, feet + 10});
    scene.paint(picture);
    return scene;
}

} // namespace wt::content::merry
