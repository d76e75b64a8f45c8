/*
 * Assembles a counting game from a scrolling landscape, a start panel, a walking fox and a run of
 * activity panels. One function for each kind of activity (jigsaw, sorting, counting, spelling,
 * collecting) starts a PanelArt, puts named pieces on its board and returns the finished movie.
 * The panels are gathered in one list, and the place in that list becomes the activity's number.
 * Names tie pieces together, such as a draggable piece and the target with the same number, so
 * they have to be kept in step.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/learning/PanelTemplate.h"

namespace wt::content::learning {
namespace {

using namespace palette;
using namespace pieces;

constexpr const char* title = "Number Land";

PanelArt numberPanel(int colorIndex) { return {0, {665, 395}, brightColor(colorIndex)}; }

Shape numeral(int number, double size) {
    return lettering(std::to_string(number), size, darker(brightColor(number), 0.12));
}
Shape numberCard(int number, double side, Color fill = white) {
    return panel(Rect::around({}, side, side), brightColor(number), fill).add(numeral(number, side * 0.62));
}

/// That many copies, in rows of at most `columns`, each within `pitch`.
Shape several(const Shape& thing, int count, int columns, double pitch) {
    // Both divisions round up, which spreads the things evenly instead of leaving a short last
    // row. Seven in at most 5 columns give 2 rows of up to 4, so 4 and 3, not 5 and 2. The count
    // must be at least 1, as zero would give no rows to divide by.
    const int rows = (count + columns - 1) / columns, perRow = (count + rows - 1) / rows;
    Shape all;
    for (int i = 0; i < count; ++i) {
        // The last row may be shorter and is centred by its own length: for seven, the first row
        // runs from -1.5 to 1.5 times the pitch, the second from -1 to 1.
        const int row = i / perRow, inThisRow = std::min(perRow, count - row * perRow);
        all.add(inSquare(thing, pitch * 0.88),
                Point{i % perRow - (inThisRow - 1) / 2.0, row - (rows - 1) / 2.0} * pitch);
    }
    return all;
}

Shape paperPlane() {
    return Shape()
        .fill("M-50 0L50-36L-12 16Z", sky)
        .fill("M-12 16L50-36L14 36Z", blue)
        .fill("M-12 16L-12 40L2 26Z", darker(blue, 0.3));
}
Shape hotAirBalloon() {
    return Shape()
        .stroke("M-16 12L-9 38M16 12L9 38", brown, 3)
        .circle({0, -14}, 36, red)
        .oval({-18, -50, 36, 72}, yellow)
        .box({-12, 34, 24, 16}, brown, 4);
}
Shape arrow() { return Shape().blob(outline("M-45-14H5V-38L48 0L5 38V14H-45Z"), teal, 4); }

Movie numberPuzzle(int number) {
    PanelArt art = numberPanel(number);
    const Shape subject = Shape()
                              .add(numeral(number, 260).rimmed(white, 8))
                              .add(several(smilingStar(100).rimmed(white, 5), number, 5, 52), {0, 165});
    // Put before the jigsaw so that it lies beneath the pieces. It is 48 units larger each way
    // than the 300 by 330 picture, leaving a border of 24.
    art.put(Movie::of(Shape().box(Rect::around({}, 348, 378), lighter(brightColor(number), 0.5), 46)), {},
            "incompletePiece");
    art.addJigsaw(number % 2 ? Scenery::Meadow : Scenery::Beach, subject, number == 10 ? 5 : 4);
    return art.finished();
}

/// Each plate of things goes to the card with its number.
Movie sorting(const Shape& thing, const std::array<int, 3>& counts) {
    PanelArt art = numberPanel(counts[0]);
    for (int k = 0; k < 3; ++k) {
        // More than four things go three to a row at a smaller pitch. The widest rows, 3 × 64 =
        // 192 and 2 × 90 = 180, both fit the 216 plate.
        const Shape things = several(thing, counts[k], counts[k] > 4 ? 3 : 2, counts[k] > 4 ? 64 : 90);
        // The target's second frame, tinted green with a tick, for when its plate has arrived.
        const Shape taken =
            numberCard(counts[k], 210, lighter(green, 0.75)).add(roundButton(Sign::Tick, green), {70, 70}, 0.6);
        art.putCornered({numberCard(counts[k], 210), taken}, {(k - 1) * 240.0, -140}, numbered("o", k + 1, "Target"));
        // Plates are shifted one place round, so none starts under its own card: the first goes to
        // the middle, the second to the right, the third to the left. The shared number k + 1 is
        // what pairs plate and card.
        art.putCornered({Shape().box(Rect::around({}, 216, 216), lighter(sky, 0.6), 40).add(things)},
                        {((k + 1) % 3 - 1) * 240.0, 140}, numbered("o", k + 1));
    }
    art.put(rejoicing(doneStar(220)), {0, 140}, "finalAnimation");
    return art.finished();
}

Movie counting(const Shape& thing, int count) {
    PanelArt art = numberPanel(count);
    // The pitch shrinks as the row grows, to stay within the 760 board: 3 × 220 = 660, 4 × 175 =
    // 700, 5 × 140 = 700.
    art.put(breathing(several(thing, count, 5, count <= 3 ? 220 : count == 4 ? 175 : 140)), {0, -105});
    // Picks three consecutive answers that include the count and stay within 1 to 10. A count of 5
    // gives 3, 4, 5; 2 would start at 0 and is raised to 1; 10 would start at 9 and is lowered to
    // 8.
    const int lowest = std::clamp(count - count % 3, 1, 8);
    // Wrong answers have their own counter, so they are numbered 1 and 2 wherever the right one
    // falls. Only the right card has a second frame.
    for (int number = lowest, wrongs = 0; number < lowest + 3; ++number) {
        const Point place{(number - lowest - 1) * 220.0, 175};
        if (number == count)
            art.putCornered({numberCard(number, 160), numberCard(number, 160, lighter(green, 0.7))}, place,
                            "right_btn");
        else
            art.putCornered({numberCard(number, 160)}, place, numbered("wrong_btn", ++wrongs));
    }
    art.put(confetti(Rect::around({}, 740, 560)), {}, "finalAnimation").passesInput();
    return art.finished();
}

/// `places` gives, for each piece from the first, its place in the word.
Movie spelling(int number, std::string_view word, const std::vector<int>& places) {
    const int count = int(word.size());
    // Centres the word on the board. Five letters lie from -284 to 284, and with tiles 124 wide
    // they take up 692.
    const auto slot = [count](int place, double y) { return Point{(place - (count - 1) / 2.0) * 142, y}; };
    const auto tile = [](char letter, Color fill, Color color) {
        return Shape().box(Rect::around({}, 124, 136), fill, 24).add(lettering(std::string(1, letter), 104, color));
    };
    PanelArt art = numberPanel(number);
    art.put(numeral(number, 170), {0, -185});
    // `places` must hold each position of the word exactly once. For THREE it is {4, 3, 2, 1, 0},
    // so piece 1 is the last E and its target is the fifth slot.
    for (int k = 0; k < count; ++k)
        art.putCornered({tile(word[places[k]], lighter(grey, 0.5), darker(grey, 0.15))}, slot(places[k], -15),
                        numbered("o", k + 1, "Target"));
    // A separate loop, so that the loose tiles lie above all the targets. Each starts two places
    // on, wrapping round, which in a word of three to five letters is never below its own slot.
    for (int k = 0; k < count; ++k) {
        const char letter = word[places[k]];
        // The letter's character code picks the colour, so equal letters, like the three in
        // SEVEN's E's and others, look alike wherever they stand.
        art.putCornered({tile(letter, darker(brightColor(letter), 0.1), white)}, slot((places[k] + 2) % count, 185),
                        numbered("o", k + 1));
    }
    return art.finished();
}

Movie collecting(const Shape& thing, int things, int colorIndex) {
    constexpr Point basketPlace{130, 165};
    PanelArt art = numberPanel(colorIndex);
    std::vector looks{bucket(brown)};
    // Frame 1 is the empty bucket and frame n + 1 holds n things. They are added before the
    // bucket, which hides their lower edges. The frames are aligned by the empty bucket's bounds,
    // so the bucket stays still as it fills.
    for (int inside = 1; inside <= 5; ++inside)
        looks.push_back(Shape().add(several(thing, inside, 5, 54), {0, -118}).add(bucket(brown)));
    art.putCornered(looks, basketPlace, "Target");
    art.put(Movie::of(panel(Rect::around({}, 190, 190), grey)), {-170, 165}, "btnBlank");
    // The number cards share the place of the blank one and are put after it, so a card that is
    // shown covers it.
    for (int number = 1; number <= 5; ++number)
        art.put(Movie::of(numberCard(number, 190)), {-170, 165}, numbered("btn", number));
    // Things are 124 wide but only 100 apart, so they alternate between two heights; neighbours at
    // the same height are 200 apart.
    for (int k = 0; k < things; ++k)
        art.putCornered({inSquare(thing, 124)}, {(k - (things - 1) / 2.0) * 100, k % 2 ? -70.0 : -205},
                        numbered("o", k + 1));
    return art.finished(basketPlace);
}

// The order of the list fixes the activity numbers: puzzles 1 to 10, sorting 11 to 16, counting 17
// to 26, spelling 27 to 36, collecting 37 to 45. Inserting a panel renumbers those after it.
std::vector<Movie> panels() {
    const auto f = [](const char* name) { return figure(name, 100); };
    std::vector<Movie> all;
    for (int number = 1; number <= 10; ++number) all.push_back(numberPuzzle(number));

    const std::pair<Shape, std::array<int, 3>> sortings[] = {
        {f("balloon"), {1, 2, 3}}, {f("birthday-cake"), {2, 3, 4}},
        {f("tulip"), {3, 4, 5}},   {Shape().stroke("M0 0Q0-40 24-50", green, 7).circle({0, 14}, 34, red), {1, 3, 5}},
        {f("banana"), {2, 4, 6}},  {arrow(), {4, 5, 6}}};
    for (const auto& [thing, counts] : sortings) all.push_back(sorting(thing, counts));

    const std::pair<Shape, int> countings[] = {
        {f("woman-fairy"), 2}, {f("woman-mage"), 1}, {f("carrot"), 5},     {paperPlane(), 4}, {f("feather"), 7},
        {f("unicorn"), 3},     {f("airplane"), 6},   {hotAirBalloon(), 8}, {f("rocket"), 9},  {f("honeybee"), 10}};
    for (const auto& [thing, count] : countings) all.push_back(counting(thing, count));

    const std::pair<const char*, std::vector<int>> words[] = {
        {"ONE", {0, 1, 2}},     {"TWO", {0, 1, 2}}, {"THREE", {4, 3, 2, 1, 0}}, {"FOUR", {0, 1, 2, 3}},
        {"FIVE", {0, 1, 2, 3}}, {"SIX", {0, 1, 2}}, {"SEVEN", {1, 3, 2, 0, 4}}, {"EIGHT", {0, 1, 2, 3, 4}},
        {"NINE", {0, 2, 1, 3}}, {"TEN", {0, 1, 2}}};
    // The number comes from the position in the list, so the words must stay in counting order
    // from ONE.
    for (int number = 1; const auto& [word, places] : words) all.push_back(spelling(number++, word, places));

    const std::pair<const char*, int> collectings[] = {{"bird", 7},         {"umbrella", 6},   {"lady-beetle", 7},
                                                       {"wrapped-gift", 6}, {"maple-leaf", 6}, {"butterfly", 7},
                                                       {"kite", 7},         {"balloon", 7},    {"airplane", 7}};
    // The size is read before the new panel is added, so the colour index runs on from 36 to 44.
    for (const auto& [thing, count] : collectings) all.push_back(collecting(f(thing), count, int(all.size())));
    return all;
}

/// 640 units high. The ground's tiles carry only what grows on it, so that the gap between them does not show.
Movie landscape() {
    Movie bg;
    bg.add(Shape()
               .gradient(Path::rectangle({0, 0, 1600, 640}), 0xB9A6F5, 0xFFEAF4)
               .fill(rolling({0, 0, 1600, 640}, 440, 20, 2), 0xBDEBA0)
               .box({0, 520, 1600, 120}, grass));
    // Sky and ground are three tiles each, 800 wide and laid side by side, named apart so that
    // they can be moved separately. The nine clouds carry 1 to 9.
    for (int k = 0; k < 3; ++k) {
        Movie clouds, ground;
        clouds.extent({0, 0, 800, 300});
        ground.extent({0, 500, 800, 140});
        for (int i = 0; i < 3; ++i) {
            clouds.add(cloud(150).add(numeral(3 * k + i + 1, 50), {0, -8})).at({130.0 + 270 * i, i % 2 ? 170.0 : 60});
            ground.add(flower(60, brightColor(3 * k + i))).at({110.0 + 280 * i, i % 2 ? 600.0 : 628});
        }
        bg.add(clouds, numbered("sky", k + 1)).at({800.0 * k, 0});
        bg.add(ground, numbered("ground", k + 1)).at({800.0 * k, 0});
    }
    return bg;
}

Shape fox() { return standingWalker(figure("fox", 100), orange, blue); }

Art numberLand() {
    Movie root;
    root.add(landscape(), "bg");
    root.add(startPanel(0, rainbowLettering("1 2 3", 180).moved({0, -90})), "homepg");
    for (int number = 1; const Movie& art : panels()) root.add(art, numbered("activity", number++));
    root.add(walker(figure("fox", 100), orange, blue, {0, 0, 220, 400}), "character").passesInput();
    root.add(Movie::of(roundButton(Sign::Skip, green).cornered()), "btnMove");
    // Added last, so the title picture lies over the landscape, the panels and the fox.
    root.add(titlePicture({0, 0, 1400, 1060}, Scenery::Meadow, title, fox().scaled(0.85), rainbowLettering("123", 100)),
             "homeScreen");
    return root;
}

} // namespace

void numberGame(Content& content) {
    addGame(content,
            {"ZuzorirOzerevu", numberLand, [](const Rect& box) {
                 return pictureCard(box, Scenery::Meadow, fox().add(rainbowLettering("123", 200), {290, 40}), title);
             }});
    content.shared("zz_Games/bg magic", backgroundTune("bg magic", "celesta"));
}

} // namespace wt::content::learning
