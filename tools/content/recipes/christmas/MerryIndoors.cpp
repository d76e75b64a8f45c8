// The scenes of the Merry Christmas song that are indoors: the sitting room, the kitchen and the fireside.

#include "content/recipes/christmas/MerryChristmas.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/feed/FeedTemplate.h"

namespace wt::content::merry {
namespace {

using enum Gesture;
using namespace palette;

// The floor starts at `floorLine`, and the figures stand 85 further down at `feet`, so that they
// are on the boards and clear of the skirting, which ends at 564.
constexpr double floorLine = 560, feet = 645;
/// Where the bottom of the scene is the bottom of the screen, a line of words at 4:3 reaches up to here.
constexpr double bottomFeet = 612;
constexpr Color wood = 0xC98B5B, wallpaper = 0xFFE9D6;

/// Wall, skirting and floor over the whole box, with a garland of baubles along the top of the band.
Shape room(const Rect& box, Color wall, double ceiling) {
    // The parts go on from back to front: wall, stripes, floor, boards, then the skirting and the
    // garland. `ceiling` is the y where the garland hangs in the band's terms: 0 in the sitting
    // room, but -400 in the kitchen and -200 at the fireside, which is above the band.
    Shape shape;
    shape.box({box.x, box.y, box.width, floorLine - box.y}, wall);
    for (double x = 40; x < box.right(); x += 160) shape.box({x, box.y, 36, floorLine - box.y}, lighter(wall, 0.35));
    shape.box({box.x, floorLine, box.width, box.bottom() - floorLine}, wood);
    for (double y = floorLine + 40; y < box.bottom(); y += 70) shape.box({box.x, y, box.width, 5}, darker(wood, 0.12));
    // It covers y 536 to 564, and comes after the wall and the floor to hide the joint between
    // them at 560.
    shape.box({box.x, floorLine - 24, box.width, 28}, white);
    // Ten swags of 160 fill the band's 1600 exactly. The curve's control point is 70 down, so the
    // swag sinks to 35 at its middle, and the bauble goes 80 across and 21 below that.
    for (int swag = 0; swag < 10; ++swag) {
        shape.add(Shape().stroke("M0 0Q80 70 160 0", darker(green, 0.1), 16), {160.0 * swag, ceiling});
        shape.add(christmas::bauble(40, brightColor(swag)), {160.0 * swag + 80, ceiling + 56});
    }
    return shape;
}

Shape rug(Point centre, double width, Color color) {
    // The height is 0.28 of the width, so a rug of 1200 is 336 high. The insets of 24 and 54 are
    // fixed and leave a pale ring 30 wide; a rug narrower than about 386 would have no height left
    // for the middle oval.
    const Rect box = Rect::around(centre, width, width * 0.28);
    return Shape().oval(box, color).oval(box.grown(-24), lighter(color, 0.3)).oval(box.grown(-54), color);
}

/// A bell on a ribbon, which hangs from the origin.
Shape hangingBell(double length) {
    Shape bell;
    bell.stroke(fmt::format("M0 0V{}", length), red, 8);
    bell.add(figure("bell", 120), {0, length + 50});
    // The red diamond goes on last and reaches from 22 above the ribbon's end to 10 below it, so
    // that the end is hidden.
    return bell.add(Shape().blob(outline("M-30 0L0 16L30 0L0-16Z"), red, 6), {0, length - 6});
}

/// The curtains part on frame 3, show the snowy night, and close again by frame 66.
Movie curtainedWindow() {
    constexpr int frames = 72;
    constexpr Rect pane{-170, 0, 340, 300};
    Movie clip(frames);
    Shape view;
    view.box(pane.grown(22), white, 12).gradient(Path::rectangle(pane), night, 0x6E7AD8);
    // The blue circle, a little smaller and set up and to the right, covers most of the cream one
    // and leaves a crescent.
    view.circle({90, 70}, 34, cream).circle({106, 60}, 30, 0x5A66C4);
    for (const Point star : {Point{-110, 50}, {-40, 110}, {20, 40}, {-120, 190}, {130, 170}})
        view.add(Shape().blob(starPath(10), yellow, 3), star);
    view.box({-170, 230, 340, 70}, white).box({-5, 0, 10, 300}, white).box({-170, 146, 340, 10}, white);
    clip.add(view);
    Shape half;
    half.fill("M0-20H185Q170 150 185 330H0Z", red).stroke("M40-10V320M100-10V320M150-10V320", darker(red, 0.15), 8);
    // Both halves have the same keys, so that they part and meet together: a change to one needs
    // the same change to the other. The equal keys at 1 and 3 hold them shut at the start, those
    // at 16 and 52 hold them open, and from 66 to 72 they stay shut.
    clip.add(half.moved({-190, 0})).key(1, {}).key(3, {}).key(16, {.scaleX = 0.3}).key(52, {.scaleX = 0.3}).key(66, {});
    clip.add(half.mirrored().moved({190, 0}))
        .key(1, {})
        .key(3, {})
        .key(16, {.scaleX = 0.3})
        .key(52, {.scaleX = 0.3})
        .key(66, {});
    // The rail spans y -40 to -14 and comes after the curtains, so that it hides their top edges
    // at -20 however far they are drawn.
    clip.add(Shape().box({-215, -40, 430, 26}, brown, 13));
    return clip;
}

/// The lady, who sways with her plate until frame 83 and waits there.
Shape lady(bool plateHigh) {
    Shape plate;
    plate.oval({-80, -22, 160, 40}, white).oval({-62, -16, 124, 26}, lighter(blue, 0.7));
    for (const double x : {-40, 0, 40}) plate.add(figure("cookie", 44), {x, -22});
    Shape whole = person("mrs-claus-light", 0xE2465E, 410, false);
    // She is 410 tall, so -450 holds the plate above her head, and -135 holds it in front of her
    // coat. The plate is the only difference between the two pictures.
    return whole.add(plate, {0, plateHigh ? -450.0 : -135.0});
}

// Shows two pictures in turn: the low plate with a bounce up to frame 10, the raised one with a
// wiggle from 11. The spans must meet without a gap or an overlap, or a frame would show no lady,
// or two. The touch area is measured on the raised pose, the taller one, and serves the whole
// clip.
Movie ladyTapped() {
    constexpr int frames = 40;
    Movie clip(frames);
    const Shape low = lady(false), high = lady(true);
    gesture(clip.add(low).span(1, 10), Bounce, 1, 10, 200);
    gesture(clip.add(high).span(11, frames), Wiggle, 11, frames, 300);
    return clip.touchArea(Path::ellipse(high.bounds().grown(10)));
}

/// A floor lamp. It lights up from frame 2 to 8, and goes dark from 11 to its end.
Movie lamp() {
    constexpr int frames = 20;
    Movie clip(frames);
    Shape stand;
    stand.oval({-70, -20, 140, 30}, darker(brown, 0.3)).stroke("M0-10V-330", darker(brown, 0.3), 14);
    stand.fill("M-85-300L-55-420H55L85-300Z", 0xD8CFE8);
    clip.add(stand);
    // Two faint discs make the halo, stronger in the middle, where they overlap. The yellow shade
    // repeats the path of the stand's pale one, so that it covers it; change both paths together.
    const Shape glow = Shape()
                           .circle({0, -330}, 150, yellow.withAlpha(0.35))
                           .circle({0, -330}, 100, yellow.withAlpha(0.4))
                           .fill("M-85-300L-55-420H55L85-300Z", yellow);
    // Only the glow changes. It is full from 8 to 11, so a stop there leaves the lamp lit, and it
    // is gone on the first and last frames, so going from one to the other shows no jump.
    clip.add(glow).key(1, {.alpha = 0}).key(2, {.alpha = 0}).key(8, {}).key(11, {}).key(frames, {.alpha = 0});
    return clip.touchArea(Path::rectangle({-100, -440, 200, 440}));
}

/// Burning from frame 61 on, dying down over frames 1 to 30, and catching again from 50.
Movie fire() {
    constexpr int frames = 84;
    Movie clip(frames);
    clip.add(Shape().box({-120, -40, 240, 40}, darker(brown, 0.2), 18).box({-90, -70, 180, 36}, brown, 18));
    Shape flames;
    flames.blob(outline("M-110-50Q-120-150-40-230Q-50-150 0-140Q10-230 60-280Q60-170 110-130Q130-90 110-50Z"), orange,
                10);
    flames.blob(outline("M-70-50Q-80-130-20-170Q-10-110 20-110Q40-170 70-190Q70-120 80-50Z"), yellow, 8);
    const Placed flame = clip.add(flames);
    // The hold keeps the flames tiny and unseen from 30 until 50, where the next key repeats the
    // same pose and the growth to 61 starts.
    flame.key(1, {}).key(30, {.scaleX = 0.1, .scaleY = 0.05, .alpha = 0}, Blend::Hold);
    flame.key(50, {.scaleX = 0.1, .scaleY = 0.05, .alpha = 0}).key(61, {});
    // The flicker swings around the full size and is back to it on the last frame. Frames 61 and
    // 84 therefore match, and a repeat from 61 has no visible seam.
    flame.key(66, {.scaleX = 1.06, .scaleY = 1.1}).key(71, {.scaleX = 0.96, .scaleY = 0.92});
    flame.key(77, {.scaleX = 1.04, .scaleY = 1.08}).key(frames, {});
    // The smoke thickens while the flames shrink, and fades out by 34, shortly after they are
    // gone.
    clip.add(Shape().circle({-20, -120}, 36, grey.withAlpha(0.8)).circle({20, -150}, 28, grey.withAlpha(0.7)))
        .span(8, 34)
        .key(8, {.alpha = 0})
        .key(16, {})
        .key(34, {.y = -160, .alpha = 0});
    return clip.touchArea(Path::rectangle({-150, -300, 300, 300}));
}

Shape fireplace() {
    Shape place;
    place.box({-230, -380, 460, 380}, 0xC2584A, 10);
    for (double y = -350; y < 0; y += 50)
        for (double x = -230 + (int(y) / 50 % 2) * 30; x < 220; x += 60) place.box({x, y, 52, 40}, 0xD06A59, 6);
    // The opening and the mantel go over the finished bricks, so the rows need not stop for them.
    place.box({-150, -270, 300, 270}, 0x3B2E45, 60).box({-270, -420, 540, 50}, cream, 12);
    return place;
}

// Stands on the origin with its top 170 up, which is what the scenes reckon with when they set
// things on it. The legs are 20 in from each end, and run 8 up behind the top so that no gap
// shows.
Shape table(double width) {
    return Shape()
        .box({-width / 2 + 20, -150, 16, 150}, darker(brown, 0.2))
        .box({width / 2 - 36, -150, 16, 150}, darker(brown, 0.2))
        .box({-width / 2, -170, width, 28}, brown, 10);
}

Shape gingerbreadCake() {
    return figureOf("birthday-cake", 150).add(christmas::foodPicture("gingerbread", 90), {105, -45});
}

} // namespace

Scene homeScene() {
    Scene scene(Origin::TopLeft);
    // The rug's centre is below the band's 720: the band shows it only from about 652 down, and
    // taller screens show the rest.
    scene.paint(room(scene.box(), wallpaper, 0).add(rug({800, 820}, 1200, lighter(red, 0.25))));
    scene.put(curtainedWindow(), "merrych_curtain_sc1", {800, 110});
    scene.put(antic(hangingBell(70), 20, Wiggle), "merrych_bell_sc1", {440, 12});
    scene.put(antic(figureOf("christmas-tree", 470), 24, Wiggle), "merrych_tree_sc1", {1330, feet - 20});
    scene.rest(antic(figureOf("wrapped-gift", 140), 24, Pop), "merrych_gifts_sc1", {1500, feet + 15});
    // The bell is added to Santa's picture before the clip is made, so that it wiggles with him
    // and needs no name.
    scene.rest(antic(person("santa-claus-light", red, 380, false).add(figure("bell", 80), {120, -180}), 24, Wiggle),
               "merrych_santa_sc1", {1060, feet});
    scene.rest(antic(person("boy-medium", blue, 300), 56, Bounce, 4), "merrych_boy_sc1", {330, feet});
    scene.rest(antic(person("girl-light", pink, 290), 26), "merrych_girl_sc1", {580, feet});
    scene.rest(antic(figureOf("dog", 170), 34, Wiggle, 2), "merrych_dog_sc1", {800, feet + 10});
    scene.rest(antic(figureOf("nesting-dolls", 170), 30, Bounce, 3), "merrych_doll_sc1", {150, feet});
    scene.hint("scene1arrow", {360, 380});
    return scene;
}

Scene kitchenScene() {
    Scene scene(Origin::BottomLeft);
    Shape kitchen = room(scene.box(), 0xDDF2E6, -400).add(rug({800, 700}, 1300, lighter(purple, 0.3)));
    kitchen.add(table(360), {1040, floorLine + 10});
    // The table stands at 570, so its top is at 400, and the cookies' points at 374 set them on
    // it. Table and cookies are painted scenery, behind all the clips.
    for (const double x : {970, 1110}) kitchen.add(figure("cookie", 60), {x, floorLine - 186});
    kitchen.stroke("M1260 200Q1400 250 1560 200", darker(brown, 0.1), 6);
    scene.paint(kitchen);
    scene.put(antic(figureOf("christmas-tree", 440), 24, Wiggle), "merrych_tree_sc3", {195, bottomFeet});
    scene.put(antic(hangingBell(60), 20, Wiggle), "merrych_bell_sc3", {560, 20});
    // The picture stands on its origin; moved down by its own height of 150, it hangs from there
    // instead. The line sags to about 225 here, so the socks' top at 215 overlaps it.
    scene.put(antic(figureOf("socks", 150).moved({0, 150}), 24, Wiggle), "merrych_socks_sc3", {1410, 215});
    scene.rest(antic(person("boy-light", green, 290), 26), "merrych_boy_sc3", {390, bottomFeet});
    scene.rest(antic(figureOf("dog", 160).mirrored(), 26, Wiggle), "merrych_dog_sc3", {590, bottomFeet + 10});
    Movie ladyClip(84);
    const Placed swaying = ladyClip.add(lady(false));
    // The two sways share frame 42, so that the second takes over where the first ends.
    gesture(swaying, Sway, 1, 42, 300);
    gesture(swaying, Sway, 42, 83, 300);
    scene.put(ladyClip.touchArea(Path::ellipse(lady(false).bounds().grown(10))), "merrych_lady_sc3", {820, bottomFeet});
    // Both of the lady's clips have the same position, so that one can take the other's place
    // without a jump. Move them together.
    scene.put(ladyTapped(), "merrych_lady_sc3tap", {820, bottomFeet});
    scene.rest(antic(person("girl-medium", purple, 280), 26, Bounce), "merrych_girl_sc3", {1060, bottomFeet + 30});
    scene.rest(antic(figureOf("deer", 190), 26, Wiggle), "merrych_deer_sc3", {1260, bottomFeet + 10});
    scene.rest(antic(figureOf("wrapped-gift", 130), 26, Pop), "merrych_gifts_sc3", {1480, bottomFeet + 10});
    scene.hint("scene3arrow", {850, 300});
    return scene;
}

Scene firesideScene() {
    Scene scene(Origin::Centre);
    Shape lounge = room(scene.box(), 0xFCE1E4, -200).add(rug({800, 700}, 1400, lighter(green, 0.3)));
    lounge.add(fireplace(), {800, feet - 20}).add(table(260), {320, feet});
    scene.paint(lounge);
    // The hearth is painted, and only the fire is a clip. It sits 10 above the fireplace's foot,
    // which puts the logs inside the opening.
    scene.put(fire(), "merrych_fire_sc5", {800, feet - 30});
    Shape wreath;
    wreath.stroke(circlePath({}, 62), darker(green, 0.1), 34).add(figure("bell", 70), {0, 40});
    scene.put(antic(wreath.add(Shape().blob(starPath(16), red, 4), {0, -58}), 24, Wiggle),
              "merrych_wreath_and_bell_sc5", {800, 120});
    scene.put(antic(hangingBell(50), 20, Wiggle), "merrych_bell_sc5", {420, 10});
    scene.put(lamp(), "merrych_lamp_sc5", {1170, feet});
    scene.put(antic(figureOf("christmas-tree", 460), 24, Wiggle), "merrych_tree_sc5", {1400, feet});
    // The table's top is at `feet` - 170, so the cake stands just on it.
    scene.rest(antic(gingerbreadCake(), 24, Pop), "merrych_cake_sc5", {300, feet - 172});
    scene.rest(antic(figureOf("wrapped-gift", 120), 24, Pop), "merrych_gifts_sc5", {1500, feet + 25});
    scene.rest(antic(figureOf("deer", 230).mirrored(), 26, Bounce), "merrych_deer_sc5", {130, feet + 15});
    scene.rest(antic(figureOf("dog", 170).mirrored(), 26, Wiggle), "merrych_dog_sc5", {500, feet + 20});
    scene.rest(antic(figureOf("cat", 150), 24, Wiggle), "merrych_cat_sc5", {1030, feet + 20});
    scene.rest(antic(figureOf("rabbit", 140), 24, Bounce), "merrych_bunny_sc5", {1300, feet + 25});
    // The mantel's front spans `feet` - 440 to `feet` - 390, so at `feet` - 410 the squirrel and
    // the rat stand on it, one at each side of the wreath.
    scene.rest(antic(figureOf("chipmunk", 120), 24, Bounce), "merrych_squirrel_sc5", {650, feet - 410});
    scene.rest(antic(figureOf("rat", 120).mirrored(), 34, Wiggle), "merrych_rat_sc5", {955, feet - 410});
    scene.hint("scene5arrow", {1180, 330});
    return scene;
}

} // namespace wt::content::merry
