/*
 * Composes the scenes of the rhymes, one function per song, out of figures, props and tagged
 * clips. A function returns its scenes in the order they are shown; songArt later gives them
 * frames from 1 upwards and throws if a song that marks several scenes has a different number of
 * them, so adding or dropping a scene here needs a matching change in the song. The Scene calls
 * chain and paint in the order written, and a follower must come after its leader, whose name it
 * takes. Verses that repeat reuse a scene or a small lambda.
 */
#include "content/recipes/rhymes/RhymeScenes.h"

#include "content/art/Characters.h"
#include "content/recipes/rhymes/Props.h"
#include "content/recipes/rhymes/TaggedClips.h"

namespace wt::content::scenesOf {
namespace {

using enum Gesture;
using enum Scenery;
using namespace palette;
using prop::person;

// The names have the form folder/name. For a tappable figure the folder must be one that
// tapSoundLabel knows and the name must hold no underscore, or building the scene throws.
constexpr const char *giggle = "laugh/Giggle", *boing = "boing/Boing", *sparkle = "Sfx/Sparkle",
                     *hello = "vocals/Hello", *splash = "water/Splash", *baa = "animals/Sheep", *woof = "animals/Dog",
                     *meow = "animals/Cat", *quack = "birds/Duck", *tweet = "birds/Tweet", *chime = "instruments/Chime";

// Changes the scene it is given and returns that same scene. It takes a plain reference, so a
// temporary cannot be passed; boat() names its first scene for this call.
Scene& withBird(Scene& scene) {
    return scene.tagged(crossing(figure("dove", 125), tweet, "_RUNN", 1250), "_INNER", {sceneBox.x, -200});
}

} // namespace

Scenes twinkle() {
    const Shape star = smilingStar(280), moon = figure("crescent-moon", 130);
    // Used for the first, third and last scenes, so a change here shows in three places.
    const Scene refrain = Scene(Night)
                              .actor(star, {0, -70}, sparkle, Twirl)
                              .actor(moon, {350, -170}, "Sfx/Whoosh", Wiggle)
                              .actor(figure("owl", 170), {-310, 130}, "birds/Owl")
                              .actor(figure("cat", 170), {300, 135}, meow);
    // In the fifth scene the glow is added before the star, which puts it behind. As decor it also
    // lets touches through.
    return {
        refrain,
        Scene(Space)
            .actor(figure("globe-showing-europe-africa", 270), {-190, 85}, "Sfx/Whoosh", Twirl)
            .actor(smilingStar(200), {60, -140}, sparkle, Twirl)
            .actor(figure("gem-stone", 160), {310, 30}, sparkle, Pop),
        refrain,
        Scene(Night)
            .actor(figure("sun-with-face", 190), {-310, 110}, giggle, Wiggle)
            .actor(smilingStar(190), {30, -120}, sparkle, Twirl)
            .actor(figure("ewe", 180), {280, 130}, baa),
        Scene(Night)
            .decor(
                breathing(Shape().circle({}, 190, yellow.withAlpha(0.14)).circle({}, 150, yellow.withAlpha(0.2)), 30),
                {0, -70})
            .actor(smilingStar(230), {0, -80}, sparkle, Twirl)
            .actor(smilingStar(120, pink), {-300, -90}, giggle, Pop)
            .actor(smilingStar(120, sky), {310, -150}, boing, Pop)
            .actor(figure("house-with-garden", 190), {290, 120}, woof),
        refrain,
    };
}

Scenes blackSheep() {
    // withBird below changes this very object, and the list is evaluated from left to right. The
    // second time it is used, as the fifth scene, it therefore has the bird too.
    Scene asking =
        Scene(Farm).stand(prop::blackSheep(400), 110, baa).stand(person("girl-medium", pink, 280), -290, hello);
    // The sheep has to be added before the bags, because follower copies the name that leader has
    // just stored.
    Scene bags = Scene(Meadow).leader(prop::blackSheep(300), {300, 105}, baa);
    for (const double x : {-350, -170, 10}) bags.follower(prop::woolBag(180), {x, 135}, boing);
    return {
        withBird(asking),
        bags,
        Scene(Farm)
            .stand(prop::grownUp("man-farmer-medium-dark", 340), -310, hello)
            .stand(prop::woolBag(160), -105, boing)
            .stand(person("old-woman-light", purple, 320), 140, giggle)
            .stand(prop::woolBag(160), 340, boing),
        Scene(Town).stand(person("boy-dark", orange, 310), -100, giggle).stand(prop::woolBag(180), 140, boing),
        asking,
        bags,
    };
}

Scenes lamb() {
    // The lamb's size goes straight to the figure set, while Mary's is her full height with the
    // legs. Both shapes are reused below at other scales.
    const Shape mary = person("girl-medium-light", pink, 320), lamb = prop::whiteLamb(240);
    // A traveller starts at the place given last and moves by the offset in its own arguments: in
    // the forest Mary goes from x 90 to -310 and the lamb behind her from 350 to -50. Where a
    // shape is scaled, the scaled one also goes to onGround, so that the place is worked out for
    // the size that is drawn.
    return {
        Scene(Meadow)
            .stand(mary, -170, giggle)
            .stand(lamb.scaled(1.15), 140, baa)
            .actor(figure("butterfly", 120), {350, -110}, sparkle, Wiggle),
        Scene(Forest)
            .tagged(traveller(mary, giggle, {-400, 0}, 320), "_INNER", onGround(mary, 90))
            .tagged(traveller(lamb, baa, {-400, 0}, 340), "_INNER", onGround(lamb, 350)),
        Scene(Meadow)
            .stand(figure("school", 400), -250, chime, Wiggle)
            .tagged(traveller(mary.scaled(0.8), giggle, {-130, 0}, 300), "_INNER", onGround(mary.scaled(0.8), 190))
            .tagged(traveller(lamb.scaled(0.8), baa, {-130, 0}, 300), "_INNER", onGround(lamb.scaled(0.8), 380)),
        Scene(Room)
            .leader(lamb, onGround(lamb, 10), baa, "_TAP")
            .follower(person("boy-dark", green, 270), {-380, 90}, giggle)
            .follower(mary.scaled(0.85), {-200, 90}, giggle)
            .follower(person("girl-medium-dark", yellow, 270), {215, 90}, giggle)
            .follower(person("boy-light", blue, 270), {385, 90}, giggle),
    };
}

Scenes spider() {
    const Shape spider = prop::spider(190);
    // The plain lambda return drops the reference that decor returns, so the caller gets a Scene
    // of its own and not a reference to a temporary that has ended.
    const auto byTheSpout = [] { return Scene(Forest).decor(prop::spoutWall(), {-190, -5}); };
    const auto climbing = [&] {
        // The spout stands at -190 + 150 = -40, so the climb keeps to that x and goes from y 150
        // up to -150.
        return byTheSpout().tagged(traveller(spider, giggle, {0, -300}, 150), "_INNER", {-40, 150});
    };
    // The second scene lines up by hand: cloud and puddle share x 170, and the spider is washed
    // from (-40, -130) by (170, 290) to (130, 160), just above the puddle. Moving one of the three
    // means moving the others.
    return {
        climbing().stand(figure("snail", 150), 300, boing),
        byTheSpout()
            .decor(prop::puddle(330), {170, 215})
            .tagged(onlySound(prop::rainCloud(330, 300), splash), "_OS", {170, -170})
            .tagged(traveller(spider, splash, {170, 290}, 100), "_INNER", {-40, -130}),
        byTheSpout()
            .leader(figure("sun-with-face", 260), {330, -140}, sparkle)
            .follower(spider, {110, 160}, giggle)
            .follower(figure("tulip", 150), {340, 150}, boing, Pop),
        climbing().actor(prop::rainbowArch(360), {280, -110}, sparkle, Pop),
    };
}

Scenes hickory() {
    const Shape mouse = figure("mouse", 160);
    const std::string squeak = "animals/Mouse";
    Scenes scenes;
    // An hour makes two scenes, up the clock and down again, so three hours give six.
    for (int hour = 1; hour <= 3; ++hour) {
        const auto hall = [](int time) {
            return Scene(Room)
                .actor(prop::grandfatherClock(time, 480), {-60, -15}, chime, Shake)
                .stand(figure("cat", 200).mirrored(), -350, meow);
        };
        // The clock still shows the hour before, which is 0 in the first round and draws the hand
        // straight up. The mouse climbs from (130, 140) by (-20, -290) to (110, -150), the very
        // point where the next scene lets it start down, so the page turn does not make it jump.
        scenes.push_back(hall(hour - 1).tagged(traveller(mouse, squeak, {-20, -290}, 130), "_INNER", {130, 140}));
        scenes.push_back(
            hall(hour)
                .actor(prop::letterTile(std::to_string(hour), brightColor(2 * hour), 140), {-320, -110}, chime, Pop)
                .tagged(traveller(mouse, squeak, {90, 290}, 90), "_INNER", {110, -150})
                .stand(figure("cheese-wedge", 130), 380, "eating/Munch"));
    }
    return scenes;
}

Scenes bridge() {
    using enum prop::Bridge;
    // A bridge is fitted to its width alone, and its height differs with rails, towers or tilted
    // halves. onGround therefore gets the finished shape, to find the place for that kind.
    const auto river = [](prop::Bridge kind) {
        const Shape bridge = prop::bridge(kind, 860);
        return Scene(River).tagged(onlySound(bridge, splash), "_OS", onGround(bridge, 0, 205));
    };
    // The figures on the bridge have places set by hand, since they stand above the ground line
    // that stand() uses. The duck stays below and can use stand().
    const Shape duck = figure("duck", 120);
    return {
        river(Falling)
            .actor(figure("brick", 110).turned(20), {0, -90}, boing, Twirl)
            .actor(person("girl-dark", purple, 210), {-350, -145}, hello)
            .stand(duck, 215, quack),
        river(Wood)
            .actor(prop::grownUp("woman-construction-worker-medium", 230), {-130, -140}, hello)
            .actor(figure("wood", 140), {110, -95}, boing)
            .actor(figure("hammer", 120), {290, -110}, "Sfx/Pop", Wiggle)
            .stand(duck, -180, quack),
        river(Stone)
            .tagged(traveller(figure("bus", 190), "vehicle/Horn", {-370, 0}, 330), "_INNER", {190, -105})
            .stand(duck, -180, quack)
            .stand(figure("swan", 125), 185, splash),
    };
}

Scenes sleeping() {
    // The beam is painted first, so that the bells hang in front of it. Their y of -215 is the
    // height of its crossbar; if one moves, the other must follow.
    const auto belfry = [](Scenery scenery) {
        Scene scene(scenery);
        scene.decor(Shape().stroke("M-420 215V-215H420V215", brown, 26), {});
        // The middle bell is larger than its neighbours. Comparing x with 0 exactly is sound here,
        // as the values are whole numbers.
        for (const double x : {-260, 0, 260})
            scene.tagged(swinging(figure("bell", x == 0 ? 220 : 170), chime), "_SYNC_D", {x, -215});
        return scene;
    };
    return {
        Scene(Night)
            .stand(figure("person-in-bed", 380), -60, "vocals/Snore", Wiggle)
            .actor(figure("zzz", 120), {-20, -160}, "vocals/Snore", Pop)
            .actor(figure("crescent-moon", 150), {340, -160}, sparkle, Wiggle)
            .stand(figure("teddy-bear", 160), 270, giggle),
        belfry(Farm)
            .stand(figure("rooster", 190), 200, "birds/Rooster")
            .stand(figure("alarm-clock", 160), -200, chime, Shake),
        belfry(Meadow).stand(person("boy", blue, 215), -130, hello).stand(figure("teddy-bear", 160), 130, giggle),
    };
}

Scenes mulberry() {
    const Shape girl = person("girl-dark", yellow, 290), boy = person("boy-medium-light", teal, 290);
    const std::string bubbles = "water/Bubbles";
    // The bush in the first scene has a tag with "_ASYNC", which makes leader() choose the trigger
    // "PLAYANOTHER" and not "both". In the last scene the children walk 110 units towards the
    // school, from -390 to -280 and from -200 to -90.
    return {
        Scene(Meadow)
            .leader(prop::berryBush(420), {0, 80}, "Sfx/Whoosh", "_TAP_ASYNC")
            .follower(girl, onGround(girl, -330), giggle, Twirl)
            .follower(boy, onGround(boy, 330), giggle, Twirl),
        Scene(Room)
            .stand(girl, -290, giggle)
            .stand(figure("soap", 200), 300, bubbles, Shake)
            .actor(figure("open-hands-dark", 240), {10, 110}, splash, Wiggle)
            .actor(figure("bubbles", 190), {10, -120}, bubbles, Pop),
        Scene(Room)
            .stand(boy, -290, giggle)
            .actor(figure("tooth", 230).rimmed(sky, 6).add(smilingFace(120), {0, -30}), {0, 90}, sparkle, Pop)
            .actor(figure("toothbrush", 230), {290, 100}, bubbles, Shake),
        Scene(Town)
            .stand(figure("school", 380), 250, chime, Wiggle)
            .tagged(traveller(girl.scaled(0.85), giggle, {110, 0}, 250), "_INNER", {-390, 100})
            .tagged(traveller(boy.scaled(0.85), hello, {110, 0}, 250), "_INNER", {-200, 100}),
    };
}

Scenes rain() {
    // Cloud and puddle share x 290, on the right, which leaves the left half for the figures. The
    // drops fall 290 units from y -160, to about 130, and so end over the puddle at 205.
    const auto shower = [](Scenery scenery) {
        return Scene(scenery)
            .decor(prop::puddle(360), {290, 205})
            .tagged(onlySound(prop::rainCloud(400, 290), splash), "_OS", {290, -160});
    };
    const Shape umbrella = figure("umbrella", 250);
    // The last scene has no shower. Its layout tag goes into the name of the scene's layer, which
    // for this fourth scene begins with "scene4_PROB_".
    return {
        shower(Meadow).actor(umbrella, {-220, -80}, boing, Wiggle).stand(figure("dog", 200).mirrored(), -230, woof),
        shower(Farm).actor(umbrella, {-220, -80}, boing, Wiggle).stand(figure("cat", 200).mirrored(), -230, meow),
        shower(Forest)
            .stand(person("girl-medium", red, 290), -330, hello)
            .stand(person("boy-dark", yellow, 290), -120, hello),
        Scene(Meadow)
            .layout("_PROB")
            .leader(prop::rainbowArch(400), {0, -135}, sparkle)
            .follower(person("girl-medium", red, 240), {-110, 95}, giggle)
            .follower(person("boy-dark", yellow, 240), {110, 95}, giggle)
            .follower(figure("dog", 160).mirrored(), {-330, 135}, woof)
            .follower(figure("cat", 160), {330, 135}, meow),
    };
}

Scenes bingo() {
    const Song song = Song::load("bingo");
    // Draws the row of five for one verse. The first place is a parameter because the letter B
    // gives way to clapping hands in the last verse; the four other letters stay the same.
    const auto spelling = [&](const Shape& first, std::string_view firstWord) {
        Scene scene = Scene(Meadow).stand(figure("dog", 240), 0, woof);
        scene.tagged(cued(first, "Sfx/Pop", ticksOf(song, firstWord)), "_ONLYR_INNER", {-360, -120});
        // The first part is drawn on the tile, and the second is the word looked up in the song to
        // find the ticks for it. The two must be kept in step with the lyrics.
        constexpr std::pair<const char*, const char*> letters[] = {
            {"I", "eye"}, {"N", "en"}, {"G", "gee"}, {"O", "oh"}};
        // The counter starts at 1 because the first place is already taken. It gives the colour,
        // and then the x: 180 * 1 - 360 = -180 for I, and so on to 360 for O. It must go up after
        // the tile is made, or the colours would shift.
        for (int i = 1; const auto& [letter, word] : letters) {
            const Movie tile = cued(prop::letterTile(letter, brightColor(i), 145), "Sfx/Pop", ticksOf(song, word));
            scene.tagged(tile, "_ONLYR_INNER", {180.0 * i++ - 360, -120});
        }
        return scene;
    };
    const Scene yard = Scene(Farm)
                           .stand(prop::grownUp("woman-farmer-medium", 370), -220, hello)
                           .stand(figure("dog", 270), 110, woof)
                           .stand(figure("bone", 120), 360, "eating/Munch", Twirl);
    return {yard, spelling(prop::letterTile("B", red, 145), "bee"), yard,
            spelling(figure("clapping-hands", 145), "clap")};
}

Scenes farm() {
    const Song song = Song::load("farm");
    // x is the animal's place in the yard, and 0 has a second meaning: it marks the animal that
    // gets the meadow and the larger size. Another entry with x 0 would get both as well.
    struct Animal {
        const char *figure, *word, *sound;
        double x;
    };
    constexpr Animal animals[] = {
        {"cow", "moo", "animals/Cow", 0}, {"duck", "quack", quack, 195}, {"pig", "oink", "animals/Pig", 375}};
    Scene yard = Scene(Farm).stand(prop::grownUp("man-farmer", 360), -300, hello);
    // The tractor goes onto a copy, since stand() changes the scene it is called on and yard is
    // used again below.
    Scenes scenes{Scene(yard).stand(figure("tractor", 330), 170, "vehicle/Engine", Shake)};
    for (const Animal& animal : animals) {
        // This refers to an element of the vector, so it must not be used after the push_back at
        // the end of the round, which may move the elements.
        Scene& field = scenes.emplace_back(animal.x == 0 ? Meadow : Farm);
        // The large animal in the middle has a smaller one on either side, and the left one is
        // mirrored. They share the same ticks, so they are cued together.
        for (const auto& [x, size] : {std::pair{-350.0, 170.0}, {0, 310}, {350, 170}}) {
            const Shape shape = x < 0 ? figure(animal.figure, size).mirrored() : figure(animal.figure, size);
            field.tagged(cued(shape, animal.sound, ticksOf(song, animal.word)), "_ONLYR_INNER",
                         onGround(shape, x, 210));
        }
        // stand() adds to yard itself, so the animals gather: the cow alone at -10, then the duck
        // at 185 too, then the pig at 365. The order of the table is thus the order in which the
        // yard fills.
        scenes.push_back(yard.stand(figure(animal.figure, animal.x == 0 ? 230 : 150), animal.x - 10, animal.sound));
    }
    return scenes;
}

Scenes boat() {
    const Shape boat = prop::rowingBoat("girl-medium", 380), duck = figure("duck", 150);
    // The boat starts at x `from` and moves by `way`. The first scene crosses from -260 to 240,
    // while the others stop at -190 and -170 and leave the right side to the animals.
    const auto rowing = [&](Scenery scenery, double from, double way) {
        return Scene(scenery).tagged(traveller(boat, splash, {way, 0}, 330), "_INNER", {from, 70});
    };
    Scene stream = rowing(River, -260, 500);
    return {
        withBird(stream),
        rowing(River, -280, 90)
            .leader(duck, {140, 140}, quack)
            .follower(duck, {330, 120}, quack)
            .tagged(crossing(figure("honeybee", 110).mirrored(), boing, "_RUNP", 70), "_INNER", {sceneBox.x, -170}),
        rowing(Sea, -280, 110)
            .actor(figure("tropical-fish", 140), {150, 160}, "water/Bubbles")
            .actor(figure("fish", 140), {360, 170}, "water/Bubbles")
            .actor(figure("dolphin", 190), {280, -10}, splash, Twirl),
    };
}

Scenes muffin() {
    // The baker is reused in two scenes, and the muffin also goes on the tray and on the shop.
    const Shape baker = prop::grownUp("man-cook-medium", 370), muffin = figure("cupcake", 130);
    const Movie tray = trayOf({muffin, muffin, muffin}, "eating/Munch");
    // The house is centred before the muffin is added, so that (0, -100) counts from the middle of
    // the house. The muffin is drawn there at 130 * 0.7 = 91 units.
    return {
        Scene(Town)
            .stand(person("girl-light", green, 280), -350, hello)
            .stand(person("boy-medium-dark", red, 280), -140, giggle)
            .stand(house(380, 0xFFE2B8, purple).centred().add(muffin, {0, -100}, 0.7), 230, "house/DingDong", Wiggle),
        Scene(Room).stand(baker, -290, hello).tagged(tray, "_INNER", {150, 180}),
        Scene(Town)
            .stand(baker, -310, hello)
            .tagged(tray, "_INNER", {150, 200})
            .actor(figure("bell", 130), {150, -130}, "house/DingDong", Wiggle),
    };
}

Scenes littleDog() {
    const Shape boy = person("boy-medium", blue, 290), puzzled = figure("red-question-mark", 120);
    // One search: the boy on the left with a question mark above him, a hideout that leads, and
    // the animal found there, which follows with its own sound. The hideout must stay the leader,
    // as the animal's clip is labelled with its name.
    const auto searching = [&](Scenery scenery, const Shape& hideout, const char* someone, const char* sound) {
        return Scene(scenery)
            .stand(boy, -300, hello)
            .tagged(Movie::of(bobbing(puzzled)), "_DISABLE", {-300, -150})
            .leader(hideout, onGround(hideout, 50), "Sfx/Whoosh")
            .follower(figure(someone, 170), {340, 135}, sound);
    };
    // Three searches come before the scene with the dog, where the dog leads and the boy and the
    // heart follow.
    return {
        searching(Room, figure("couch-and-lamp", 320), "cat", meow),
        searching(Forest, prop::berryBush(360), "owl", "birds/Owl"),
        searching(Farm, figure("tractor", 300), "pig", "animals/Pig"),
        Scene(Meadow)
            .leader(figure("dog", 290), {120, 85}, woof)
            .follower(boy, onGround(boy, -220), giggle)
            .follower(figure("red-heart", 130), {-40, -140}, sparkle, Pop),
    };
}

} // namespace wt::content::scenesOf
