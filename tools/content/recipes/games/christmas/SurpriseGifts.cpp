/*
 * Draws a game in which wrapped boxes fall in, rattle, open and let a picture out. surprises() is
 * the table of pictures with their sounds and tricks, and comingOut() turns a row into a movie,
 * while giftBox() makes a box for each wrapping. art() sets them on one root as numbered children,
 * beside the room, the hint hand and the home and loading pictures. Surprises and boxes are
 * separate movies with their own timelines and labels, so their frame numbers need not agree.
 * surpriseGiftsGame() registers three extra words and hands over cover and art.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/christmas/ChristmasTemplate.h"
#include "content/recipes/games/christmas/pictures/LineDrawings.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

// The screen is 800 units high, and the origin of boxes and surprises lies 40 below its middle.

struct Surprise {
    Shape picture;
    const char* word; ///< null when it has none
    // Both are listed as needed sounds by comingOut(), after the word.
    const char *firstSound, *secondSound;
    Gesture first, second;
};

std::vector<Surprise> surprises() {
    using enum Gesture;
    // Figures start at a common size of 400, but comingOut() fits every picture into the same box
    // anyway.
    const auto toy = [](const char* name) { return figure(name, 400); };
    return {
        {toy("christmas-tree"), "christmastree", "whistle/Whistle5", "Sfx/SfxWindChime4", Bounce, Pop},
        {toy("bell").add(smilingFace(150), {0, -10}), "bell", "whistle/WhistleLowPitch8", "instruments/Bells2", Pop,
         Wiggle},
        {toy("teddy-bear"), "Teddybear", "whistle/Whistle9", "vocals/HelloBoy5", Bounce, Wiggle},
        {flatDrawing("gingerbread"), "gingerbread", "laugh/LaughBoy3", "other sounds/Spinner5", Shake, Twirl},
        {toy("snowman"), "snowman", "eating/Chew8", "boing/Boing1", Shake, Bounce},
        {flatDrawing("angel"), "angel", "Sfx/SfxWindChime4", "whistle/Whistle15", Pop, Bounce},
        {toy("trumpet"), nullptr, "laugh/LaughBoy3", "instruments/Trumpet3", Wiggle, Pop},
        {toy("deer").circle({-186, -82}, 17, red), "reindeer", "whistle/WhistleSquat5", "whistle/Whistle5", Shake,
         Bounce},
        {toy("penguin"), "Penguin", "whistle/WhistleShort12", "whistle/Whistle5", Wiggle, Bounce},
        {toy("guitar"), nullptr, "instruments/Guitar6", "whistle/WhistleLowPitch8", Wiggle, Twirl},
        {toy("small-airplane"), nullptr, "vehicle/AeroplanePassingBy4", "laugh/hohoho", Twirl, Wiggle},
        {toy("locomotive"), "Train", "vehicle/ToyCar2", "vehicle/TrainHorn3", Shake, Pop},
        {toy("gloves"), "glove", "vocals/LaLaLaGirl2", "whistle/Whistle15", Wiggle, Bounce},
        {smilingStar(400), nullptr, "Sfx/SfxWindChime1", "boing/Boing1", Twirl, Bounce},
        {toy("birthday-cake"), "cake", "Sfx/SfxBeep3", "whistle/WhistleLowPitch8", Pop, Bounce},
        {flatDrawing("candyCane"), "candycane", "other sounds/Spinner1", "whistle/WhistleLowPitch8", Twirl, Bounce},
        {toy("pencil"), "Pencil", "Sfx/SfxBeep3", "boing/Boing7", Shake, Bounce},
        {bauble(400, purple), nullptr, "Sfx/SfxWindChime8", "boing/Boing13", Wiggle, Bounce},
        {flatDrawing("stocking"), "stocking", "boing/Boing1", "boing/Boing1", Bounce, Bounce},
        {santaHat(400), "santahat", "boing/Boing1", "whistle/WhistleLowPitch8", Bounce, Twirl},
    };
}

/// It rises out of the box while it is still behind it, and does two tricks.
Movie comingOut(const Surprise& surprise) {
    // The tricks take frames 40 to 66 and 68 to 94, each ending two frames before the next phase.
    // Fading out fills 96 to 104.
    constexpr int firstTrick = 40, secondTrick = 68, leaving = 96, frames = 104;
    Movie movie(frames);
    movie.extent(Rect::around({}, 800, 800));
    const Placed toy = movie.add(surprise.picture.fitted(Rect::around({}, 440, 420)).rimmed(white, 7)).at({0, -10});
    // It starts small and 130 low, and by frame 10 it is 210 above its resting place at three
    // quarters of its size.
    toy.key(1, {.y = 130, .scaleX = 0.3, .scaleY = 0.3}, Blend::Out)
        .key(10, {.y = -210, .scaleX = 0.75, .scaleY = 0.75});
    // The empty key brings it to its resting place at full size, well before the first trick on
    // frame 40.
    toy.key(26, {});
    gesture(toy, surprise.first, firstTrick, secondTrick - 2, 400);
    gesture(toy, surprise.second, secondTrick, leaving - 2, 400);
    fadeOut(toy, leaving, frames);
    movie.add(starBurst(400, 22)).at({0, -80}).span(6, 27);
    movie.label(firstTrick, "play").label(secondTrick, "stop");
    // A string_view must not be made from a null pointer, so a surprise without a word lists the
    // blank sound instead. The list thus keeps three entries, with the word's place first.
    return movie.needs(
        {surprise.word ? pictureWord(surprise.word) : "y_activities/blank", surprise.firstSound, surprise.secondSound});
}

struct Wrapping {
    Color paper, ribbon;
};
constexpr Wrapping wrappings[] = {{red, yellow}, {blue, white}, {green, red}, {purple, yellow}, {orange, teal}};

// Both have their origin under the middle of the box.

Shape carton(const Wrapping& wrapping) {
    const Path side = Path::rectangle({-165, -260, 330, 260}, 18);
    Shape spots;
    // Four rows of five spots, 76 apart, with every second row pushed 38 to the right. Spot 7 is
    // the third of the second row and lies at 38, -161. The last spot of a pushed row is centred
    // at 190, past the side at 165, which is why the spots are cropped.
    for (int n = 0; n < 20; ++n)
        spots.circle({(n % 5 - 2) * 76.0 + n / 5 % 2 * 38, -225.0 + n / 5 * 64}, 14, lighter(wrapping.paper, 0.4));
    return Shape().fill(side, wrapping.paper).add(spots.cropped(side)).box({-30, -260, 60, 260}, wrapping.ribbon);
}

Shape lid(const Wrapping& wrapping) {
    const Shape loop = Shape().stroke("M0-325C30-420 130-410 112-356C100-326 40-322 0-325", wrapping.ribbon, 26);
    Shape lid;
    // The loops go in first so that the lid covers their lower ends. The lid is 21 wider than the
    // carton on each side and reaches 14 below its top edge, so no gap shows when it is closed.
    lid.add(loop).add(loop.mirrored()).box({-186, -322, 372, 76}, darker(wrapping.paper, 0.15), 18);
    return lid.box({-30, -322, 60, 76}, wrapping.ribbon).circle({0, -330}, 28, darker(wrapping.ribbon, 0.1));
}

// Still until frame 14, where the label and the shake both begin. It has its own timeline, so the
// box can rattle while it takes up a single frame of giftBox().
Movie shaking(const Shape& box) {
    Movie shaker(44);
    gesture(shaker.add(box), Gesture::Shake, 14, 28, 330);
    return shaker.label(14, "stop");
}

Movie giftBox(const Wrapping& wrapping) {
    // Frames 18 and 32 are the two waits, closed and ajar. The moves in between start one frame
    // after a wait and end one before the next, so the pictures never overlap.
    constexpr int firstWait = 18, secondWait = 32, frames = 80;
    constexpr Point floor{0, 250};
    const Shape closed = carton(wrapping).add(lid(wrapping));
    // Moving the lid down by 260 first puts the carton's top edge on the origin, so the tilt turns
    // it there and not at the foot of the box. Placed at -298, it ends up 38 higher than when
    // closed.
    const Shape ajarLid = Shape().add(lid(wrapping).moved({0, 260}), {0, -298}, 1, -9);
    // The pale yellow strip lies behind the carton and reaches 45 above its edge, so light shows
    // in the gap under the lid.
    const Shape ajar = Shape().box({-150, -305, 300, 70}, lighter(yellow, 0.5), 14).add(carton(wrapping)).add(ajarLid);

    Movie box(frames);
    // It is measured on frame 1, so nothing else may stick out there.
    box.extent(Rect::around({}, 600, 1120));
    // Drops from 700 above the floor by frame 10, hops 36 high on frame 13 and is at rest on 17,
    // just where the shaking copy takes over.
    box.add(closed)
        .at(floor)
        .span(2, firstWait - 1)
        .key(2, {.y = -700}, Blend::In)
        .key(10, {}, Blend::Out)
        .key(13, {.y = -36}, Blend::In)
        .key(firstWait - 1, {});
    box.add(shaking(closed), "soundcheck").at(floor).only(firstWait);
    gesture(box.add(ajar).at(floor).span(firstWait + 1, secondWait - 1), Gesture::Bounce, firstWait + 1, secondWait - 1,
            400);
    box.add(shaking(ajar), "soundcheck2").at(floor).only(secondWait);
    // From frame 33 the carton and the lid are separate, so the lid can fly off to the upper left
    // by frame 44 while the carton stays and fades only from 52 to 66.
    fadeOut(box.add(carton(wrapping)).at(floor).span(secondWait + 1, frames), 52, 66);
    box.add(ajarLid)
        .at(floor)
        .span(secondWait + 1, 44)
        .key(secondWait + 1, {}, Blend::In)
        .key(44, {.x = -160, .y = -480});
    // One target for press and release, however the picture shakes.
    box.touchArea(Path::rectangle({-210, -190, 420, 450}, 60));
    return box.label(firstWait, "stop").label(secondWait, "halfBounce");
}

Movie livingRoom() {
    Shape room = backdrop(Scenery::Room, screenBox);
    room.add(figure("christmas-tree", 520), {-450, -40}).add(figure("wrapped-gift", 120), {450, 150});
    // Ten garlands of 180 side by side, from -900 to 900, each with a bauble below its middle. The
    // shift by 5 starts the colours at index 0, and the crop below trims what passes the screen.
    for (int n = -5; n < 5; ++n) {
        room.add(Shape().stroke("M0 0Q90 80 180 0", green, 14), {180.0 * n, -385});
        room.add(bauble(54, brightColor(n + 5)), {180.0 * n + 90, -316});
    }
    return Movie::of(room.cropped(Path::rectangle(screenBox)));
}

Cover cover() {
    return {"Surprise Gifts", carton(wrappings[0]).add(lid(wrappings[0])), figure("teddy-bear", 300), Scenery::Room};
}

Movie art() {
    Movie root;
    root.add(livingRoom(), "bg");
    // The surprises are added before the boxes, which keeps them behind while they rise. The names
    // run from anim1 to anim20 in the order of the table, so moving a row renumbers those after
    // it.
    for (int n = 1; const Surprise& surprise : surprises())
        root.add(comingOut(surprise), numbered("anim", n++)).passesInput();
    for (int n = 1; const Wrapping& wrapping : wrappings) root.add(giftBox(wrapping), numbered("egg", n++));
    root.add(looping(pointingHand(200), Gesture::Bob, 16, -400), "hand_exp").passesInput();
    root.add(loadingAnimation(cover(), 48, cornerBox), "loadingScreen").hidden();
    root.add(homePicture(cover()), "homeBg");
    return root.needs({"whistle/Whistle5", "Sfx/SfxWoodenHit7", "boing/Boing1", "Sfx/SfxCrumple", "Sfx/SfxTrumpetWin"});
}

} // namespace

void surpriseGiftsGame(Content& content) {
    // These are the words in the table above that pictureWords() does not register. A new row with
    // a word needs it in one of the two places.
    for (const char* name : {"Penguin", "Train", "Pencil"})
        content.shared(pictureWord(name), speech(std::string(name) + "!"));
    addChristmasGame(content, "SantasSurpriseGifts", cover, art);
}

} // namespace wt::content::christmas
