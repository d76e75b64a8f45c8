/*
 * Draws the two opening animations and composes their jingle. Both animations come from the same
 * function and differ in length, scenery, mascot colour and friends.
 */
#include "content/art/Characters.h"
#include "content/recipes/Recipes.h"

namespace wt::content {
namespace {

// The last gesture ends on frame 80, so `frames` must not be smaller. The mascot has popped in by
// frame 14, before its first gesture starts on 26.
Art splash(int frames, Scenery scenery, Color jelly, const std::array<const char*, 2>& friends) {
    Movie movie(frames);
    movie.add(backdrop(scenery));
    movie.add(starBurst(330, 24)).at({0, -70}).span(10, 33);
    const Placed wobble = popIn(movie.add(mascot(300, jelly)).at({0, -90}), 1, 14);
    gesture(wobble, Gesture::Bounce, 26, 48, 200);
    gesture(wobble, Gesture::Wiggle, 56, 80);
    // The left friend pops in on frames 20 to 32, the right one 6 frames later.
    for (const int side : {0, 1})
        popIn(movie.add(swaying(figure(friends[side], 150), 36)).at({side ? 310.0 : -310.0, -50}), 20 + 6 * side,
              32 + 6 * side);
    popIn(movie.add(rainbowLettering("Wobbletune", 136)).at({0, 165}), 10, 24);
    // Raised on the last frame, so a longer movie also reports its end later.
    return movie.raiseAt(frames, "logoanimcomplete");
}

} // namespace

void splashRecipe(Content& content) {
    content.art(inLibrary("entrylogo"), [] {
        return splash(86, Scenery::Meadow, palette::purple, {"musical-notes", "butterfly"});
    });
    content.art(inLibrary("entrylogo2"), [] {
        return splash(87, Scenery::Sky, palette::teal, {"balloon", "musical-notes"});
    });
    // The three syllables follow each other without a gap, from 1.0 to 2.4, on E, D and G, the
    // marimba's last three notes.
    const Audio name =
        singing({{{"wobbletune", {{{64, 1.0, 0.25}}, {{62, 1.25, 0.25}}, {{67, 1.5, 0.9}}}}}}, {.smallness = 0.4});
    content.sound(
        inLibrary("rhymes_logo"),
        notes("marimba", "C E G C' E':1 D':1 G':3", 240).with(name, 0, 1.4).with(effect::sparkle(), 2.1, 0.5));
}

} // namespace wt::content
