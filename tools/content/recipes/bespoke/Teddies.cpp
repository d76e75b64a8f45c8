// The counting rhyme. The instance names are the player's; whatever they say, all who are counted are teddy bears.

#include "content/art/Characters.h"
#include "content/recipes/bespoke/Puppets.h"
#include "content/recipes/rhymes/Props.h"

namespace wt::content::puppets {
namespace {

using enum Gesture;
using namespace palette;

constexpr const char *drum = "instruments/ToyDrum", *toot = "vehicle/ToyTrain";
// Indexed by the number itself, so the empty entry fills place 0.
constexpr std::array numberNames = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
constexpr Rect centredBox{-700, -470, 1400, 940};
// Converts the player's ticks, in which the song's moments are given, into frames of a clip.
constexpr int framesATick = 12;

// Five colours in rotation, so 6 is red again like 1, and 10 is orange like 5. Numbers must start
// from 1, as 0 would give a negative index.
Color colorOf(int number) { return std::array{red, blue, green, purple, orange}[(number - 1) % 5]; }

// Two digits are set smaller, so that 10 still fits inside the coloured disc.
Shape badge(int number, double size) {
    return Shape()
        .circle({}, size / 2, white)
        .circle({}, size * 0.44, colorOf(number))
        .add(lettering(std::to_string(number), size * (number < 10 ? 0.74 : 0.56), white));
}

enum class Numeral { Fades, Stays };

/// Nothing on frame 1; played, the number pops up.
Movie numeral(int number, Numeral kind = Numeral::Fades, double size = 135) {
    constexpr int frames = 56;
    Movie clip(frames);
    // The sign exists from frame 2 on, which keeps frame 1 empty. It passes input so that a tap on
    // the number reaches the figure behind it.
    const Placed sign = popIn(clip.add(badge(number, size)).span(2, frames).passesInput(), 2, 9);
    // The fade fills the last 8 frames, 48 to 56. A numeral that stays is simply left standing on
    // the last frame.
    if (kind == Numeral::Fades) fadeOut(sign, frames - 8, frames);
    return clip;
}

// Works on its own copy of the clip, so callers must take the result back, as in `clip =
// withNumeral(clip, ...)`. The numeral becomes a child of the clip and moves with it, under the
// name of its number.
Movie withNumeral(Movie clip, int number, Point at, Numeral kind = Numeral::Fades, double size = 135) {
    clip.add(numeral(number, kind, size), numberNames[number]).at(at);
    return clip;
}

/// Three places side by side, taken in turn; the tenth has the middle to itself.
double placeOf(int number) { return number == 10 ? 0 : 300.0 * ((number - 1) % 3 - 1); }

Movie firstThreeNumerals(double y) {
    Movie numbers;
    for (int n = 1; n <= 3; ++n) numbers = withNumeral(numbers, n, {placeOf(n), y});
    return numbers;
}

/// The tenth comes with the nine who were counted before it.
Shape allTen(const Shape& tenth) {
    // Nine places for the numbers 1 to 9, in two zigzag groups that leave the middle free. The
    // tenth is added last, so it stands in front of them.
    constexpr Point places[] = {{-385, 55}, {-330, -45}, {-275, 55}, {-220, -45}, {-165, 55},
                                {175, 55},  {230, -45},  {285, 55},  {340, -45}};
    Shape company;
    for (int n = 1; const Point at : places) company.add(teddy(n++, 105), at);
    return company.add(tenth);
}

// The focus is the origin here, so positions given to `put` are clip coordinates as they stand.
// Figures appear on frame 2; frame 1 has just the backdrop.
Set centredSet() { return Set(centredBox, {}, 2); }

Shape planet(Color color) {
    return Shape()
        .circle({}, 58, color)
        .circle({-26, -32}, 10, lighter(color, 0.4))
        .circle({34, -22}, 7, lighter(color, 0.4))
        .add(smilingFace(66), {0, 10});
}

Shape spaceTeddy(int number) {
    constexpr double size = 220;
    // The helmet goes in before the teddy and so lies behind its head, like a halo of glass.
    const Path helmet = circlePath({0, -size * 0.24}, size * 0.35);
    return Shape().fill(helmet, {0xCFEFFF, 0.45}).stroke(helmet, {0xFFFFFF, 0.9}, 6).add(teddy(number, size));
}

/// Holds `inner`, and from frame `from` to `to` takes it for a float.
Movie floating(const Movie& inner, std::string_view name, int from, int to, int frames) {
    Movie clip(frames);
    // Integer thirds: from 35 to 149 the keys fall on 35, 73, 111 and 149. With 1 to 30 the third
    // is 9, and the last leg, from 19 to 30, takes up the remainder.
    const int third = (to - from) / 3;
    // The name goes to the inner clip, which can so be played apart from the float around it. The
    // first and last keys are the resting pose, so the figure ends where it began.
    clip.add(inner, name)
        .key(from, {})
        .key(from + third, {.x = -25, .y = -70, .rotation = -6})
        .key(from + 2 * third, {.x = 25, .y = -35, .rotation = 6})
        .key(to, {});
    return clip;
}

Set space() {
    constexpr double y = 95, numeralY = -115;
    // Unlike the centred sets, this one has its origin at the top left corner and a single frame,
    // so its figures are there from frame 1. Positions below are still given from the middle, and
    // `put` adds 700 and 470.
    Set set({0, 0, 1400, 940}, {700, 470});
    Shape scenery = backdrop(Scenery::Space, set.area());
    scenery.fill(rolling(set.area(), 238, 10, 2), 0xB3A6E8);
    // Craters in two staggered rows, at 350 and 405.
    for (int i = 0; i < 7; ++i) scenery.oval(Rect::around({200.0 * i - 600, 350.0 + i % 2 * 55}, 110, 28), 0x9C8DDB);
    set.paint(scenery);

    set.put(puppet(planet(green), boing, {Twirl}), "planetGreen", {-330, -235});
    set.put(puppet(planet(pink), giggle, {Pop}), "planetRed", {-110, -240});
    set.put(puppet(planet(sky), sparkle, {Wiggle}), "planetBlue", {170, -238});
    set.put(puppet(planet(0xD9A066), silent), "planetBrown", {520, 140});
    set.put(puppet(figure("globe-showing-europe-africa", 150), whoosh, {Twirl}), "earth", {-520, 90});
    // Wrapped once more, so that the gesture and sound belong to the child "circle" and not to
    // "planet" itself.
    set.put(Movie::of(puppet(figure("ringed-planet", 150), sparkle, {Wiggle}), "circle"), "planet", {520, -50});

    const auto bear = [](int n, const char* sound, Antic antic = {}) { return puppet(spaceTeddy(n), sound, antic); };
    Movie third = floating(bear(3, giggle, {Wiggle, 60}), "man3_1", 1, 30, 30);
    // The numeral sits inside the bear's clip, so its height is taken from the bear: -115 - 95 =
    // -210 brings it level with the numerals that are put on the set directly. It also floats
    // along with the bear.
    Movie ninth = floating(withNumeral(bear(9, silent, {Pop}), 9, {0, numeralY - y}), "man9_1", 35, 149, 152);
    Movie tenth =
        floating(withNumeral(puppet(allTen(spaceTeddy(10)), silent), 10, {0, numeralY - y}), "man10_1", 1, 157, 160);
    // In counting order, as the loop below takes bear n from index n - 1. Where a bear floats, a
    // sound given here belongs to the outer clip, and that of `bear` to the inner one; the ninth's
    // whoosh waits for frame 37 because its float starts on 35.
    const Movie bears[] = {
        bear(1, giggle),
        bear(2, boing),
        soundOn(third, 3, whoosh),
        bear(4, silent, {Twirl}),
        bear(5, whoosh, {Twirl}),
        bear(6, giggle),
        floating(bear(7, boing), "man7_1", 1, 140, 143),
        floating(bear(8, giggle, {Twirl}), "man8_1", 1, 134, 137),
        soundOn(ninth, 37, whoosh),
        soundOn(tenth, 3, sparkle),
    };
    for (int n = 1; n <= 10; ++n) set.put(bears[n - 1], numbered("man", n), {placeOf(n), y});
    set.put(firstThreeNumerals(numeralY), "numbers");
    // The first three numerals share the clip "numbers", and the ninth and tenth are inside their
    // bears, which leaves 4 to 8 to be put one by one.
    for (int n = 4; n <= 8; ++n) set.put(numeral(n), numberNames[n], {placeOf(n), numeralY});
    return set;
}

/// Faces left, with a teddy in each wagon.
Movie train(Color color, const std::vector<int>& riders, std::string_view name) {
    constexpr double wagon = 185;
    Shape shape = figure("locomotive", 170).moved({0, 5});
    double x = 0;
    for (const int rider : riders) {
        x += wagon;
        // Coupling first, then the rider, then the wagon's side: the side has to come last to hide
        // the teddy's lower half and the end of the coupling.
        shape.stroke(Path::polyline({{x - wagon + 70, 55}, {x, 55}}), ink, 8).add(teddy(rider, 175), {x, -48});
        shape.box({x - 80, 15, 160, 58}, color, 14);
        for (const double wheel : {x - 45, x + 45}) shape.circle({wheel, 72}, 19, ink).circle({wheel, 72}, 8, cream);
    }
    // After the loop x is the centre of the last wagon, so moving by half of it centres the train.
    // With two riders x is 370: the locomotive goes to -185 and the wagons to 0 and 185.
    Movie cars = puppet(shape.moved({-x / 2, 0}), toot);
    // Repeats the wagons' spacing and the shift by -x / 2; a change to either above must be made
    // here too, or the numbers leave their riders.
    for (int i = 1; const int rider : riders) cars = withNumeral(cars, rider, {wagon * i++ - x / 2, -205});
    constexpr int frames = 140;
    Movie track(frames);
    // The named child rolls 110 to the left at an even pace, while the place given by `put` stays
    // with the track around it.
    track.add(cars, name).key(1, {}, Blend::Linear).key(frames, {.x = -110});
    return track;
}

// The rider is drawn last, over horse and pole. An empty shape leaves the horse without a rider,
// as for the small carousel in the background of the fair.
Shape carousel(const Shape& rider) {
    Shape shape;
    shape.stroke("M-125-110V110M125-110V110", yellow, 10).box({-150, 105, 300, 26}, purple, 12);
    shape.blob(outline("M-145-110L0-175L145-110Z"), red, 8).fill("M-50-104L0-178L50-104Z", cream);
    return shape.add(figure("carousel-horse", 190), {0, 15}).add(rider, {22, -28});
}

Set fair() {
    Set set = centredSet();
    set.paint(Country{.horizon = 10});
    set.paint(Shape().add(figure("ferris-wheel", 230), {-500, -50}).add(figure("circus-tent", 150), {480, -10}));
    const Shape rainbow = prop::rainbowArch(330).add(smilingSun(), {0, 40}, 0.7);
    // The number 4 is a plain badge that starts hidden, not a numeral clip that pops up when
    // played. It is added outside the breathing picture and so keeps its size.
    Movie onRainbow = Movie::of(alive(Shape(rainbow).add(teddy(4, 175), {0, 40})));
    onRainbow.add(Movie::of(badge(4, 135)), "four").at({-215, -20}).hidden();
    // Two rainbows share one place: this one without a teddy, and over it the one that carries
    // number 4.
    set.put(alive(rainbow), "sun_rainbow2", {300, -205});
    set.put(Movie::of(onRainbow, "sr1"), "sun_rainbow", {300, -205});
    set.put(puppet(smilingCloud(), silent, {Shake}), "cloudiee", {-210, -240});
    set.put(puppet(carousel({}).scaled(0.55), silent, {Wiggle}), "merry_go_round2", {-310, -20});

    set.put(puppet(carousel(teddy(10, 150)), sparkle, {Wiggle}), "merry_go_round", {-330, 105});
    set.put(puppet(teddy(9, 210).add(figure("kite", 130), {-125, -70}), whoosh), "bow_n_arrow", {60, 135});
    set.put(puppet(teddy(8, 210).add(figure("drum", 120), {115, 48}), drum), "boy_with_hammer", {330, 135});
    // These three numerals stand on the set itself, each at the x of its figure above, so moving a
    // figure means moving its number too.
    set.put(numeral(10), "ten", {-330, -125});
    set.put(numeral(9), "nine", {60, -50});
    set.put(numeral(8), "eight", {330, -50});

    set.put(train(red, {7, 6}, "r1"), "red_car_train", {-190, 150});
    set.put(train(yellow, {5}, "yellow3"), "yellow_car_train", {390, 150});
    set.put(train(blue, {3, 2}, "b1"), "blue_car_train", {-30, 150});

    // The player starts the cyclist far down, at y = 375.
    constexpr Point saddle{0, -270};
    // The drawing is raised by 270 within its clip, which at the starting height of 375 shows the
    // cyclist at 105. The numeral is raised by the same saddle and so stays above the teddy's
    // head.
    const Shape cyclist = figure("bicycle", 230).mirrored().moved({0, 30}).add(teddy(1, 170), {-25, -65});
    Movie boy = puppet(cyclist, "vehicle/Horn", {.at = saddle});
    boy.add(numeral(1), "one1").at(saddle + Point{-25, -225});
    set.put(boy, "boy_on_Bycycle", {-346, 375});
    // Lies to the right of the box, which ends at x = 700. That is allowed because these figures
    // wait for frame 2.
    set.put(marker(), "dot1", {820, -340});
    return set;
}

Set farm() {
    constexpr double y = 130, numeralY = -70;
    Set set = centredSet();
    set.paint(Country{.horizon = -10, .variant = 1});
    Shape yard = house(210, 0xF0616D, darker(red, 0.45)).moved({-470, 70});
    yard.box({-700, 55, 1400, 9}, cream).box({-700, 81, 1400, 9}, cream);
    // Posts go over the rails, 62 apart from -690 to 674.
    for (double x = -690; x < 700; x += 62) yard.box({x, 38, 15, 72}, white, 7);
    set.paint(yard);
    set.put(puppet(smilingSun(), sparkle, {Twirl}), "sky", {470, -215});

    struct Friend {
        const char *name, *holds, *sound;
    };
    // The row gives the number that is counted, not the name: "boy9" is the sixth, "girl10" the
    // eighth and "boy7" the tenth. Reordering the rows renumbers the teddies.
    constexpr Friend friends[] = {
        {"boy1", "red-apple", giggle},  {"boy2", "carrot", "eating/Munch"}, {"boy3", "soccer-ball", boing},
        {"boy4", "baby-chick", tweet},  {"boy6", "sunflower", sparkle},     {"boy9", "ear-of-corn", giggle},
        {"boy8", "strawberry", giggle}, {"girl10", "butterfly", sparkle},   {"girl5", "rooster", "birds/Rooster"},
        {"boy7", "honey-pot", giggle},
    };
    for (int n = 1; const Friend& who : friends) {
        const Shape shape = teddy(n, 220).add(figure(who.holds, 90), {95, 65});
        const Movie clip =
            n == 10 ? puppet(allTen(shape), who.sound) : puppet(shape, who.sound, {n % 2 ? Bounce : Wiggle});
        // The sixth carries its own numeral, which stays; at -70 - 130 = -200 within the clip it
        // is level with the others. The first three are in "numbers", and the rest get a numeral
        // of their own on the set.
        set.put(n == 6 ? withNumeral(clip, n, {0, numeralY - y}, Numeral::Stays) : clip, who.name, {placeOf(n), y});
        if (n > 3 && n != 6) set.put(numeral(n), numberNames[n], {placeOf(n), numeralY});
        ++n;
    }
    set.put(puppet(figure("pig", 140), oink), "piggie", {525, 180});
    set.put(firstThreeNumerals(numeralY), "numbers");
    return set;
}

// One stage of a clip made by `staged`. The list must not be empty, and its stops must rise.
struct Extra {
    int stop; ///< the frame on which the clip waits once this has appeared
    Shape shape;
    Point at;
};

/// Each tap adds something, and the last one takes it all away again.
Movie staged(const Shape& base, const std::vector<Extra>& extras, int frames, const char* sound) {
    Movie clip(frames);
    // The base makes its gesture in the closing stretch, from the last stop to the end, while the
    // extras fade.
    gesture(clip.add(alive(base)), Pop, extras.back().stop, frames);
    int waitedOn = 1;
    for (const Extra& extra : extras) {
        const Placed placed = clip.add(extra.shape).at(extra.at);
        // Each extra pops in right after the stop before it, within 13 frames or by its own stop
        // if that is sooner, and stays until the shared fade. For a hut with stops 3, 5 and 7 of 9
        // frames, they appear on 2, 4 and 6, and all fade from 7 to 9.
        fadeOut(popIn(placed, waitedOn + 1, std::min(extra.stop, waitedOn + 14)), extras.back().stop, frames);
        soundOn(clip, waitedOn + 1, sound);
        waitedOn = extra.stop;
    }
    return soundOn(clip, waitedOn + 1, whoosh);
}

Set lake() {
    // The player moves each boat from a fixed start, seen or not, and shrinks it about its origin. So each is drawn
    // as far from its origin as brings it to `seenAt` on the tick `seen`, and measures enough to shrink slowly.
    constexpr double measure = 900;
    constexpr int firstTick = 201;
    // `step` is what the player takes off the position per frame, and `shrink` what it takes off
    // the measure of 900. `seen` is a tick and `seenAt` a point of the scene.
    struct Boat {
        const char* name;
        std::vector<int> crew;
        Point start, step;
        double shrink;
        int seen;
        Point seenAt;
        const char* sound;
    };
    const Boat boats[] = {
        {"boat1", {10}, {47, -48.5}, {3, 0.8}, 0.5, 207, {-220, 120}, silent},
        {"boat2", {9, 8}, {171.75, 108.45}, {3.5, 1.1}, 0.3, 207, {220, 175}, splash},
        {"boat3", {7, 6}, {-378.4, -204.8}, {3, 0.8}, 0.4, 218, {-170, 140}, splash},
        {"boat6", {5}, {1155.8, 294.65}, {3.5, 1}, 0.3, 218, {290, 180}, silent},
        {"boat5", {4, 3}, {1009, 144.25}, {3.5, 0.8}, 0.4, 228, {-170, 160}, splash},
        {"boat7", {2}, {837.15, 197.5}, {}, 0, 228, {370, 180}, silent},
        {"boat4", {1}, {2018, 342.9}, {4, 0.9}, 0.4, 235, {400, 220}, splash},
    };
    Set set = centredSet();
    set.paint(Country{.horizon = -225, .variant = 2});
    Shape lake;
    lake.fill(rolling(set.area(), -105, 8, 3), lighter(water, 0.3)).fill(rolling(set.area(), 60, -8, 4), water);
    // Multiplying by 3 modulo 7 sends neighbouring waves to rows far apart: 0, 3, 6, 2, 5, 1, 4.
    // So they look scattered, yet cover the water evenly.
    for (int i = 0; i < 16; ++i)
        lake.add(Shape().stroke("M-30 0q15 12 30 0q15 12 30 0", {0xFFFFFF, 0.45}, 5),
                 {90.0 * i - 680, i * 3 % 7 * 75.0 - 50});
    set.paint(lake);
    set.put(puppet(figure("monkey", 135), giggle), "monkey_anim", {-440, -200});
    set.put(puppet(figure("penguin", 135).add(figure("microphone", 70), {62, 0}), "vocals/Hello"), "bear_mike",
            {-150, -200});
    set.put(puppet(figure("rabbit", 135).add(figure("triangular-flag", 80), {85, -25}), boing), "rabbit_flags",
            {140, -200});
    set.put(staged(figure("swan", 135), {{15, figure("musical-notes", 75), {-100, -40}}}, 34, sparkle), "class1",
            {450, -190});

    for (const Boat& boat : boats) {
        const int frames = (boat.seen - firstTick) * framesATick;
        // Solves start - step * frames + offset * scale = seenAt for the offset. Boat1 has 6 * 12
        // = 72 frames and a scale of 1 - 0.5 * 72 / 900 = 0.96; in x, (-220 - 47 + 216) / 0.96 is
        // about -53.1, and 47 - 216 - 51 is -220 again. A shrink that used up the whole measure by
        // then would divide by zero.
        const Point offset =
            (boat.seenAt - boat.start + boat.step * frames) * (1 / (1 - boat.shrink * frames / measure));
        const double half = 55 + 85.0 * double(boat.crew.size());
        // Seats are 170 apart and centred on the boat: a crew of two sits at -85 and 85, a single
        // teddy at 0.
        const auto seat = [&](std::size_t i) { return 170.0 * double(i) - 85.0 * double(boat.crew.size() - 1); };
        Shape shape;
        for (std::size_t i = 0; i < boat.crew.size(); ++i) shape.add(teddy(boat.crew[i], 180), {seat(i), -78});
        // The hull is drawn after the crew, so that they sit in the boat and not on it. It narrows
        // by 60 on either side towards the bottom.
        shape.fill(fmt::format("M-{0} -8H{0}Q{1} 56 {2} 56H-{2}Q-{1} 56 -{0} -8Z", half, half - 12, half - 60),
                   std::array{orange, red, yellow}[boat.crew[0] % 3]);
        shape.box({-half - 5, -14, 2 * half + 10, 15}, cream, 7);
        const Movie afloat = bobbing(Movie::of(shape).touchArea(Path::ellipse(shape.bounds())), 44, 140);
        Movie clip = puppet(afloat, boat.sound, {.gesture = *boat.sound ? Wiggle : Bob, .at = offset});
        for (std::size_t i = 0; i < boat.crew.size(); ++i)
            clip = withNumeral(clip, boat.crew[i], offset + Point{seat(i), -228}, Numeral::Stays, 115);
        // The extent fixes the clip's size at 900 whatever is drawn in it, and the offset above
        // counts on that figure. It is centred on the boat as drawn, not on the origin.
        set.put(clip.extent(Rect::around(offset, measure, measure)).stopAt(clip.frames()), boat.name, boat.start);
    }
    return set;
}

Set parade() {
    constexpr double backRow = -95;
    Set set = centredSet();
    set.paint(Country{.horizon = -120, .variant = 3});
    set.paint(Shape().fill(rolling(set.area(), 130, 8, 2), sand).fill(rolling(set.area(), 256, -5, 2), grass));
    set.put(staged(smilingSun(), {{65, prop::rainbowArch(230), {-175, 10}}}, 90, sparkle), "sky", {450, -235});
    set.put(puppet(smilingCloud().scaled(0.85), silent, {Shake}), "cloud1", {-330, -245});
    set.put(puppet(smilingCloud().scaled(0.85), silent, {Pop}), "cloud2", {-20, -250});
    for (const auto& [name, x, roof] : {std::tuple{"hut1", -500.0, red}, {"hut2", 500.0, purple}})
        set.put(staged(house(150, lighter(roof, 0.7), roof).centred(),
                       {{3, smilingStar(44), {26, 25}},
                        {5, figure("triangular-flag", 56), {18, -95}},
                        {7, figure("balloon", 80), {-72, -20}}},
                       9, pop),
                name, {x, backRow + 20});
    const auto block = [](const char* letter, Color color, double size) {
        return prop::letterTile(letter, color, size);
    };
    // B pops in after frame 1 and C after frame 25; from 55 to 75 both fade while A makes its
    // gesture.
    set.put(staged(block("A", blue, 105), {{25, block("B", red, 66), {0, -84}}, {55, block("C", green, 60), {86, 22}}},
                   75, pop),
            "pillar", {-310, backRow + 35});
    set.put(puppet(figure("hedgehog", 130).add(figure("drum", 80), {-75, 15}), drum), "man1", {-60, backRow + 25});
    set.put(puppet(figure("rock", 115).add(smilingFace(60), {0, 10}), boing), "stones2", {125, backRow + 25});
    Shape cairn;
    cairn.oval({-62, 15, 124, 48}, 0xA9A2C0).oval({-48, -22, 96, 42}, grey).oval({-32, -54, 64, 36}, 0xE3DFEC);
    set.put(puppet(cairn, pop, {Wiggle}), "pilling_stones", {305, backRow + 20});

    // Walkers too start from fixed places, so each is drawn where it is in view while it is counted.
    constexpr int firstTick = 260;
    struct Walker {
        double start, step;
        int seen;
        double seenAt;
        const char *plays, *sound;
    };
    // Three walkers share a tick and spread over the screen from left to right, and the tenth has
    // tick 311 to itself.
    constexpr Walker walkers[] = {
        {555.85, 4, 285, -270, "drum", drum},
        {1065.9, 3, 285, 20, "balloon", silent},
        {1364.35, 3, 285, 290, "trumpet", "vehicle/Horn"},
        {1022.65, 3, 292, -270, "bell", sparkle},
        {1342.85, 3, 292, 0, "drum", drum},
        {3130.05, 3, 292, 270, "triangular-flag", silent},
        {1142.6, 3, 302, -270, "trumpet", "vehicle/Horn"},
        {1962.6, 3, 302, 0, "balloon", giggle},
        {1865.1, 3, 302, 270, "bell", sparkle},
        {1913.65, 3, 311, 200, "drum", drum},
    };
    for (int n = 1; const Walker& walker : walkers) {
        // The boats' sum without the shrinking. The first walker has gone 4 * 25 * 12 = 1200 by
        // then, so its offset is -270 - 555.85 + 1200 = 374.15.
        const Point offset{walker.seenAt - walker.start + walker.step * (walker.seen - firstTick) * framesATick, 0};
        const Shape shape = teddy(n, 190).add(figure(walker.plays, 85), {-92, 5});
        // The touch area is measured on the single teddy even for the tenth, so the nine small
        // ones beside it do not widen it.
        const Movie body = Movie::of(n == 10 ? allTen(shape) : shape).touchArea(Path::ellipse(shape.bounds()));
        const Movie marching = n == 10 ? bobbing(body, 12) : swaying(body, 24);
        set.put(withNumeral(puppet(marching, walker.sound, {.at = offset}), n, offset + Point{0, -150}, Numeral::Stays,
                            105),
                numbered("indian", n), {0, 150});
        ++n;
    }
    return set;
}

/// All ten stand with a balloon, and each floats away once it has been counted.
Set farewell() {
    // The ticks at which the player starts each walker, and at which its number is sung.
    constexpr std::pair<int, int> ticks[] = {{362, 374}, {353, 360}, {353, 358}, {353, 356}, {345, 352},
                                             {345, 350}, {345, 348}, {335, 343}, {335, 341}, {335, 339}};
    constexpr int lingers = 14, rises = 44;
    constexpr Point balloon{0, -150};
    Set set = centredSet();
    set.paint(Country{.horizon = -30, .sky = 0x9FB8F5, .haze = 0xFFE0C7, .variant = 4});
    set.put(puppet(smilingCloud(), silent, {Shake}), "cloud", {20, -250});
    set.put(puppet(figure("dove", 120).mirrored(), tweet), "bird1", {-340, -245});
    set.put(puppet(figure("dove", 120), tweet, {Wiggle}), "bird2", {400, -245});
    // Even numbers first: they stand in the back row at y = 45, and the odd ones at 175 have to
    // overlap them.
    for (const int n : {2, 4, 6, 8, 10, 1, 3, 5, 7, 9}) {
        Shape shape;
        shape.stroke(Path::polyline({balloon, {}}), white, 4).oval(Rect::around(balloon, 92, 104), colorOf(n));
        shape.oval(Rect::around(balloon + Point{-20, -24}, 16, 24), {0xFFFFFF, 0.5}).add(teddy(n, 145));
        // Frames from the walker's start until its number is sung, and a little longer. The first
        // gets 12 * 12 + 14 = 158, the fourth just 3 * 12 + 14 = 50.
        const int leaves = (ticks[n - 1].second - ticks[n - 1].first) * framesATick + lingers;
        Movie walker(leaves + rises);
        const Placed rising =
            walker.add(withNumeral(puppet(shape, n % 2 ? giggle : boing), n, balloon, Numeral::Stays, 115), "i1");
        // The last one comes to the middle to say goodbye.
        const Pose counted = n == 1 ? Pose{.x = 520, .y = -40, .scaleX = 1.4, .scaleY = 1.4} : Pose{};
        Pose gone = counted;
        gone.y -= 760;
        // The pose is reached by frame 60 and held until `leaves`, then the walker rises 760 in 44
        // frames. For 4 and 7, which leave on frame 50, the minimum keeps the first key from
        // falling after the second.
        rising.key(std::min(leaves, 60), counted).key(leaves, counted, Blend::In).key(leaves + rises, gone);
        set.put(walker, numbered("indian", n), {116.0 * n - 638, n % 2 ? 175.0 : 45.0});
    }
    return set;
}

} // namespace

Shape teddy(int number, double size) {
    return figure("teddy-bear", size).add(badge(number, size * 0.34), {0, size * 0.16});
}

Movie teddiesArt() {
    // The order sets the frame on which each scene is shown, from 1 for space to 6 for the
    // farewell.
    return sceneAFrame({{"tli_sc_1", space()},
                        {"sc_2", fair()},
                        {"sc_3", farm()},
                        {"sc_4", lake()},
                        {"sc_5", parade()},
                        {"sc_6", farewell()}})
        .needs({"vocals/HeyBoy4", "vocals/HeyLady1"});
}

} // namespace wt::content::puppets
