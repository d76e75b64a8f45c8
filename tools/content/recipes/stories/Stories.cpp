/*
 * Tells two picture stories as lists of sentences, each paired with a function that builds the
 * scene for it. Shapes are made once at the top of a story and captured by value, because the
 * functions are kept in the returned Story and outlive the locals. Helpers make the scenes that
 * recur, and pages vary them by adding figures or passing other arguments. The recipe registers
 * the arrows for turning pages and then both stories.
 */
#include "content/recipes/rhymes/Props.h"
#include "content/recipes/rhymes/TaggedClips.h"
#include "content/recipes/stories/StoryTemplate.h"

namespace wt::content {
namespace {

using enum Gesture;
using enum Scenery;

constexpr const char *boing = "boing/Boing", *giggle = "laugh/Giggle", *hello = "vocals/Hello", *owl = "birds/Owl";

// Chained calls return a reference to the temporary scene. Returning a Scene by value copies it
// before the temporary goes, and the same holds for the lambdas below, whose deduced return type
// drops the reference.
Scene page(Scenery scenery) {
    return Scene(scenery, pageBox).tagged(drifting(figure("butterfly", 70), {-70, 40}, 110), "_LOOP", {520, -110});
}

Story tortoiseAndHare() {
    // They race to the right.
    const Shape hare = figure("rabbit", 280).mirrored(), tortoise = figure("turtle", 290).mirrored();
    const Shape eyelid = Shape().circle({}, 15, palette::white).stroke("M-13-2Q0 12 13-2", palette::ink, 5);
    // The eyelid goes onto a copy, so the hare stays awake on the other pages. Its offset fits the
    // hare at this size, so scale and turn the finished shape, as napping does, and not the hare
    // beforehand.
    const Shape asleep = Shape(hare).add(eyelid, {88, -20});
    const Shape flag = figure("chequered-flag", 220);
    const auto napping = [=] {
        return page(Meadow)
            .decor(tree(380, 0x56C271), {-390, 225})
            .actor(asleep.scaled(0.8).turned(14), {-220, 130}, "vocals/Snore", Wiggle)
            .tagged(bobbing(figure("zzz", 110), 40), "_LOOP", {-90, -50});
    };
    // `way` is a distance and not a target: from 70 by 330 ends at 400. She walks at 270, which is
    // 45 below the usual ground, and so passes in front of the sleeper. The scene is taken by
    // value, so a caller can hand in one it has just built.
    const auto plodding = [=](Scene scene, double from, double way) {
        return scene.tagged(traveller(tortoise, hello, {way, 0}, 240), "_INNER", onGround(tortoise, from, 270));
    };
    return {"TortoiseAndHare",
            "Tortoise and Hare",
            Meadow,
            {"turtle", "rabbit"},
            {{"Hare could run very fast. Tortoise was very, very slow.",
              [=] { return page(Meadow).stand(hare, -230, boing).stand(tortoise.mirrored(), 230, hello, Wiggle); }},
             {"One day they had a race. Ready, steady, go!",
              [=] {
                  return page(Forest)
                      .stand(tortoise, -380, hello, Wiggle)
                      .stand(hare, -60, boing)
                      .stand(figure("owl", 230), 330, owl);
              }},
             {"Hare ran far ahead. Hop, hop, hop!",
              [=] {
                  // The hare covers 530 in 90 frames, nearly 6 a frame, whereas the tortoise on
                  // her pages takes 240 frames for 330 at most.
                  return page(Farm)
                      .stand(tortoise.scaled(0.7), -450, hello, Wiggle)
                      .tagged(traveller(hare, boing, {530, 0}, 90), "_INNER", onGround(hare, -170));
              }},
             {"Then he sat down under a tree, and soon he was fast asleep.",
              [=] { return napping().stand(figure("hedgehog", 190), 300, giggle); }},
             {"Tortoise did not stop. Step by step, she walked right past him.",
              [=] { return plodding(napping(), 70, 330); }},
             {"Hare woke up and ran. But Tortoise was already at the flag!",
              [=] {
                  // The hare runs faster here but can't catch up: he stops at -450 + 190 = -260,
                  // while she goes from 60 to 180, towards the flag at 440.
                  return plodding(page(Forest).stand(flag, 440, "Sfx/Whoosh", Wiggle), 60, 120)
                      .tagged(traveller(hare, boing, {190, 0}, 70), "_INNER", onGround(hare, -450));
              }},
             {"Hooray for Tortoise! Slow and steady wins the race.", [=] {
                  // The leader has to come before its followers, since a tap on it sets off those
                  // added after it.
                  return page(Meadow)
                      .leader(figure("trophy", 190), {0, -50}, "Sfx/Sparkle")
                      .follower(tortoise, onGround(tortoise, 0, 260), hello)
                      .follower(hare, onGround(hare, -370), boing)
                      .follower(figure("owl", 220), {360, 115}, owl);
              }}}};
}

/// The carrot in the ground, and the first `helpers` of those who pull.
Scene pulling(int helpers) {
    // The order is that in which they join, so 1 is Grandpa alone, 2 adds the girl, 4 the dog and
    // the cat, and 5 the mouse. The index isn't checked, so `helpers` must be from 0 to 5.
    const std::tuple<Shape, double, const char*> line[] = {
        {prop::person("old-man-medium", palette::green, 340), -185, hello},
        {prop::person("girl-medium", palette::yellow, 270), 25, giggle},
        {figure("dog", 180), 215, "animals/Dog"},
        {figure("cat", 150), 385, "animals/Cat"},
        {figure("mouse", 120), 525, "animals/Mouse"},
    };
    // The crop keeps what lies above 60 below the carrot's middle, as if the rest were in the
    // soil. Cropping shifts the middle of what remains, which is why the shape is centred once
    // more before it is placed.
    const Shape carrot = figure("carrot", 420).turned(-45).centred().cropped(Path::rectangle({-300, -400, 600, 460}));
    Scene scene = page(Farm);
    scene.leader(carrot.centred(), onGround(carrot.centred(), -430), "Sfx/Whoosh");
    // A cloud flattened to 0.45 of its height serves as the mound of earth. The carrot's cut edge
    // stands at 225 and the mound is centred at 240, so it lies around the cut.
    scene.decor(cloud(390, palette::brown).transformed(Matrix::scaling(1, 0.45)), {-430, 240});
    for (int i = 0; i < helpers; ++i) {
        const auto& [shape, x, sound] = line[i];
        scene.follower(shape, onGround(shape, x), sound, Shake);
    }
    return scene;
}

Story bigCarrot() {
    const Shape grandpa = prop::person("old-man-medium", palette::green, 340);
    const Shape girl = prop::person("girl-medium", palette::yellow, 270);
    // Both closing pages share this group, and just the backdrop, the thing in the middle and its
    // sound differ. The dog and cat are placed by their middles: 135 plus half of 180, and 150
    // plus half of 150, both come to the ground line at 225. The mouse sits lower, nearer to the
    // viewer.
    const auto feast = [=](Scenery scenery, const Shape& middle, const char* sound) {
        return Scene(scenery, pageBox)
            .leader(middle, onGround(middle, 20), sound)
            .follower(grandpa, onGround(grandpa, -470), hello)
            .follower(girl, onGround(girl, -270), giggle)
            .follower(figure("dog", 180), {310, 135}, "animals/Dog")
            .follower(figure("cat", 150), {490, 150}, "animals/Cat")
            .follower(figure("mouse", 120), {190, 235}, "animals/Mouse");
    };
    return {"BigCarrot",
            "The Big Carrot",
            Farm,
            {"carrot", "mouse"},
            {{"Grandpa planted a little seed. The rain fell, and the sun shone.",
              [=] {
                  // The rain cloud moves by itself and a tap only adds its splash, so it goes in
                  // through `tagged` with the tag that onlySound needs, while the others are plain
                  // actors.
                  return page(Farm)
                      .stand(grandpa, -280, hello)
                      .tagged(onlySound(prop::rainCloud(260, 150), "water/Splash"), "_OS", {110, -90})
                      .stand(figure("seedling", 140), 110, "Sfx/Pop", Pop);
              }},
             {"It grew into a great big carrot. Grandpa pulled, but it would not come out.", [] { return pulling(1); }},
             {"Rosa came to help. They pulled and pulled, but it would not come out.", [] { return pulling(2); }},
             {"The dog and the cat came to help. Still it would not come out!", [] { return pulling(4); }},
             {"Then a tiny mouse came along. One, two, three, pull!", [] { return pulling(5); }},
             {"Pop! Out came the carrot. The little mouse had done it!",
              [=] { return feast(Farm, figure("carrot", 370), "Sfx/Pop"); }},
             {"That night they all had carrot soup. Even the smallest friend is a big help.",
              [=] { return feast(Room, figure("pot-of-food", 260), "eating/Munch"); }}}};
}

} // namespace

void storiesRecipe(Content& content) {
    // The arrow is copied into the drawing function, which therefore doesn't depend on the loop's
    // variable once the loop has moved on.
    for (const auto& [name, arrow] : {std::pair{"stnextbutton", Sign::Next}, {"stprevbutton", Sign::Previous}})
        content.art(inLibrary(name),
                    [arrow = arrow] { return Movie::of(roundButton(arrow, palette::purple).cornered()); });
    addStory(content, tortoiseAndHare());
    addStory(content, bigCarrot());
}

} // namespace wt::content
