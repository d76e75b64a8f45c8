// The flower piano. The screen is 800 units high.

#include "content/art/Characters.h"
#include "content/recipes/activities/ActivityTemplate.h"
#include "content/recipes/games/GameTemplate.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr Color stemColor = 0x3FAE62;
// Indexed by petal, 0 to 7, so there must be one colour for each of the eight petals.
constexpr std::array petalColors = {red, orange, yellow, green, teal, blue, purple, pink};
constexpr Rect flowerBox{0, 0, 720, 720};

/// The scale runs clockwise from the lower left.
double turnOf(int petal) { return 202.5 + 45 * petal; }
Point along(int petal, double radius) { return Matrix::placing({}, 1, 1, turnOf(petal)).apply(Point{0, -radius}); }

/// Around the middle of the flower.
Shape petalShape(int petal, Color color) {
    // Drawn pointing straight up, from 118 to 302 units above the origin, and then turned about
    // the origin. The inner end lies within the 128 radius of the heart, which hides it.
    return Shape()
        .fill("M-34-118C-58-150-82-195-80-238C-76-286-36-302 0-302S76-286 80-238C82-195 58-150 34-118Q0-124-34-118Z",
              color)
        .turned(turnOf(petal));
}

Shape plainPetal(int petal) {
    // The letter is added after the petal has been turned, and only its position follows the
    // petal, so it stays upright. Petal 7 is the C that closes the octave.
    return petalShape(petal, petalColors[petal])
        .add(lettering(std::string(1, "CDEFGABC"[petal]), 64, white), along(petal, 232));
}

Shape heart() { return Shape().circle({}, 128, white).circle({}, 118, lighter(yellow, 0.45)); }
Shape awakeFace() { return heart().add(smilingFace(150)); }

Shape singingFace() {
    Shape face = heart();
    face.stroke("M-62-20Q-44-42-26-20M26-20Q44-42 62-20", ink, 8)
        .oval({-20, 14, 40, 50}, ink)
        .oval({-12, 42, 24, 18}, pink);
    return face.circle({-66, 22}, 16, lighter(pink, 0.3)).circle({66, 22}, 16, lighter(pink, 0.3));
}

Shape bloom() {
    Shape whole;
    for (int petal = 0; petal < 8; ++petal) whole.add(plainPetal(petal));
    return whole.add(awakeFace());
}

// The stem starts at the origin, so the bloom has to be added after it to cover its upper end.
Shape onItsStem() { return Shape().stroke("M0 0V430", stemColor, 36).add(bloom()); }

Movie petalKey(int petal) {
    // Frame 1 is the petal at rest with its letter; frame 2 is the petal as a hint, lighter, with
    // a star and a pointing hand. The hand lets input through, so a tap on it still reaches the
    // key.
    Movie key(2);
    key.add(plainPetal(petal)).only(1);
    key.add(petalShape(petal, lighter(petalColors[petal], 0.25)).rimmed(white, 12)).only(2);
    key.add(looping(smilingStar(84, cream), Gesture::Pop, 20)).at(along(petal, 236)).only(2);
    key.add(bobbing(pointingHand(84), 16)).at(along(petal, 236) + Point{6, 22}).only(2).passesInput();
    return key.stopAt(1);
}

/// A petal that has sounded is raised above this, so it shows around the petal and beyond it.
Movie playedGlow(int petal) {
    // Nothing is placed on frame 1, where the clip waits, so the glow is invisible until it is
    // played. From frame 2 the petal grows about the middle of the flower, its tip going from 302
    // to about 377, while the note drifts 80 units outwards from 300.
    constexpr int frames = 14;
    const Point way = along(petal, 80);
    Movie glow(frames);
    glow.add(petalShape(petal, white.withAlpha(0.7)))
        .span(2, frames - 1)
        .key(2, {}, Blend::Out)
        .key(frames - 1, {.scaleX = 1.25, .scaleY = 1.25, .alpha = 0});
    glow.add(figure("musical-note", 70))
        .at(along(petal, 300))
        .span(2, frames - 1)
        .key(2, {}, Blend::Out)
        .key(frames - 1, {.x = way.x, .y = way.y, .alpha = 0.2});
    return glow.stopAt(1);
}

