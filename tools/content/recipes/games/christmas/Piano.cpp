// The Christmas piano. The keyboard is 1024 units wide, as wide as a 4:3 screen, and the game squeezes it on wider
// ones, so nothing on it is round.

#include "content/art/Characters.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

constexpr int keyCount = 8;
constexpr Rect keyboardBox = Rect::around({}, 1024, 230);
// Eight keys and seven gaps take 8 * 116 + 7 * 10.5 = 1001.5 units, which leaves about 11 at each
// end of the 1024-wide keyboard. The keys span y = -82 to 96, below the garland and lights.
constexpr double keyWidth = 116, keyHeight = 178, keyGap = 10.5, keyTop = -82;
// Indexed by key from 0, so it needs at least keyCount entries.
constexpr std::array keyColors = {red, orange, yellow, green, teal, blue, purple, pink};

/// A key's middle, where its characters wait.
Point keyMiddle(int key) { return {(key - 3.5) * (keyWidth + keyGap), keyTop + keyHeight / 2}; }

// The look is a function rather than a finished Shape, so the table holds no drawings and each
// call makes a fresh one. A lambda used here must capture nothing, or it will not convert to the
// pointer.
struct Guest {
    const char* name;
    Shape (*look)();
    const char* voice;
};

// The brim is where the middle of the hat's brim lands, measured from the centre of a figure of
// size 300. A figure of another size would need new positions.
Shape inHat(const char* figureName, Point brim, double width, double turn) {
    return figure(figureName, 300).add(santaHat(width), brim, 1, turn);
}

// By slot: the odd keys, then the even ones. Each voice suits its figure.
const Guest guests[] = {
    {"elf", [] { return figure("person-elf-medium", 300); }, "emotions/WooHooCartoon3"},
    {"gingerbread", [] { return flatDrawing("gingerbread").fitted(Rect::around({}, 300, 300)); }, "laugh/LaughBoy3"},
    {"penguin",
     [] {
         return inHat("penguin", {8, -118}, 150, 14);
     },
     "laugh/LaughBoy7"},
    {"snowman", [] { return figure("snowman", 300); }, "laugh/LaughMan7"},
    {"santa", [] { return figure("santa-claus-light", 300); }, "laugh/hohoho"},
    {"reindeer", [] { return figure("deer", 300).mirrored(); }, "emotions/YipeeMan1"},
    {"teddy",
     [] {
         return inHat("teddy-bear", {6, -112}, 120, 12);
     },
     "laugh/LaughBoy1"},
    {"polarbear",
     [] {
         return inHat("polar-bear", {10, -104}, 150, 16);
     },
     "laugh/LaughMan7"},
    {"angel", [] { return figure("baby-angel-medium", 300); }, "emotions/YipeeBaby2"},
    {"fox",
     [] {
         return inHat("fox", {0, -100}, 150, 10);
     },
     "laugh/LaughMan9"},
    {"mrsclaus", [] { return figure("mrs-claus-medium", 300); }, "emotions/YipeeGirl1"},
    {"nicholas", [] { return figure("santa-claus-medium-dark", 300); }, "laugh/hohoho"},
};

/// Stands still on frame 1; launched, it stretches for joy once, with a burst of stars.
Movie character(const Guest& guest) {
    constexpr int frames = 24;
    Movie character(frames);
    character.add(Movie::of(Shape().circle({}, 170, lighter(yellow, 0.5))), "alphaMC");
    character.add(starBurst(220, 16)).span(2, 17);
    // The stretch and the squash trade width for height, 0.9 by 1.12 and then 1.06 by 0.95, so the
    // figure's area hardly changes. The first and last keys are both the rest pose, which lets the
    // movie return to frame 1 without a jump.
    character.add(swaying(guest.look(), 40))
        .key(1, {})
        .key(5, {.scaleX = 0.9, .scaleY = 1.12}, Blend::Out)
        .key(10, {.scaleX = 1.06, .scaleY = 0.95})
        .key(15, {.rotation = -8})
        .key(20, {.rotation = 8})
        .key(frames, {});
    return character.stopAt(1);
}

