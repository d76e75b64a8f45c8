// The monsters of the feed games: round, furry and glad to see you.

#include "content/recipes/games/christmas/feed/FeedTemplate.h"

namespace wt::content::christmas {
namespace {

using namespace palette;

// Monsters are drawn with their feet at the origin and y growing downwards, so points on the body
// have a negative y.
constexpr Point mouthAt{0, -245};
constexpr double eyeRadius = 50;
/// Far enough down to be out of sight.
constexpr double sunk = 780;

// Spreads the eyes 108 apart about the middle: two sit at -54 and 54, three at -108, 0 and 108.
// The middle eye of an odd number is 26 higher than the rest.
Point eyeAt(const Monster& monster, int index) {
    const double across = index - (monster.eyes - 1) / 2.0;
    return {across * 108, across == 0 ? -418.0 : -392.0};
}

// `kind` picks the outline without a check, so it must be from 0 to 3. The same number picks the
// ears, horns or other ornaments.
Shape torso(const Monster& monster) {
    constexpr const char* outlines[] = {
        "M0-525C150-525 195-400 195-260C195-100 180-25 0-25C-180-25-195-100-195-260C-195-400-150-525 0-525Z",
        "M-80-520H80Q190-520 190-410V-135Q190-25 80-25H-80Q-190-25-190-135V-410Q-190-520-80-520Z",
        "M0-530C130-530 180-440 180-330C240-150 200-25 0-25C-200-25-240-150-180-330C-180-440-130-530 0-530Z",
        "M0-520C170-520 215-430 205-310C195-170 190-25 0-25C-190-25-195-170-205-310C-215-430-170-520 0-520Z",
    };
    const Color shade = darker(monster.fur, 0.18);
    Shape side;
    side.oval({-165, -62, 135, 62}, shade);
    if (monster.kind == 0) side.circle({-160, -465}, 52, shade).circle({-164, -469}, 28, lighter(pink, 0.4));
    if (monster.kind == 1) side.stroke("M-70-510L-115-615M-95-565L-160-572M-102-585L-72-628", brown, 24);
    if (monster.kind == 2) side.stroke("M-55-515Q-60-575-100-595", shade, 14).add(bauble(76, red), {-108, -608});
    if (monster.kind == 3) side.blob(outline("M-150-465Q-190-520-165-580Q-135-525-85-510Z"), yellow, 12);

    // The left side and its mirror image go in before the body, which then covers the inner ends
    // of feet and ornaments.
    Shape shape = side;
    shape.add(side.mirrored()).fill(outlines[monster.kind], monster.fur);
    shape.oval({-110, -160, 220, 120}, lighter(monster.fur, 0.5));
    for (const double x : {-140, 140}) shape.oval(Rect::around({x, -300}, 58, 38), lighter(pink, 0.25));
    // True for kinds 0 and 3, which wear the hat.
    if (monster.kind % 3 == 0) shape.add(santaHat(200), {10, -512}, 1, 6);
    return shape;
}

/// Its origin is the shoulder.
Shape arm(const Monster& monster) {
    const Color shade = darker(monster.fur, 0.18);
    return Shape().stroke("M0 0L42 62", shade, 56).circle({48, 72}, 36, shade);
}

Shape eyeWhites(const Monster& monster) {
    Shape whites;
    for (int i = 0; i < monster.eyes; ++i) whites.circle(eyeAt(monster, i), eyeRadius, white);
    return whites;
}

Shape pupil(Point at) { return Shape().circle(at, 25, ink).circle(at + Point{-8, -8}, 8, white); }

/// Looking at the food.
Shape openEyes(const Monster& monster) {
    Shape eyes = eyeWhites(monster);
    for (int i = 0; i < monster.eyes; ++i) eyes.add(pupil(eyeAt(monster, i) + Point{-13, 6}));
    return eyes;
}

Shape happyEyes(const Monster& monster) {
    Shape eyes;
    for (int i = 0; i < monster.eyes; ++i) eyes.add(Shape().stroke("M-32 14Q0-32 32 14", ink, 13), eyeAt(monster, i));
    return eyes;
}

/// Centred. A wider one covers a narrower one.
Shape openMouth(double width, double height) {
    const Path lips = outline("M-50-34Q0-46 50-34C56 20 28 50 0 50C-28 50-56 20-50-34Z");
    Shape inside;
    inside.oval({-28, 16, 56, 52}, red).box({-24, -52, 21, 32}, white, 6).box({3, -52, 21, 32}, white, 6);
    // The lips are drawn about 100 units wide and high, so the sizes asked for turn into scales:
    // 150 by 84 gives 1.5 and 0.84. Tongue and teeth reach past the lips and are cropped to them
    // first.
    return Shape().fill(lips, ink).add(inside.cropped(lips)).transformed(Matrix::scaling(width / 100, height / 100));
}

Shape smile() { return openMouth(150, 84); }

/// Everything but its eyes and its mouth. The arms flap once in `beat` frames.
Movie body(const Monster& monster, int frames, int beat) {
    Movie movie(frames);
    // The arms go in before the torso, which hides their shoulders. `side` also turns the sign of
    // the rotation, so that they rise as mirror images.
    for (const double side : {-1, 1}) {
        const Placed flapping = movie.add(side < 0 ? arm(monster).mirrored() : arm(monster)).at({side * 165, -255});
        // An arm is up in the middle of a beat and at rest at its end: for 60 frames with a beat
        // of 20 it is up at 10, 30 and 50. `frames` should be a multiple of `beat`, or the arms
        // rest for the frames left over.
        for (int frame = beat; frame <= frames; frame += beat)
            flapping.key(frame - beat / 2, {.rotation = side * -75}).key(frame, {});
    }
    movie.add(torso(monster));
    return movie;
}

Movie popping(const Monster& monster) {
    Movie movie(20);
    // The first frame is empty, for the game measures the art there.
    movie.add(monsterPortrait(monster)).span(2, 20).key(2, {.y = sunk}, Blend::Out).key(14, {.y = -35}).key(20, {});
    return movie.needs({"whistle/WhistleShort11"});
}

Movie hungry(const Monster& monster) {
    Movie movie = body(monster, 60, 20);
    // The open eyes end at frame 52 and the happy ones start at 53, so the monster has one pair at
    // a time. If the spans overlapped, both would show.
    movie.add(openEyes(monster)).span(1, 52);
    movie.add(happyEyes(monster)).span(53, 60);
    movie.add(smile()).at(mouthAt).key(15, {.scaleX = 1.15, .scaleY = 1.6}).key(30, {});
    return movie;
}

Movie eagerMouth() {
    Movie mouth(36);
    gesture(mouth.add(openMouth(215, 170)), Gesture::Pop, 4, 30);
    return mouth.label(8, "Sound");
}

Movie splash(Color juice) {
    Movie movie(34);
    // Ten drops leave at steps of 36 degrees. Large and small ones alternate, with the large ones
    // thrown farther.
    for (int i = 0; i < 10; ++i) {
        const Point end = Matrix::placing({}, 1, 0.7, 36 * i + 10).apply(Point{i % 2 ? 190.0 : 270.0, 0});
        movie.add(Shape().circle({}, i % 2 ? 16 : 22, white).circle({}, i % 2 ? 13 : 19, juice))
            .span(12, 33)
            .key(12, {}, Blend::Out)
            .key(25, {.x = end.x, .y = end.y}, Blend::In)
            .key(33, {.x = end.x * 1.1, .y = end.y + 70, .alpha = 0});
    }
    // The drops are gone after frame 33, so the movie stops on an empty frame.
    return movie.stopAt(34);
}

Movie eating(const Monster& monster, const Movie& meal, const std::vector<Color>& juices) {
    // `gulp` is the last frame of the open mouth. The meal has shrunk to nothing by then, and the
    // chewing smile takes over on the next frame.
    constexpr int frames = 48, gulp = 11;
    Movie movie = body(monster, frames, 12);
    movie.add(happyEyes(monster));
    movie.add(openMouth(230, 185)).at(mouthAt).span(1, gulp);
    const Placed chewing = movie.add(smile()).at(mouthAt).span(gulp + 1, frames);
    // Keys fall on 12, 16, 20 and so on to 48, squashed at 12 and at rest at 16. This needs `gulp
    // + 1` to be a multiple of 4: starting at 13, no key would divide by 8 and the mouth would
    // stay squashed.
    for (int frame = gulp + 1; frame <= frames; frame += 4)
        chewing.key(frame, frame % 8 ? Pose{.scaleX = 1.2, .scaleY = 0.25} : Pose{});
    // Added after the mouth so that the food lies in front of it while it shrinks.
    movie.add(meal, "eatingfruit").at(mouthAt).scale(0.6).key(1, {}, Blend::In).key(gulp, {.scaleX = 0, .scaleY = 0});
    for (int n = 1; const Color juice : juices) movie.add(splash(juice), numbered("Juice", n++)).at(mouthAt);
    // Only the treats game starts a splash itself.
    if (juices.size() == 1) movie.playAt(2, "Juice1", 2);
    return movie.label(gulp + 1, "Sound").needs({"eating/Chew1"});
}

// Plays the antics one after another, each under its own label, while the inner movie keeps
// flapping the arms in a loop of 12 frames.
Movie retreating(const Monster& monster, const std::vector<Antic>& antics) {
    constexpr int beat = 18;
    Movie content = body(monster, 12, 12);
    content.add(happyEyes(monster).add(smile(), mouthAt));

    // Three antics make 57 frames: they start at 3, 21 and 39, and the last ends at 56. An empty
    // list leaves three frames without a retreat.
    Movie movie(int(antics.size()) * beat + 3);
    const Placed placed = movie.add(content);
    for (int from = 3; const Antic& antic : antics) {
        movie.label(from, antic.label);
        // Compared by address, so an equal antic earlier in the list isn't taken for the last. The
        // last one sinks out of sight and its gesture is not used.
        if (&antic == &antics.back())
            placed.key(from, {}, Blend::In).key(from + beat - 1, {.y = sunk});
        else
            gesture(placed, antic.gesture, from, from + beat - 2, 300);
        from += beat;
    }
    return movie.needs({"whistle/Whistle2"});
}

} // namespace

Shape monsterPortrait(const Monster& monster) {
    const Shape right = arm(monster).moved({165, -255});
    return right.mirrored().add(right).add(torso(monster)).add(openEyes(monster)).add(smile(), mouthAt);
}

// Puts the states of one monster on the same feet as separate named children, so that they line up
// when one replaces another. The names are what the game finds them by, so they must stay as they
// are.
void addMonster(Movie& into, Point feet, const Monster& monster, const Movie& meal, const std::vector<Color>& juices,
                const std::vector<Antic>& retreat) {
    into.add(Movie().extent({-130, -520, 330, 480}), "hitArea").at(feet);
    into.add(popping(monster), "poppingAnimation").at(feet);
    into.add(hungry(monster), "hungryAnimation").at(feet);
    into.add(eating(monster, meal, juices), "eatingAnimation").at(feet);
    into.add(retreating(monster, retreat), "retreatAnimation").at(feet);
    into.add(Movie::of(eyeWhites(monster)), "staticEyes").at(feet);
    // The pupil lies 21 below the centre of its own movie, so turning that movie rolls the eye. It
    // reaches 21 + 25 = 46 from the centre, which stays within the white's radius of 50.
    for (int i = 0; i < monster.eyes; ++i)
        into.add(Movie::of(pupil({0, 21})), numbered("eye", i + 1)).at(feet + eyeAt(monster, i));
    into.add(eagerMouth(), "mouth").at(feet + mouthAt);
}

} // namespace wt::content::christmas