/// A bee waits at the tip of the petal; for the upper octave, a butterfly.
Movie marker() {
    Movie marker(16);
    // The frame number is the note's place in the scale. Values 1 to 8 put a bee on petals 0 to 7;
    // 9 to 15 put a butterfly on petals 1 to 7, so 9 is the upper D. Petal 7 serves both 8 and 15.
    // Frame 16 stays empty, which gives a way to show no marker.
    for (int value = 1; value < 16; ++value)
        marker.add(swaying(figure(value > 8 ? "butterfly" : "honeybee", 58), 20))
            .at(along(value > 8 ? value - 8 : value - 1, 338))
            .only(value);
    return marker.stopAt(1);
}

Movie keyboard(bool withSong) {
    const Point middle = flowerBox.centre();
    Movie flower;
    flower.extent(flowerBox);
    for (int petal = 0; petal < 8; ++petal) flower.add(petalKey(petal), numbered("note", petal + 1)).at(middle);
    // A second loop, so that the glows lie above all the keys; in one loop the next key would
    // cover part of its neighbour's glow. What is laid over the keys from here on passes input, or
    // it would take their taps.
    for (int petal = 0; petal < 8; ++petal)
        flower.add(playedGlow(petal), numbered("note", petal + 1, "played")).at(middle).passesInput();
    flower.add(breathing(awakeFace()), "eye").at(middle).passesInput();
    if (withSong) flower.add(swaying(singingFace(), 24), "eyeLoop").at(middle).passesInput();
    flower.add(marker(), "tapMe").at(middle).passesInput();
    return flower;
}

Movie leaf(const Shape& picture, bool left) {
    const double side = left ? -1 : 1;
    const Shape blade = Shape().fill("M0 40C60-130 300-130 430-30C380 110 130 150 0 40Z", green).rimmed(stemColor, 5);
    // Only the blade is mirrored. The disc and picture are added afterwards on the chosen side, so
    // pictures are not reversed.
    Shape shape = left ? blade.mirrored() : blade;
    shape.circle({side * 225, 4}, 88, cream).add(picture.fitted(Rect::around({side * 225, 4}, 124, 124)));
    return swaying(shape, left ? 90 : 104);
}

/// The leaves are in the lower half, and the bud is in the upper.
Movie plant() {
    constexpr int frames = 30;
    constexpr Point bud{500, 400};
    Movie opening(frames);
    // The stem reaches 420 below the bud, from 400 to 820, and so overlaps the fixed stem that
    // begins at 800 with the same width.
    opening.add(Shape().stroke("M0 0V420", stemColor, 36));
    // The flower starts small enough to hide in the bud, which is added after it and so lies in
    // front. It begins to open at frame 10 while the bud fades between 8 and 15, and is full size
    // at 27, three frames before the end.
    opening.add(bloom())
        .key(1, {.scaleX = 0.3, .scaleY = 0.3, .rotation = -90})
        .key(10, {.scaleX = 0.36, .scaleY = 0.36, .rotation = -90})
        .key(frames - 3, {});
    fadeOut(opening.add(Shape()
                            .fill("M0-150C120-70 130 110 0 115S-120-70 0-150Z", green)
                            .stroke("M0-140Q-30 0 0 110", stemColor, 6)),
            8, 15);

    Movie plant;
    plant.extent({0, 0, 1000, 1600}).add(Movie::of(Shape().box({482, 800, 36, 800}, stemColor)), "down");
    plant.add(opening.stopAt(1), "flowerIn").at(bud);
    const Shape pictures[] = {smilingStar(100),
                              figure("ewe", 100),
                              figure("spider", 100),
                              figure("christmas-tree", 100),
                              figure("egg", 100).rimmed(orange, 2).add(smilingFace(46), {0, 8}),
                              figure("musical-keyboard", 100)};
    // Even n goes left and odd n right. The division is on whole numbers, so each pair shares a
    // height: 970, 1210, 1450. These names count from 0, while the notes count from 1.
    for (int n = 0; n < 6; ++n)
        plant.add(leaf(pictures[n], n % 2 == 0), numbered("leaf", n)).at({500, 970.0 + n / 2 * 240});
    return plant;
}

