/*
 * Builds a street scene with numbered activity panels and registers it as a game with its card and
 * music. street() stacks the scene from the back: the street layers, the home panel, the
 * activities, the walking figure, the button and, on top, the title picture. Each activity starts
 * from streetPanel, gets its pictures through PanelArt and ends with finished(), which adds the
 * star burst. Clips that belong together share a number in their names, so they must be renumbered
 * together.
 */
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/learning/PanelTemplate.h"

namespace wt::content::learning {
namespace {

using namespace palette;
using namespace pieces;

constexpr const char* title = "Teddy's Street";
constexpr Color fur = 0xB57B55;

PanelArt streetPanel(Color rim, std::string_view caption) {
    PanelArt art(-PanelArt::width, {405, 415}, rim);
    const Shape words = lettering(caption, 46, ink);
    art.put(Movie::of(panel(Rect::around({}, words.bounds().width + 80, 84), rim).add(words)), {100, -330}, "insText")
        .passesInput();
    return art;
}

// Shares 720 units evenly between the things and centres the row on 0: with four, the step is 180
// and the middles fall at -270, -90, 90 and 270.
Point inRow(int index, int count, double y) { return {(index - (count - 1) / 2.0) * 720 / count, y}; }

Shape cone() {
    return Shape()
        .blob(outline("M-30 40L0-50L30 40Z"), orange, 5)
        .fill("M-17-14H17L24 8H-24Z", white)
        .box({-50, 36, 100, 14}, darker(orange, 0.2), 6);
}
Shape lamp() {
    return Shape()
        .box({-5, -10, 10, 52}, brown)
        .box({-28, 38, 56, 12}, brown, 6)
        .blob(outline("M-20-48H20L38-4H-38Z"), pink, 4);
}
Shape vase() {
    Shape vase;
    for (const int k : {-1, 1, 0})
        vase.add(flower(130, brightColor(3 * k + 3 + (k == 0 ? -1 : 0))), {k * 8.0, 10}, 1, k * 28);
    return vase.fill("M-30-10H30Q10 10 40 40Q50 90 0 90Q-50 90-40 40Q-10 10-30-10Z", purple);
}

/// The shoes' pieces have their origin at the bottom right.
Movie shadows(const std::vector<Shape>& things, bool originAtEnd = false) {
    const int count = int(things.size());
    PanelArt art = streetPanel(purple, "Match the shadows");
    // Moves the drawing so that the chosen corner becomes the clip's origin, then adds that corner
    // to the place, so the picture still appears around `at`. A box from -50 to 50 is redrawn from
    // 0 to 100 and placed 50 further left and up. The touch area is the full rectangle, gaps
    // included.
    const auto put = [&](const Shape& shape, Point at, const std::string& name) {
        const Rect box = shape.bounds();
        const Point origin = originAtEnd ? Point{box.right(), box.bottom()} : box.topLeft();
        art.put(Movie::of(shape.moved(origin * -1)).touchArea(Path::rectangle(shape.moved(origin * -1).bounds())),
                at + origin, name);
    };
    for (int k = 0; k < count; ++k) {
        const Shape thing = inSquare(things[k], 620.0 / count);
        put(thing.silhouette(darker(grey, 0.45)), inRow(k, count, -135), numbered("o", k + 1, "Target"));
        art.put(rejoicing(thing), inRow(k, count, -135), numbered("o", k + 1, "finalAnimation"));
        // Going two columns on keeps a piece from lying straight below its own shadow: four things
        // go to columns 3, 4, 1 and 2. With only one or two things it would land below it again.
        put(thing, inRow((k + 2) % count, count, 140), numbered("o", k + 1));
    }
    return art.finished();
}

Movie puzzle(Scenery scenery, const Shape& subject, int pieces, int beats = 0) {
    PanelArt art = streetPanel(blue, "Complete the puzzle");
    art.addJigsaw(scenery, subject, pieces, beats);
    return art.finished();
}

Movie trash() {
    const std::vector<const char*> groups[] = {{"newspaper", "rolled-up-newspaper", "envelope", "package"},
                                               {"banana", "red-apple", "carrot"}};
    PanelArt art = streetPanel(green, "Paper or food?");
    for (int group = 0; group < 2; ++group) {
        const auto& things = groups[group];
        const Shape bin = bucket(group ? green : blue, Shape().circle({}, 62, white).add(figure(things[group], 84)));
        const Point place = inRow(group, 2, 165);
        // The first look is the empty bin and each further one holds one thing more, so paper has
        // five looks and food four. The bin is added after its contents so that it covers their
        // lower parts.
        std::vector looks{bin};
        Shape inside;
        for (int k = 0; k < int(things.size()); ++k) {
            inside.add(figure(things[k], 70), {k * 54.0 - 80, -112});
            looks.push_back(Shape().add(inside).add(bin));
        }
        art.putCornered(looks, place, numbered("o", group + 1, "Target"));
        art.put(rejoicing(looks.back()), place, numbered("o", group + 1, "finalAnimation"));
    }
    // Group and index of each thing, in the order they are strewn. Both groups must be covered in
    // full, as the clip names come from these pairs. Since the groups alternate, paper lands in
    // the upper row and food in the lower.
    constexpr std::pair<int, int> strewn[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}};
    for (int i = 0; const auto& [group, k] : strewn) {
        art.putCornered({figure(groups[group][k], 120)}, {(i - 3) * 98.0, i % 2 ? -70.0 : -205},
                        fmt::format("o{}_{}", group + 1, k + 1));
        ++i;
    }
    return art.finished();
}

Movie cards() {
    constexpr const char* faces[] = {"bus", "vertical-traffic-light", "fire-engine"};
    PanelArt art = streetPanel(teal, "Find the matching cards");
    for (int cell = 0; cell < 6; ++cell) {
        // The second row is shifted by one, giving faces 0, 1, 2 above 1, 2, 0, so no two equal
        // cards share a column.
        const int face = (cell + cell / 3) % 3;
        art.put(memoryCard(faces[face]), gridCell(cell, 3, 2, {235, 272}),
                numbered("obj", face + 1, cell < 3 ? "_a" : "_b"));
    }
    return art.finished();
}

/// `layout` has an "r" for each right thing and a "w" for each wrong one, in reading order.
Movie colourChoice(Color color, std::string_view caption, std::string_view layout,
                   const std::vector<const char*>& things) {
    PanelArt art = streetPanel(color, caption);
    // The upper row takes the extra thing of an odd count, so seven split into four and three.
    // `things` must be at least as long as `layout`, as one index reads both.
    const int count = int(layout.size()), upper = (count + 1) / 2;
    for (int i = 0, rights = 0, wrongs = 0; i < count; ++i) {
        const Point place = i < upper ? inRow(i, upper, -130) : inRow(i - upper, count - upper, 130);
        const Shape thing = figure(things[i], 155);
        Movie right(20);
        gesture(right.add(thing), Gesture::Pop, 2, 18);
        popIn(right.add(roundButton(Sign::Tick, green).scaled(0.6)).at({55, 60}), 4, 14);
        // Only the branch taken raises its counter, so both kinds are numbered from 1 without
        // gaps: "rwrwr" gives rights 1 to 3 and wrongs 1 and 2.
        layout[i] == 'r' ? art.put(right, place, numbered("right", ++rights))
                         : art.put(breathing(thing), place, numbered("wrong", ++wrongs));
    }
    return art.finished();
}

/// Things side by side, of which one is right.
struct Choice {
    std::vector<Shape> things;
    int right;
};
Movie objectChoice(std::string_view caption, const std::vector<Choice>& sets, Color rim = orange) {
    PanelArt art = streetPanel(rim, caption);
    for (int set = 1; set <= 3; ++set) {
        // There are three final animations however few sets are given. The index wraps round, so a
        // single set serves all three, while the inner loop puts its things only once. The list
        // must not be empty, or the remainder would be taken by zero.
        const auto& [things, right] = sets[(set - 1) % sets.size()];
        const int count = int(things.size());
        const auto placeOf = [count](int i) { return count == 4 ? gridCell(i, 2, 2, {320, 260}) : inRow(i, count, 0); };
        for (int i = 0; i < count && set <= int(sets.size()); ++i)
            art.put(bobbing(things[i]).touchArea(Path::ellipse(things[i].bounds())), placeOf(i),
                    i == right ? numbered("right", set) : fmt::format("wrong{}_{}", set, char('a' + i)));
        art.put(rejoicing(things[right], 32), placeOf(right), numbered("finalAnimation", set));
    }
    return art.finished();
}
Choice bySize(const char* name, int right, bool bigger) {
    // The right answer is built second in both cases, so the pair is turned round only when it
    // belongs first. `right` must be 0 or 1.
    Choice choice{{figure(name, bigger ? 140 : 320), figure(name, bigger ? 320 : 140)}, right};
    if (right == 0) std::ranges::reverse(choice.things);
    return choice;
}
Choice oddOne(const char* usual, const char* odd, int right) {
    Choice choice{std::vector(4, figure(usual, 200)), right};
    choice.things[right] = figure(odd, 200);
    return choice;
}

Movie hat() {
    // The outline in joining order, from the lower left of the brim over the crown to the lower
    // right. The button loop below counts to 8 and must follow any change in the number of dots.
    const std::vector<Point> dots = {{-290, 200}, {-290, 80}, {-150, 80}, {-150, -200},
                                     {150, -200}, {150, 80},  {290, 80},  {290, 200}};
    const Shape picture =
        dotPicture(dots, purple, Shape().box({-172, -10, 344, 68}, yellow).add(smilingFace(170), {0, -110}));
    PanelArt art = streetPanel(purple, "Join the dots");
    art.put(picture.recolored(ColorTransform::tint(grey, 0.65)), {});
    art.put(rejoicing(picture, 40).label(4, "playStar"), {}, "finalAnimation");
    for (int n = 1; n <= 8; ++n) art.put(numberedDot(n), dots[n - 1], numbered("btn", n));
    return art.finished();
}

// Lays the things out in three columns, so `count` must be a multiple of three: six give two rows
// of 260 units, nine give three rows.
Movie floating(std::string_view caption, int count, Shape (*draw)(int)) {
    PanelArt art = streetPanel(pink, caption);
    art.put(Shape().box(Rect::around({}, 730, 540), sky, 24), {0, -4});
    for (int k = 0; k < count; ++k) {
        const Point place = gridCell(k, 3, count / 3, {230, 520.0 / (count / 3)});
        // Each clip is four frames longer than the one before, so they come to rest one after
        // another. The first key takes place.y away from 230, so they all start at the same height
        // on the board. The burst makes the same journey and so stays with its bubble.
        Movie rising(30 + 4 * k);
        for (const Placed& part : {rising.add(Movie::of(draw(k)), "bub"), rising.add(starBurst(110, 12), "blast")})
            part.key(1, {.y = 230 - place.y, .alpha = 0}, Blend::Out).key(rising.frames(), {});
        art.put(rising, place, numbered("bub", k + 1));
    }
    return art.finished();
}

Movie taxi() {
    PanelArt art = streetPanel(yellow, "Clean the taxi");
    art.put(rejoicing(figure("taxi", 520)), {-70, 0}, "finalAnimation");
    for (int k = 0; k < 5; ++k) {
        // The splashes run from -260 to 120 in steps of 95, which puts their middle at -70, where
        // the taxi stands.
        const Point place{k * 95.0 - 260, k % 2 ? -30.0 : 50};
        // The drops span frames 2 to 13 of 14, which leaves the first and last frames empty,
        // before the fall and after the fade.
        Movie drip(14);
        drip.add(Shape().circle({}, 10, brown).circle({26, 18}, 7, brown))
            .span(2, 13)
            .key(2, {}, Blend::In)
            .key(13, {.y = 150, .alpha = 0});
        art.put(Movie::of(mudSplash().turned(k * 70)), place, numbered("_target", k + 1));
        art.put(drip.extent(Rect::around({}, 60, 60)), place, numbered("_fall", k + 1));
    }
    art.put(sponge(), {280, -170}, "_source");
    return art.finished();
}

std::map<int, Movie> panels() {
    const auto f = [](const char* name, double size = 100) { return figure(name, size); };
    // The key becomes part of the clip's name, so closing the gaps in the numbering would rename
    // panels. The map gives them out in rising order, and of two entries with the same key only
    // one would survive.
    return {
        {1, shadows({f("running-shoe"), f("high-heeled-shoe"), f("womans-boot"), f("ice-skate")}, true)},
        {2, shadows({lamp(), f("telephone"), f("open-book")})},
        {3, puzzle(Scenery::Meadow, f("delivery-truck"), 4)},
        {4, puzzle(Scenery::Room, vase(), 4, 3)},
        {5, puzzle(Scenery::Beach, f("motorcycle"), 5)},
        {6, puzzle(Scenery::Room, f("television"), 4)},
        {7, trash()},
        {8, cards()},
        {9, colourChoice(red, "Tap the red things", "rwrwrwr",
                         {"red-apple", "banana", "strawberry", "blue-heart", "red-heart", "broccoli", "tomato"})},
        {10, objectChoice("Tap the yellow balloon",
                          {{{balloon(320, red), balloon(320, blue), balloon(320, yellow)}, 2}}, yellow)},
        {11, colourChoice(green, "Tap the green things", "rwrwr",
                          {"green-apple", "strawberry", "frog", "banana", "four-leaf-clover"})},
        {12, hat()},
        {13, objectChoice("Which is bigger?",
                          {bySize("soccer-ball", 1, true), bySize("teddy-bear", 0, true), bySize("house", 1, true)})},
        {16, shadows({f("bicycle"), cone(), f("postbox")})},
        {19, objectChoice("Which is lighter?", {{{f("feather", 200), f("elephant", 320)}, 0},
                                                {{f("automobile", 320), f("balloon", 220)}, 1},
                                                {{f("rock", 300), f("maple-leaf", 180)}, 1}})},
        {22, objectChoice("Which is smaller?",
                          {bySize("cupcake", 0, false), bySize("bus", 1, false), bySize("deciduous-tree", 0, false)})},
        {25, objectChoice("Find the odd one out", {oddOne("alarm-clock", "umbrella", 2), oddOne("key", "bell", 1),
                                                   oddOne("pencil", "scissors", 3)})},
        {28, objectChoice("Find the odd one out", {oddOne("t-shirt", "dress", 1), oddOne("socks", "gloves", 2),
                                                   oddOne("billed-cap", "jeans", 0)})},
        {31, floating("Pop the bubbles", 6,
                      [](int k) { return Shape().circle({}, 98, lighter(brightColor(k), 0.6)).add(bubble(100)); })},
        {32, floating("Pop the balloons", 9, [](int k) { return balloon(190, brightColor(k)); })},
        {33, taxi()},
    };
}

/// The layers, from the back. Each tile is drawn 1000 units wide from its top-left corner.
void addStreet(Movie& root) {
    const auto layer = [&](std::string_view name, double height, const Shape& picture) {
        // The picture is drawn from 0 to 1000 and moved to lie left of the origin. The three
        // copies get no position here, so they start on top of one another.
        const Movie tile = Movie::of(picture.moved({-1000, 0})).extent({-1000, 0, 1000, height});
        for (int n = 1; n <= 3; ++n) root.add(tile, numbered(name, n)).passesInput();
    };
    Shape houses, road;
    for (int k = 0; k < 5; ++k) {
        const double x = 10 + 196 * k, top = std::array{120, 20, 170, 70, 140}[k];
        houses.box({x, top, 180, 400 - top}, lighter(brightColor(k * 2), 0.55), 8);
        for (double y = top + 30; y < 340; y += 70)
            houses.box({x + 30, y, 44, 40}, cream, 6).box({x + 106, y, 44, 40}, cream, 6);
    }
    road.box({0, 0, 1000, 136}, 0x7A7593);
    // Each dash is 120 long and they repeat every 250, the last ending at 930. The 70 left over
    // and the 60 at the start of the next tile make the usual gap of 130, so the line runs on
    // across the seam.
    for (int k = 0; k < 4; ++k) road.box({60.0 + 250 * k, 70, 120, 12}, cream, 6);
    root.add(Movie::of(Shape().gradient(Path::rectangle({-2000, 0, 2000, 800}), 0x74CDFA, 0xE9FAFF)), "bg");
    layer("cloud", 64, Shape().add(cloud(130), {220, 38}).add(cloud(100), {700, 36}));
    layer("bldg", 400, houses);
    layer("grass", 240,
          Shape()
              .add(tree(230, 0x56C271), {160, 238})
              .add(tree(170, 0x6CCB7A), {680, 238})
              .box({0, 205, 1000, 35}, grass));
    layer("footpath", 96, Shape().box({0, 0, 1000, 96}, 0xE6DFD2).box({0, 72, 1000, 24}, grey));
    layer("road", 136, road);
}

Art street() {
    Movie root;
    addStreet(root);
    root.add(startPanel(-PanelArt::width, figure("bus-stop", 260).moved({0, -130})), "homepg");
    for (const auto& [number, art] : panels()) root.add(art, numbered("activity", number));
    root.add(walker(figure("bear", 100), fur, red, {-55, -200, 220, 400}), "character").passesInput();
    root.add(Movie::of(roundButton(sign(Sign::Skip).mirrored(), green).moved({-50, 50})), "btnMove");
    root.add(titlePicture({0, 0, 1900, 808}, Scenery::Town, title,
                          standingWalker(figure("bear", 100), fur, red).scaled(0.85), figure("taxi", 100)),
             "homeScreen");
    return root;
}

} // namespace

void streetGame(Content& content) {
    // street is handed over as a function, so the scene is not built here. The music below goes
    // under the same folder name as the game.
    addGame(content, {"DuvoruVuvir", street, [](const Rect& box) {
                          return pictureCard(box, Scenery::Town, standingWalker(figure("bear", 100), fur, red), title);
                      }});
    addGameFolder(content, "Games010_Purchase", title);
    content.sound(gameMusic("Games010_Purchase", "DuvoruVuvirBG"), backgroundTune("DuvoruVuvirBG"));
}

} // namespace wt::content::learning