// Frame 1 is the key at rest and frame 2 the key held down. The key counts from 0 here, while the
// instance names count from 1.
Movie pianoKey(int key) {
    const Color color = keyColors[key];
    const Rect face = Rect::around({}, keyWidth, keyHeight);
    // The drop lowers the face, its dark base and the ribbon together. A pressed key moves down 7
    // and its base shows 8 below that, so it ends at y = 111 on the keyboard, still inside the
    // lower edge at 115.
    const auto drawn = [&](Color top, double drop) {
        Shape shape;
        shape.box(face.moved({0, drop + 8}), darker(color, 0.35), 22)
            .gradient(Path::rectangle(face.moved({0, drop}), 22), lighter(top, 0.25), top);
        shape.box({-keyWidth / 2 + 14, face.y + drop + 12, 16, keyHeight - 56}, white.withAlpha(0.45), 8);
        // A ribbon and bow, which squeeze well.
        shape.box({-keyWidth / 2, face.bottom() + drop - 52, keyWidth, 18}, white.withAlpha(0.85));
        return shape;
    };
    Movie movie(2);
    movie.add(drawn(color, 0)).only(1);
    movie.add(drawn(lighter(color, 0.12), 7)).only(2);
    // The outline follows the pressed face down by 7. It is 2 larger all round, so its corner
    // radius is 24 against the face's 22.
    movie.add(Shape().stroke(Path::rectangle(face.moved({0, 7}).grown(2), 24), yellow, 9)).only(2);
    return movie.stopAt(1);
}

Movie keyboard() {
    Shape body;
    body.box(keyboardBox.moved({0, 10}), darker(red, 0.55), 30).box(keyboardBox, darker(red, 0.25), 30);
    body.box({keyboardBox.x, keyboardBox.y, keyboardBox.width, 30}, yellow, 14);
    body.stroke("M-500-100Q-375-82-250-100T0-100T250-100T500-100", darker(green, 0.1), 16);
    // The lights are 125 apart, half of one garland curve, so they fall on its joins and middles
    // in turn. The outermost end at x = 511 and -511, just inside the keyboard.
    for (int n = 0; n < 9; ++n) body.box(Rect::around({-500 + n * 125.0, -96}, 22, 26), brightColor(n), 8);

    Movie piano;
    // The extent is set to the box because the body's shadow hangs 10 below it, and the keyboard
    // should still measure 1024 by 230.
    piano.extent(keyboardBox).add(body);
    for (int key = 0; key < keyCount; ++key) piano.add(pianoKey(key), numbered("key", key + 1)).at(keyMiddle(key));
    return piano;
}

Movie backgroundArt() {
    Movie bg = Movie::of(backdrop(Scenery::Room, screenBox));
    for (const double side : {-1, 1}) bg.add(swaying(figure("christmas-tree", 360))).at({side * 420, -40});
    bg.add(breathing(figure("glowing-star", 120), 48)).at({0, -300});
    // The baubles alternate between y = -340 and -310, which makes the row zigzag.
    for (int n = 0; n < 6; ++n) bg.add(bauble(64, brightColor(n + 2))).at({-300 + n * 120.0, -340 + n % 2 * 30.0});
    return bg;
}

Cover cover() { return {"Christmas Piano", figure("musical-keyboard", 300), guests[4].look(), Scenery::Room}; }

Movie art() {
    std::vector<std::string> sounds;
    for (const char* note : {"G", "A", "B", "C+", "D+", "E+", "F+"})
        sounds.push_back(std::string("zz_Games/Note ") + note);
    // Some voices belong to two guests, such as "laugh/hohoho", so the list can name a sound
    // twice.
    for (const Guest& guest : guests) sounds.emplace_back(guest.voice);

    Cover hopping = cover();
    // Only the loading scene swaps the keyboard for the penguin. The home picture calls cover
    // again and keeps the original hero.
    hopping.hero = guests[2].look();
    // The built-in bar is turned off because this game's bar sits inside a named movie of its own.
    // It gets the same place, (0, 260), and the same length, one frame less than the scene's 60.
    Movie loading = loadingAnimation(hopping, 60, screenBox, false);
    Movie inLoadingScreen;
    inLoadingScreen.add(loadingBar(59), "loadingBar");
    loading.add(inLoadingScreen, "inLoadingScreen").at({0, 260});

    Movie root;
    root.add(backgroundArt(), "bg");
    for (int key = 1; key <= keyCount; ++key)
        for (int slot = 1; slot <= 6; ++slot) {
            // Odd keys use guests 0 to 5 and even keys 6 to 11. Key 2, slot 3 gives 1 * 6 + 3 - 1
            // = 8, the angel, named "anim2_3_angel". The table must therefore keep twelve rows,
            // and a new name or order changes the instance names.
            const Guest& guest = guests[(key - 1) % 2 * 6 + slot - 1];
            root.add(character(guest), fmt::format("anim{}_{}_{}", key, slot, guest.name)).hidden();
        }
    // Added after the characters, so the keyboard is drawn in front of them.
    root.add(keyboard(), "piano");
    // The hand lies above the keyboard, so it lets touches through to the keys beneath.
    root.add(bobbing(pointingHand(160), 20), "hand_exp").hidden().passesInput();
    root.add(loading, "loadscr").hidden();
    root.add(homePicture(cover()), "homescr");
    return root.needs(sounds);
}

} // namespace

void pianoGame(Content& content) { addChristmasGame(content, "ChristmasPiano", cover, art); }

} // namespace wt::content::christmas