Movie pianoArt() {
    constexpr Rect view{0, 0, 2000, 800};
    Movie title;
    title.add(backdrop(Scenery::Meadow, view));
    title.add(swaying(onItsStem().scaled(0.66))).at({830, 480});
    title.add(rainbowLettering("Flower Piano", 116)).at({1020, 150});
    title.add(looping(roundButton(Sign::Play, green).scaled(2), Gesture::Pop, 48)).at({1260, 480});

    Movie loopSound(2), replay;
    loopSound.add(roundButton(figure("musical-notes", 56).silhouette(white), purple).cornered()).only(1);
    loopSound.add(roundButton(Sign::Pause, orange).cornered()).only(2);
    replay.add(panel(Rect::around({}, 400, 200), orange));
    replay.add(Movie::of(roundButton(Sign::Back, blue).scaled(1.45)), "btnBack").at({-92, -2});
    replay.add(Movie::of(roundButton(Sign::Replay, green).scaled(1.45)), "btnreplay").at({92, -2});
    constexpr Rect air{0, 0, 1400, 1050};

    // The frames are the screens: 1 the title, 2 the plant with its leaves, 3 the keyboard with
    // the singing face, confetti, pause and replay, 4 the keyboard alone. Children are stacked in
    // the order they are added, so the cover lies over the flower and the replay panel over the
    // cover.
    Movie root(4);
    root.add(title, "btn1").only(1);
    root.add(Movie::of(backdrop(Scenery::Meadow, view)).extent({0, 0, view.width, 4 * view.height}), "bg").span(2, 4);
    root.add(plant(), "flower").only(2);
    root.add(Movie::of(Shape().box({0, 0, 36, 1208}, stemColor)), "down").span(3, 4);
    root.add(keyboard(true), "flower3").only(3);
    root.add(keyboard(false), "flower4").only(4);
    root.add(confetti(air).extent(air).stopAt(1), "confity").only(3).passesInput();
    root.add(loopSound.stopAt(1), "loopSound").only(3);
    root.add(Movie::of(Shape().box(Rect::around({}, 100, 100), ink.withAlpha(0.45))), "cover").only(3);
    root.add(replay, "replay").only(3);
    return root.stopAt(1);
}

} // namespace

void flowerPianoGame(Content& content) {
    std::vector<std::string> sounds = {"emotions/Cheerkids2"};
    // Registers a sound and notes its name in one step, so that the list the art needs cannot fall
    // behind.
    const auto add = [&](const std::string& name, const Audio& audio) {
        content.shared(sounds.emplace_back(name), audio);
    };
    // Two octaves and a closing C, 15 notes. Step 7 is named "C+" and played as C'; step 14 is
    // "C++" and C''.
    for (int step = 0; step < 15; ++step) {
        const char letter = "CDEFGAB"[step % 7];
        add(fmt::format("zz_Games/Note {}{}", letter, std::string(step / 7, '+')),
            notes("piano", letter + std::string(step / 7, '\''), 70));
    }
    add("zz_Games/LeafFlower", effect::whoosh(1).with(effect::pop()));
    add("zz_Games/FlowerOpen", notes("harp", "C E G C' E' G' C'':3", 640));
    add("y_activities/AmbienceTrack", backgroundTune("AmbienceTrack", "flute", 76));
    // The lambda copies the list of sounds at this moment, so this call has to follow the last
    // add; the local list is gone when the function returns.
    addGame(content, {"VazozozOrudir", [sounds] { return Art(pianoArt().needs(sounds)); },
                      [](const Rect& box) { return pictureCard(box, Scenery::Meadow, bloom(), "Flower Piano"); }});
}

} // namespace wt::content
