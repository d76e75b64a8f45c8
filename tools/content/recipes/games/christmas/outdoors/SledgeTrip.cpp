/*
 * Draws and scores a sledge ride whose travellers, foods, gags and sledge all start inside an egg.
 * hatching() puts the movie made by egg() on frame 1 of an object, and its callers fill the frames
 * from 2 on with nested clips that carry labels of their own. art() gathers these objects into one
 * root movie, where places in the arrays become the numbers in the names. sledgeGame() stores the
 * sounds and passes cover and art on as functions instead of calling them.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/christmas/outdoors/Outdoors.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;
using namespace outdoors;

// A unit of this art is a thousandth of the screen's height.

constexpr Traveller travellers[] = {
    santa,
    {"mrs-claus-medium", green, false},
    {"polar-bear", blue},
    {"fox", teal},
    {"panda", orange},
    {"cat-face", purple},
    {"dog-face", pink},
};
// The place in this array becomes the number in art(): the cookie is food1 and the shortcake
// food6, so moving an entry renames it.
constexpr const char* foods[] = {"cookie", "cupcake", "doughnut", "red-apple", "lollipop", "shortcake"};

/// Three taps open it. It is centred, and measures `height`.
Movie egg(double height, Color color, bool winged = false) {
    constexpr int burst = 17, frames = 25;
    // The shell path is 100 units tall, so dividing by 110 leaves a margin: a height of 220 gives
    // scale 2 and a shell of 200 inside a touch area of 220.
    const double scale = height / 110;
    const Path shell = outline("M0-50C24-50 40-12 40 12C40 36 22 50 0 50C-22 50-40 36-40 12C-40-12-24-50 0-50Z");
    Shape whole;
    const Shape wing = Shape().fill("M30 6C40-26 66-34 76-28Q78-14 68-8Q70 4 56 6Q52 20 30 18Z", white);
    // The wings go in before the shell, which then covers their roots: they begin at x = 30 and
    // the shell reaches 40.
    if (winged) whole.add(wing).add(wing.mirrored());
    Shape pattern;
    pattern.stroke("M-44 14L-30 24L-15 12L0 24L15 12L30 24L44 14", cream, 9).circle({0, -30}, 5, cream);
    pattern.circle({-19, -8}, 5, cream).circle({19, -8}, 5, cream).circle({0, 39}, 4, cream);
    // The zigzag runs out to 44 on both sides, past the shell, so it is cropped; the outline comes
    // last and covers the cut edge.
    whole.fill(shell, color).add(pattern.cropped(shell)).stroke(shell, darker(color, 0.2), 2);

    Shape cracked = whole, split = whole;
    cracked.stroke("M-36-12L-22-2L-10-16L2-4", ink, 2.5);
    split.stroke("M-36-12L-22-2L-10-16L2-4L14-18L24-4L36-12M2-4L-2 8M14-18L10-30", ink, 3);

    Movie egg(frames);
    // The three states share out the frames without a gap: whole on 1, cracked on 2 to 8, split on
    // 9 to 17. The flying pieces start on 17 as well, so the shell is still there when they
    // appear.
    egg.add(swaying(whole.scaled(scale), 40)).only(1);
    gesture(egg.add(cracked.scaled(scale)).span(2, 8), Gesture::Wiggle, 2, 8);
    gesture(egg.add(split.scaled(scale)).span(9, burst), Gesture::Wiggle, 9, 15);
    for (int n = 0; n < 7; ++n) {
        // Seven directions, about 51 degrees apart, each a vector of 24 shell units. At scale 2
        // that is 48, and a piece starts at 0.6 of it, 28.8 from the centre.
        const Point way = Matrix::placing({}, scale, scale, 360.0 * n / 7).apply(Point{0, -24});
        egg.add(Shape().circle({}, 27 * scale, n % 2 ? lighter(color, 0.7) : lighter(color, 0.5)))
            .at(way * 0.6)
            .span(burst, frames)
            .key(burst, {}, Blend::Out)
            .key(frames, {.x = way.x, .y = way.y, .alpha = 0.3});
    }
    // On top and on every frame, so that a tap counts though the picture changes under the finger.
    egg.touchArea(Path::rectangle(Rect::around({}, height * 0.9, height), height * 0.3));
    // These labels are tied to the shaking above: 8 ends that of the cracked shell, 15 ends that
    // of the split one, and 17 is where the pieces fly. Change them together.
    return egg.label(8, "stop").label(15, "stop").label(burst, "sound").stopAt(1);
}

/// Frame 1 is "egg", frame 2 "idle".
Movie hatching(int frames, const Movie& shell, Point at = {}) {
    // Needs at least two frames, since "idle" is on frame 2. Nothing is placed after the shell's
    // single frame, so the caller has to fill the rest.
    Movie object(frames);
    object.add(shell, "egg").at(at).only(1);
    return object.label(1, "egg").label(2, "idle").stopAt(1);
}

Movie seeingStars(const Traveller& who) {
    Movie dizzy = moving(who, {40, 2, 40, 110, 0, true, Gesture::Wiggle});
    Shape ring;
    // Five stars at steps of 72 degrees, 90 units from the middle of the ring, so that the ring
    // turns about its own centre when it is placed at the head.
    for (int n = 0; n < 5; ++n)
        ring.add(Shape().blob(starPath(15), yellow, 3), Matrix::placing({}, 1, 1, 72 * n).apply(Point{0, -90}));
    dizzy.add(spinning(ring, 20)).at({0, -200});
    Shape splat;
    splat.circle({}, 34, white).circle({-32, 14}, 18, white).circle({30, 18}, 20, white).circle({8, -36}, 12, white);
    fadeOut(dizzy.add(splat.rimmed(0xC5DEF7, 3)).at({0, -170}), 8, 24);
    return dizzy;
}

Movie character(const Traveller& who) {
    const std::pair<const char*, Movie> actions[] = {
        {"eating", moving(who, {24, 3, 40, 75, 0, false, Gesture::Bounce})},
        {"dance", moving(who, {72, 5, 30, 150, 22, true, Gesture::Wiggle, 14})},
        {"surprise", moving(who, {22, 1, 60, 160, 35, false, Gesture::Pop, 70})},
        {"chakram", seeingStars(who)},
    };
    Movie figure(5);
    figure.add(moving(who, resting)).only(1);
    // Frame 1 is the resting pose, so the actions begin on 2 and end on 5. A further action needs
    // a longer figure, and the order of the array decides its frame.
    for (int frame = 2; const auto& [label, action] : actions) {
        figure.label(frame, label).add(action, "action").only(frame);
        ++frame;
    }

    Shape parachute;
    // The cords are drawn first, so that the canopy hides their upper ends.
    parachute.stroke("M-150-340L-50-100M150-340L50-100M-50-340L-40-100M50-340L40-100", cream, 4);
    parachute.fill("M-155-335C-150-490 150-490 155-335Q103-365 52-335Q0-365-52-335Q-103-365-155-335Z", who.coat);
    parachute.fill("M-52-335Q-50-430 0-451Q50-430 52-335Q0-365-52-335Z", cream);

    // Centred 65 above the hips, an egg of 230 reaches from -180 to 50, which sets its foot just
    // inside the bottom of travellerBox at 52.
    Movie character = hatching(3, egg(230, who.coat), {0, -65});
    character.add(parachute).only(3);
    character.add(Shape().box(travellerBox, 0)).span(2, 3).hidden();
    // Two timelines are nested here: the outer one chooses between egg, idle and parachute, the
    // inner one between the actions. The inner name is "char1" for every traveller, whatever
    // number art() gives the outer one.
    character.add(figure.label(1, "idle").stopAt(1), "char1").span(2, 3);
    // This draws nothing and only marks an area, 130 across, around the mouth. It is outside the
    // figure, so it stays put while the head moves.
    character.add(Movie().extent(Rect::around({}, 130, 130)), "eat").at(travellersMouth).span(2, 3);
    return character.label(3, "parafloat");
}

Movie food(const char* name) {
    constexpr Point middle{0, -50};
    const Shape picture = figure(name, 150).rimmed(white, 5);
    Movie eaten(20);
    const Placed morsel = eaten.add(picture).at({0, 20});
    // The bites fall on frames 1, 6, 11 and 16 with scales 0.85, 0.65, 0.45 and 0.25. Hold keeps
    // each size until the next key, so the food shrinks in jumps.
    for (int bite = 0; bite < 4; ++bite)
        morsel.key(1 + 5 * bite, {.scaleX = 0.85 - 0.2 * bite, .scaleY = 0.85 - 0.2 * bite}, Blend::Hold);

    Movie food = hatching(3, egg(200, yellow), middle);
    // The touch circle has a radius of 85, a little more than half the picture's 150, so a near
    // miss still counts.
    food.add(bobbing(picture, 40).touchArea(circlePath({}, 85))).at(middle).only(2);
    food.add(eaten, "food").only(3).passesInput();
    return food.label(3, "eating");
}

Movie surprise(const Shape& picture, Gesture trick, bool inTheSky) {
    constexpr int frames = 48;
    constexpr Rect box = Rect::around({}, 280, 290);
    Movie obb(frames);
    obb.touchArea(Path::ellipse(box));
    if (inTheSky) obb.add(cloud(250)).at({0, 95});
    // In the sky the picture ends at y = 90, leaving room for the cloud centred on 95. On the
    // ground it fills the box but for 8 units on each side.
    gesture(obb.add(breathing(picture.fitted(inTheSky ? Rect{-110, -130, 220, 220} : box.grown(-8)))), trick, 2, 40,
            240);
    obb.add(starBurst(260, 22)).span(12, 33);

    Movie object = hatching(2, egg(200, inTheSky ? pink : purple, inTheSky));
    object.add(obb.label(16, "play").label(frames, "stop"), "obb").only(2);
    return object;
}

Movie snowMan(const Shape& picture) {
    Movie obb(36);
    // Fitting the picture above y = 0 puts its origin at the feet, so it moves from the ground up;
    // the placement then lowers the feet to 135.
    gesture(obb.add(breathing(picture.fitted({-160, -370, 320, 370}))).at({0, 135}), Gesture::Wiggle, 2, 34);
    Movie object = hatching(2, egg(250, sky));
    object.add(obb.label(36, "stop"), "obb").only(2);
    return object;
}

Movie musician(const Traveller& who, const char* instrumentName) {
    constexpr int frames = 74;
    Movie player(frames);
    const Placed playing = player.add(standing(who).add(figure(instrumentName, 170), {25, -55})).at({0, 120});
    // Bounces start on 2, 20, 38 and 56, and the last ends on 74, exactly the length of the clip.
    // A new length should stay 2 plus a multiple of 18.
    for (int from = 2; from < frames; from += 18) gesture(playing, Gesture::Bounce, from, from + 18, 130);
    for (int n = 0; n < 5; ++n) {
        // Notes start on 3, 14, 25, 36 and 47, right and left in turn. Each lasts 24 frames, so up
        // to three overlap and the last is over by 71.
        const int from = 3 + 11 * n;
        const double side = n % 2 ? -1 : 1;
        player.add(figure("musical-note", 70).silhouette(brightColor(n)))
            .at({side * 110, 0})
            .span(from, from + 24)
            .key(from, {}, Blend::Linear)
            .key(from + 24, {.x = side * 60, .y = -220, .alpha = 0.2});
    }
    Movie object = hatching(2, egg(250, green));
    object.add(player.label(1, "stop").label(frames, "stop"), "char").only(2);
    return object;
}

Movie sledge() {
    Movie shell = egg(340, red);
    // The hand lets taps through to the egg beneath, and is gone after frame 15, before the shell
    // bursts on 17.
    shell.add(looping(pointingHand(150), Gesture::Pop, 24)).at({40, 30}).span(1, 15).passesInput();
    Movie team;
    team.add(reindeerTeam(), "iceing");
    team.add(sleighSide());

    Movie train = hatching(2, shell);
    train.extent(teamBox).add(team, "train").only(2).passesInput();
    // A character, 250 wide, can be over either alone, but cannot slip between them.
    train.add(Movie().extent({-20, -160, 40, 280}), "checker1");
    // This area ends at x = -246 and the other begins at -20, which leaves a gap of 226, narrower
    // than the 250 of travellerBox.
    train.add(Movie().extent({-330, -175, 84, 280}), "checker2");
    return train;
}

Shape winterSky() {
    Shape sky;
    sky.gradient(Path::rectangle(screenBox), 0x62B4F0, 0xE6F4FF).add(sun(50), {390, -270});
    for (const Point at : {Point{-680, -230}, {-250, -300}, {720, -160}})
        sky.add(cloud(190, white.withAlpha(0.55)), at);
    // The flakes end at y = 160, just above the strip of snow that begins at 170.
    return sky.box({-900, 170, 1800, 230}, 0xCFE3FA).add(snowfall({-900, -400, 1800, 560}, 1));
}

Movie hillTile(int number) {
    // Tiles 1 to 4 peak at x = 505, 590, 675 and 760, the odd ones 70 lower. Both ends of the hill
    // are at y = 400, so tiles set side by side meet at the foot.
    const double peak = 420 + 85 * number, top = number % 2 * 70;
    const Path hill = Path()
                          .moveTo({0, 400})
                          .curveTo({peak * 0.55, 330}, {peak - 170, top}, {peak, top})
                          .curveTo({peak + 170, top}, {peak + 250, 330}, {1100, 400})
                          .close();
    Movie tile;
    tile.extent({0, 0, 1100, 400}).add(Shape().gradient(hill, white, 0xB9D4F4));
    return tile;
}

Movie buildingTile(int number) {
    Shape row;
    row.add(snowyFir(250 + number % 2 * 70), {190, 0}).add(snowyFir(190), {790, 0});
    row.add(snowyHouse(290 + number % 3 * 30, lighter(brightColor(2 * number), 0.5)), {490, 0});
    Movie tile;
    tile.extent({0, -500, 1000, 500}).add(row);
    return tile;
}

Movie groundTile(int number) {
    Shape snow;
    snow.box({0, 0, 1000, 200}, 0xF7FBFF).box({0, 0, 1000, 9}, 0xDDECFB);
    // Stepping by two through five rows uses each row once. Tile 1 gets y = 70, 130, 40, 100 and
    // 160, and tile 2 the same rows in another order.
    for (int n = 0; n < 5; ++n) snow.oval({120.0 + 155 * n, 40.0 + (n * 2 + number) % 5 * 30, 110, 15}, 0xDDECFB);
    return Movie::of(snow);
}

Movie goButton() {
    Movie button(24);
    const Shape face = roundButton(Sign::Play, green).scaled(1.46);
    // The face is back at full size on the last frame, so the pulse repeats without a jump. The
    // touch area belongs to the button and does not shrink with it.
    button.add(face).key(12, {.scaleX = 0.88, .scaleY = 0.88}).key(24, {});
    return button.touchArea(Path::rectangle(Rect::around({}, 150, 150)));
}

Cover cover() {
    Shape ride = standing(santa).moved({-288, -35});
    // Index 3 is the fox. The side of the sleigh is added last, to cover the lower part of both
    // riders.
    ride.add(standing(travellers[3]), {0, 70}).add(sleighSide());
    return {"Sledge Trip", ride, figure("deer", 200).mirrored()};
}

void addGags(Movie& root) {
    const Movie surprises[] = {
        surprise(figure("christmas-tree", 200), Gesture::Pop, false),
        surprise(figure("small-airplane", 200), Gesture::Twirl, true),
        surprise(standing(santa), Gesture::Bounce, true),
        surprise(smilingStar(200), Gesture::Twirl, true),
        surprise(figure("wrapped-gift", 200), Gesture::Bounce, false),
        surprise(figure("bell", 200), Gesture::Wiggle, true),
        surprise(flatDrawing("angel"), Gesture::Pop, true),
    };
    // Numbers 1 and 5 are the gags on the ground; the other five have a cloud and a winged egg.
    // Reordering the array changes which number is which.
    for (int n = 1; const Movie& object : surprises) root.add(object, numbered("awwObj", n++));
    root.add(snowMan(figure("snowman-without-snow", 300).mirrored()), "snowMan1");
    root.add(snowMan(figure("snowman", 300)), "snowMan2");
    root.add(musician({"bear", purple}, "guitar"), "music1");
    root.add(musician({"mouse-face", blue}, "drum"), "music2");
    root.add(musician({"rabbit-face", red}, "saxophone"), "music3");
}

Movie art() {
    // Three screen heights away in both directions. The sledge and the go button wait there, where
    // other pieces are hidden instead.
    constexpr Point offScreen{-3000, -3000};
    Movie root;
    root.add(Movie::of(winterSky()), "sky").hidden();
    for (int n = 1; n <= 4; ++n) root.add(hillTile(n), numbered("valley", n)).hidden();
    for (int n = 1; n <= 4; ++n) root.add(buildingTile(n), numbered("building", n)).hidden();
    for (int n = 1; n <= 4; ++n) root.add(groundTile(n), numbered("ground", n)).hidden();
    for (int n = 1; const Traveller& who : travellers) root.add(character(who), numbered("char", n++));
    for (int n = 1; const char* name : foods) root.add(food(name), numbered("food", n++));
    addGags(root);
    root.add(sledge(), "train").at(offScreen);
    for (const char* name : {"snowBall1", "snowBall2"})
        root.add(Movie::of(Shape().circle({}, 50, 0x9CC6EE).circle({-2, -3}, 44, white)), name).hidden().passesInput();
    for (const char* name : {"hand_exp", "hand_exp1"})
        root.add(Movie::of(looping(pointingHand(100), Gesture::Pop, 24)), name).hidden().passesInput();
    root.add(drifting(pointingHand(100).turned(110).centred(), {-30, 0}, 20), "hand_exp2").hidden().passesInput();
    root.add(goButton(), "btnGo").at(offScreen);

    Movie loading = loadingAnimation(cover(), 1, screenBox, false);
    loading.add(loadingBar(48), "ld").at({0, 260});
    loading.add(looping(figure("wrapped-gift", 150), Gesture::Bounce, 18), "gft").at({330, 60});
    root.add(loading, "loadingScreen").hidden();
    root.add(homePicture(cover()), "homeScreen");
    return root.needs({"whistle/Whistle5", "eating/Chew1", "Sfx/SfxCrumple", "Sfx/SfxBeep4", "other sounds/Poof1",
                       "whistle/WhistleShort5", "laugh/hohoho new", "whistle/WhistleShort11", "Sfx/SfxWindChime5",
                       "Sfx/SfxWindChime8", "Sfx/Sfxwhip", "Sfx/SfxSnowHit9", "laugh/laughfunny", "emotions/woahman2",
                       "emotions/wow", "emotions/woahman", "instruments/Guitar6"});
}

// The bass lasts 15 beats, six notes of 2 and one of 3. A tune must add up to 15 too, as music1
// does with twelve single beats and a final 3, or one part will run on alone.
Audio danceTune(const char* lead, const char* tune) {
    return notes(lead, tune, 300).with(notes("bass", "C,:2 G,,:2 C,:2 G,,:2 F,,:2 G,,:2 C,:3", 300), 0, 0.6);
}

} // namespace

void sledgeGame(Content& content) {
    const std::pair<const char*, Audio> sounds[] = {
        {"Sleigh moving", effect::sleighBells().with(noise({{1100, 1400, 1100}, 1.2, 0.3}), 0, 0.25).quieter(0.7)},
        {"sleigh deceleraion",
         noise({{1800, 900, 300}, 1.3, 0.05}).with(notes("drums", "B' B':1.5 B':2", 240)).quieter(0.7)},
        {"merryxmas", speech("Merry Christmas!", childVoice)},
        {"angel", notes("harp", "C E G C' E' G' C'':3", 520).with(notes("choir", "C':3", 120), 0.2, 0.6)},
        {"music1", danceTune("marimba", "C E G E C' G E G F A G D C:3")},
        {"music2", danceTune("saxophone", "G G E G C':2 G E F F D B, C:3")},
        {"music3", danceTune("steel-drum", "E G C' G E G C':2 A F G B C':3")},
        {"music4", danceTune("accordion", "C D E C G:2 E G A A G F E:3")},
        {"music5", danceTune("xylophone", "C' G C' G E F G:2 F A B D' C':3")},
    };
    for (const auto& [name, audio] : sounds) content.sound(gameMusic("Games064_Purchase", name), audio);
    addChristmasGame(content, "ChompingChristmasTrip", cover, art);
}

} // namespace wt::content::christmas
