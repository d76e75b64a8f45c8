/*
 * Builds the whole art of a ride from the description in a World and registers the two rides as
 * games. The sounds are declared once and their names attached to both. The art itself is put
 * together later, when a game's function is called: it asks the World for its panels, adds the
 * marks of the way to them and stacks sky, hills, panels, title screen and vehicle in drawing
 * order. The panels start from wayside, which gives them their common size and plants.
 */
#include "content/recipes/games/rides/RideTemplate.h"

namespace wt::content::rides {
namespace {

using namespace palette;

constexpr Rect panelBox{0, 0, 1920, 800};
constexpr double roadTop = 700;

/// The ground and the road are the same all along, so they stand still with the sky and the panels show no seams.
Shape skyAndGround(const World& world) {
    // Wider than a panel, which is 1920.
    constexpr double width = 2000;
    Shape shape;
    shape.gradient(Path::rectangle({0, 0, width, 500}), 0x74CDFA, 0xE9FAFF).add(sun(46), {1690, 120});
    shape.add(cloud(190), {330, 130}).add(cloud(130), {520, 240}).add(cloud(170), {1450, 180});
    // Starts 2 units above the horizon and still ends at 800: with a horizon of 500 it runs from
    // 498 over 302 units.
    shape.box({0, world.horizon - 2, width, 802 - world.horizon}, grass);
    if (world.onRails) return shape.box({0, 745, width, 55}, sand).box({0, 760, width, 10}, darker(grey, 0.4));
    return shape.box({0, roadTop, width, 100}, 0xE6E1EE).box({0, roadTop + 10, width, 90}, 0xADA7C2);
}

/// Neighbours overlap a little, so both ends are left empty.
Movie layer(const World& world, int index) {
    const double foot = world.layerHeight;
    Shape hills;
    // The control point is 290 above the foot, but the curve rises only half as far, 145. The two
    // hills span 20 to 1580 of the 1600 units.
    hills.fill(fmt::format("M20 {0}Q380 {1} 860 {0}Z", foot, foot - 290), 0xBDEBA0);
    hills.fill(fmt::format("M640 {0}Q1150 {1} 1580 {0}Z", foot, foot - 200), 0xA3E17F);
    // Each layer starts two entries further along the skyline and wraps around at its end, so the
    // skyline must not be empty. Odd places are pushed 50 to the right, which gives 190, 480, 670,
    // 960, 1150 and 1440.
    for (int k = 0; k < 6; ++k)
        hills.add(world.skyline[(index * 2 + k) % world.skyline.size()], {190.0 + 240 * k + k % 2 * 50, foot - 1});
    // The crop removes what sticks out, and the extent fixes the size of the layer whatever the
    // art in it measures.
    return Movie::of(hills.cropped(Path::rectangle({0, 0, 1600, foot}))).extent({0, 0, 1600, foot});
}

Shape wayMarks(const World& world) {
    Shape marks;
    // Both steps divide the panel's width of 1920, so the spacing carries on unbroken where one
    // panel follows another edge to edge. The last sleeper starts at 1860 and ends at 1904.
    for (double x = 0; x < panelBox.width - 60; x += world.onRails ? 80 : 240)
        world.onRails ? marks.box({x + 20, 770, 44, 14}, brown, 5) : marks.box({x + 70, 772, 110, 10}, white, 5);
    return marks;
}

// The three frames differ only in how the driver moves: bobbing, swaying or bouncing. The vehicle
// and tyres stay through all of them. The vehicle goes in after the driver and so covers the part
// of the driver that sits inside.
Movie player(const World& world) {
    const Point ground{0, world.playerHeight};
    Shape tyre;
    tyre.circle({}, 37, ink).circle({}, 25, white).circle({}, 9, orange);
    // Without these two studs off the centre, a turning tyre would look as if it stood still.
    tyre.circle({16, 0}, 4, red).circle({-16, 0}, 4, red);

    Movie player(3);
    player.extent({0, 0, 310, world.playerHeight});
    player.add(bobbing(world.driver, 8, 70)).at(ground + world.seat).only(1);
    player.add(swaying(world.driver)).at(ground + world.seat).only(2);
    player.add(looping(world.driver, Gesture::Bounce, 20, 130)).at(ground + world.seat).only(3);
    player.add(world.vehicle).at(ground);
    // The tyres are clips with names of their own, apart from the vehicle. With a radius of 37 and
    // the hub 38 up, they end 1 unit above the ground line. The title picture in rideGames repeats
    // these places, so change both together.
    player.add(Movie::of(tyre), "tyre1").at(ground + Point{72, -38});
    player.add(Movie::of(tyre), "tyre2").at(ground + Point{232, -38});
    return player.stopAt(1);
}

Movie homeScreen(const World& world) {
    Movie home;
    home.add(backdrop(world.scenery, {0, 0, 1400, 1050}));
    home.add(rainbowLettering(world.title, 124)).at({720, 320});
    home.add(bobbing(world.emblem.fitted(Rect::around({}, 440, 300)))).at({1090, 620});
    home.add(looping(roundButton(Sign::Play, green).scaled(2), Gesture::Pop, 48)).at({700, 600});
    return home;
}

Movie rideArt(const World& world) {
    Movie root;
    root.add(Movie::of(skyAndGround(world)), "bgsky");
    // Lets input through, as the marks and the vehicle do, so that scenery does not catch presses.
    for (int n = 1; n <= 3; ++n) root.add(layer(world, n), numbered("para", n)).passesInput();
    auto panels = world.panels();
    // A plain stretch without a caption or a game, which gets its marks in the loop like the
    // others.
    panels.emplace_back("home", wayside({}));
    for (auto& [name, panel] : panels) {
        panel.add(wayMarks(world)).passesInput();
        root.add(panel, name);
    }
    root.add(homeScreen(world), "homeScreen");
    // Added after the panels, so the vehicle stands in front of them, while presses still reach
    // what it covers.
    root.add(player(world), "player").passesInput();
    root.add(Movie::of(roundButton(Sign::Skip, orange).cornered()), "btnMove");
    return root;
}

/// Gives the names of what it declares.
std::vector<std::string> declareSounds(Content& content) {
    // This first sound is only named here. No audio is declared for it in this function.
    std::vector<std::string> names = {"Sfx/SfxWindChime4"};
    // Records the name and declares the audio under it in one step, so the returned list cannot
    // miss a sound added this way.
    const auto add = [&](const std::string& name, const Audio& audio) {
        content.shared(names.emplace_back(name), audio);
    };
    const std::vector<std::string> words = {"Complete_the_Puzzle",
                                            "Join_the_dots",
                                            "Match_them_with_their_shadows",
                                            "Tapping_Time",
                                            "Feeding_Time",
                                            "Coloring_time",
                                            "Time_to_Clean",
                                            "Sort_by_color",
                                            "Match_the_pairs",
                                            "Match_the_shapes",
                                            "Tap_on_the_things_which_start_with_F",
                                            "Tap_on_the_things_which_start_with_P",
                                            "Cow",
                                            "Cat",
                                            "Camel",
                                            "Jam",
                                            "Jelly",
                                            "Jug",
                                            "Juice",
                                            "Fish",
                                            "Frog",
                                            "Flower",
                                            "Pig",
                                            "Pear",
                                            "Penguin",
                                            "Lemon",
                                            "Leaf",
                                            "Lollipop",
                                            "gorilla",
                                            "fox",
                                            "rabbit",
                                            "deer",
                                            "kangaroo",
                                            "peacock",
                                            "dinosaur",
                                            "hyena",
                                            "panda",
                                            "rhino",
                                            "monkey",
                                            "bear",
                                            "alligator",
                                            "lion",
                                            "horse",
                                            "duck",
                                            "tiger",
                                            "parrot",
                                            "ostrich",
                                            "owl",
                                            "zebra",
                                            "donkey",
                                            "goat"};
    content.spoken("zz_Games", words);
    // The words are declared bare with their folder given separately, but the list needs the full
    // name, such as "zz_Games/Cow".
    for (const std::string& word : words) names.push_back("zz_Games/" + word);
    // The first letter makes the name, so a letter may appear only once: "ice cream" gives
    // "zz_Games/letter_i" and the text "I, for ice cream!". C, F, J, L and P are absent here and
    // have their words in the list above.
    for (const std::string word :
         {"apple", "balloon", "dog",   "egg",  "giraffe",  "house",  "ice cream", "kite",      "mouse", "nest", "owl",
          "quilt", "rocket",  "snail", "toys", "umbrella", "violin", "whale",     "xylophone", "yak",   "zoo"}) {
        // The voice reads a lone "A" as the article.
        const std::string letter = word.substr(0, 1);
        add("zz_Games/letter_" + letter,
            speech(fmt::format("{}, for {}!", letter == "a" ? "Ay" : upperCase(letter), word)));
    }
    add("boing/Boing3", effect::boing(3));
    add("y_activities/Crack1", noise({.hertz = {3200, 1400}, .seconds = 0.09}).with(effect::pop(1), 0.02, 0.6));
    add("y_activities/brush", effect::scrub(0));
    add("y_activities/5_Chew3 - eating", effect::munch(0));
    add("zz_Games/Train", noise({.hertz = {900, 450}, .seconds = 0.2, .attack = 0.1}).repeated(8, 0.2).quieter(0.45));
    add("zz_Games/abcBgSnd", backgroundTune("abcBgSnd"));
    add("zz_Games/Soft BG 1", backgroundTune("Soft BG 1", "kalimba", 88));
    return names;
}

} // namespace

Movie wayside(std::string_view caption) {
    Shape plants = tree(330, 0x56C271).moved({330, 560}).add(tree(250, 0x6CCB7A), {1730, 540});
    // The flowers, like the trees, stand near the two ends, which leaves the stretch from 580 to
    // 1540 free for a mini-game. Their feet alternate between 640 and 675.
    for (int k = 0; k < 5; ++k)
        plants.add(flower(60, brightColor(k * 2)),
                   {std::array{140.0, 470.0, 1590.0, 1690.0, 1810.0}[k], 640.0 + k % 2 * 35});
    Movie panel;
    panel.extent(panelBox).add(plants).passesInput();
    if (!caption.empty()) panel.add(rainbowLettering(caption, 74)).at({1090, 54}).passesInput();
    return panel;
}

} // namespace wt::content::rides

namespace wt::content {

void rideGames(Content& content) {
    using namespace rides;
    const auto sounds = declareSounds(content);
    for (const auto& [className, world] : {std::pair{"RerodazuRodi", &alphabetRide}, {"DudizUzad", &animalTrain}}) {
        // Captures the function, not a finished World, so the World is built only when the picture
        // is drawn.
        const auto card = [world](const Rect& box) {
            const World drawn = world();
            // Driver first, then vehicle, then wheels, in the same order as in the player clip but
            // with the ground at 0.
            Shape subject = drawn.driver.moved(drawn.seat).add(drawn.vehicle);
            for (const double x : {72, 232})
                subject.circle({x, -38}, 37, palette::ink).circle({x, -38}, 22, palette::white);
            return pictureCard(box, drawn.scenery, subject, drawn.title);
        };
        // The sounds are captured by value because the local list ends with this function.
        addGame(content, {className, [world, sounds] { return Art(rideArt(world()).needs(sounds)); }, card});
    }
}

} // namespace wt::content
