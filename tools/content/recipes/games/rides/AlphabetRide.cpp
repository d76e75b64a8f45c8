/*
 * Describes the alphabet ride as a World, with a car, a skyline and one activity panel for each of
 * the 26 letters. panels() makes the captions and picks an activity for each letter, using the
 * shared templates where they fit and the helpers here for the rest. These helpers take a panel by
 * value, add to it and return it, and what is added later lies in front. Things drawn here, such
 * as the jam and the jug, are used like the ready-made figures.
 */
#include "content/art/Characters.h"
#include "content/recipes/games/rides/RideTemplate.h"

namespace wt::content::rides {
namespace {

using namespace palette;

Shape picture(std::string_view name) { return figure(name, 100); }

Shape jam() {
    Shape jar;
    jar.box({-36, -32, 72, 82}, darker(red, 0.15), 16).box({-40, -50, 80, 20}, yellow, 6);
    return jar.box({-26, -12, 52, 46}, cream, 10).add(figure("strawberry", 38), {0, 11});
}

Shape jelly() {
    Shape mould;
    mould.oval({-54, 24, 108, 22}, lighter(blue, 0.5))
        .fill("M-44 34L-32-26Q-22-46-11-32Q0-48 11-32Q22-46 32-26L44 34Q0 44-44 34Z", pink);
    return mould.stroke("M-26-20L-30 0", lighter(pink, 0.6), 4).add(smilingFace(42), {0, 6});
}

Shape jug() {
    Shape pot;
    pot.stroke("M24-26C60-30 58 22 28 22", darker(blue, 0.2), 9)
        .fill("M-44-46H26Q18-24 30 0Q44 46 14 48H-18Q-48 46-34 0Q-24-24-44-46Z", blue);
    return pot.circle({-2, 14}, 13, white).circle({-2, 14}, 6, yellow);
}

Shape umbrella(Color color) {
    Shape shape;
    shape.stroke("M0-46V38A9 9 0 0 1-18 38", ink, 5)
        .fill("M-50 4A50 46 0 0 1 50 4Q34-8 18 4Q0-8-18 4Q-34-8-50 4Z", color);
    return shape.fill("M0-42Q-20-24-18 4Q0-8 18 4Q20-24 0-42Z", lighter(color, 0.3));
}

Movie iceCream() {
    Shape cone;
    cone.blob(outline("M-75-200H75L0-8Z"), 0xEDB46B, 8)
        .stroke("M-50-190L24-70M10-195L45-125M50-190L-24-70M-10-195L-45-125", 0xD6954A, 6);
    std::vector stages{cone};
    for (double y = -235; const Color scoop : {pink, lighter(teal, 0.4), yellow}) {
        // Drawing changes `cone` itself, and each stage is a copy of it as it stands, so every
        // stage keeps the scoops before it. The scoops sit at -235, -333 and -431. With the bare
        // cone and the cherry that makes five stages.
        stages.push_back(cone.circle({0, y}, 78, scoop)
                             .box({-92, y + 22, 184, 44}, scoop, 22)
                             .circle({-30, y - 30}, 13, lighter(scoop, 0.5)));
        y -= 98;
    }
    stages.push_back(cone.circle({0, -520}, 24, red).add(smilingFace(90), {0, -425}));
    return tapStages(stages);
}

Movie tapping(Movie panel, const Movie& thing) {
    // The ground goes in first, so that it lies beneath the thing to be tapped.
    panel.add(Shape().oval(Rect::around({}, 380, 70), darker(grass, 0.15))).at({1130, 660});
    panel.add(thing, "mcTap").at({1130, 665});
    return panel;
}

Movie shadows(Movie panel, std::string_view letter, const std::vector<Shape>& figures) {
    // The stars are left to the caller, because toys() still has more to put on the panel after
    // this.
    addShelf(panel);
    addPieces(panel, letter, shadowsOf(figures));
    return panel;
}

Movie toys(Movie panel) {
    const std::vector things{picture("teddy-bear"), picture("locomotive"), picture("trumpet")};
    panel = shadows(panel, "t", things);
    panel.add(Movie::of(roundButton(lettering("?", 70, white), purple).scaled(0.8)), "extra")
        .at({shelf.right() - 44, shelf.y})
        .passesInput();
    Shape together;
    // Each place is taken relative to the middle of the shelf, and the whole group is then put at
    // that middle. The finished picture therefore falls exactly on the shadows.
    for (const Piece& piece : shadowsOf(things)) together.add(piece.picture, piece.at - shelf.centre());
    addFinished(panel, together, shelf.centre());
    return withStars(panel);
}

Movie quilt(Movie panel) {
    addShelf(panel, lighter(pink, 0.7));
    Shape stitches;
    // Dashes of 20 with gaps of 14. Stopping 50 before the right edge keeps the last dash at least
    // 30 inside it.
    for (double x = shelf.x + 40; x < shelf.right() - 50; x += 34)
        stitches.box({x, shelf.y + 22, 20, 5}, pink, 2).box({x, shelf.bottom() - 34, 20, 5}, pink, 2);
    panel.add(stitches);
    std::vector<Piece> patches;
    for (int i = 0; const Color color : {red, yellow, green, blue}) {
        const Shape square = Shape().box(Rect::around({}, 156, 156), color, 14);
        // Drawing changes a shape in place and `square` is const, so patch and hollow each start
        // from a copy. The hollow keeps an 18 unit rim in the full colour, which shows which patch
        // belongs there.
        patches.push_back({Shape(square)
                               .stroke(Path::rectangle(Rect::around({}, 130, 130), 8), white, 4)
                               .blob(starPath(42), white, 4),
                           Shape(square).box(Rect::around({}, 120, 120), lighter(color, 0.55), 8),
                           shelf.centre() + gridCell(i++, 4, 1, {205, 0})});
    }
    addPieces(panel, "q", patches);
    return withStars(panel);
}

Movie xylophone(Movie panel) {
    addShelf(panel);
    panel.add(Shape().stroke("M-380-75L380-35M-380 75L380 35", brown, 16)).at(shelf.centre());
    std::vector<Piece> missing;
    for (int i = 0; i < 7; ++i) {
        // The bars shorten from 216 to 126, and the two beams behind them draw together from 75 to
        // 35 units off the middle to match.
        const double length = 216 - 15 * i;
        const Shape bar = Shape()
                              .box(Rect::around({}, 98, length), brightColor(i), 22)
                              .circle({0, 36 - length / 2}, 8, white)
                              .circle({0, length / 2 - 36}, 8, white);
        const Point at = shelf.centre() + gridCell(i, 7, 1, {116, 0});
        // Bars 0, 2, 4 and 6 become pieces with a pale hollow, while the other three are fixed.
        // The pieces are added after the loop and so lie in front of the fixed bars.
        if (i % 2 == 0)
            missing.push_back({bar, bar.silhouette(lighter(brightColor(i), 0.72)), at});
        else
            panel.add(bar).at(at);
    }
    addPieces(panel, "x", missing);
    return withStars(panel);
}

Movie zoo(Movie panel) {
    Shape fence;
    fence.box({0, 22, 870, 12}, brown, 6);
    for (int i = 0; i < 15; ++i) fence.box({10 + i * 59.5, 0, 16, 66}, lighter(brown, 0.25), 8);
    addShelf(panel, lighter(grass, 0.6));
    addPieces(panel, "z", shadowsOf({picture("zebra"), picture("elephant"), picture("giraffe")}));
    // The fence comes after the animals so that it stands in front of them, and it passes input so
    // that they can still be reached through it.
    panel.add(Movie::of(fence), "extra").at({shelf.x + 20, shelf.bottom() - 78}).passesInput();
    return withStars(panel);
}

std::vector<std::pair<std::string, Movie>> panels() {
    using enum Scenery;
    // Joins both cases of the letter with the word, as in "Aa   apple". Panels that show several
    // things leave the word out.
    const auto at = [](const std::string& letter, std::string_view word = {}) {
        return wayside(upperCase(letter) + letter + (word.empty() ? "" : "   ") + std::string(word));
    };
    // The order matters: the loop below names the panels by position alone, so the first becomes
    // letter_a. A panel put in or moved would shift the names after it, while the letters written
    // in each row would stay as they are.
    const Movie row[] = {
        jigsaw(at("a", "apple"), "a", picture("red-apple"), Meadow),
        dotToDot(at("b", "balloon"), picture("balloon")),
        withStars(shadows(at("c"), "c", {picture("cow"), picture("cat"), picture("camel")})),
        jigsaw(at("d", "dog"), "d", picture("dog"), Farm),
        tapping(at("e", "egg"), hatchingEgg(460, picture("front-facing-baby-chick"))),
        rightOrWrong(at("f"), {{"Fish", picture("fish")}, {"Frog", picture("frog")}, {"Flower", picture("sunflower")}},
                     {picture("banana"), picture("automobile")}),
        brushing(at("g", "giraffe"), picture("giraffe")),
        jigsaw(at("h", "house"), "h", picture("house"), Meadow),
        tapping(at("i", "ice cream"), iceCream()),
        withStars(shadows(at("j"), "j", {jam(), jelly(), jug(), picture("beverage-box")})),
        colouring(at("k", "kite"), colouringPage("kite")),
        pairs(at("l"),
              {{"Lemon", picture("lemon")}, {"Leaf", picture("maple-leaf")}, {"Lollipop", picture("lollipop")}}),
        moles(at("m", "mouse"), picture("mouse-face")),
        dotToDot(at("n", "nest"), picture("nest-with-eggs")),
        moles(at("o", "owl"), picture("owl")),
        rightOrWrong(at("p"), {{"Pig", picture("pig")}, {"Pear", picture("pear")}, {"Penguin", picture("penguin")}},
                     {picture("carrot"), picture("bus")}),
        quilt(at("q", "quilt")),
        jigsaw(at("r", "rocket"), "r", picture("rocket"), Space),
        moles(at("s", "snail"), picture("snail")),
        toys(at("t", "toys")),
        sorting(at("u", "umbrella"), umbrella),
        jigsaw(at("v", "violin"), "v", picture("violin"), Stage),
        dotToDot(at("w", "whale"), picture("whale")),
        xylophone(at("x", "xylophone")),
        feeding(at("y", "yak"), picture("yak"), picture("herb")),
        zoo(at("z", "zoo")),
    };
    std::vector<std::pair<std::string, Movie>> named;
    for (char letter = 'a'; const Movie& panel : row) named.emplace_back(fmt::format("letter_{}", letter++), panel);
    return named;
}

} // namespace

World alphabetRide() {
    Shape car;
    car.stroke("M216-122L196-182", sky, 10)
        .blob(outline("M12-44V-112H70L90-100H190L214-120L284-108Q298-100 298-80V-44Z"), red, 10);
    car.circle({292, -90}, 12, yellow).add(lettering("ABC", 42, white), {152, -68});
    std::vector<Shape> town;
    // Every third place is a tree, so the seven are five houses and two trees.
    for (int i = 0; i < 7; ++i)
        town.push_back(i % 3 == 2 ? tree(140, 0x8FD99A)
                                  : house(130, lighter(brightColor(i), 0.7), lighter(brightColor(i + 4), 0.45)));
    // Designated initialisers must keep the order in which World declares its members, and those
    // left out take their defaults. `panels` is passed as a function and is not called here.
    return {.title = "ABC Ride",
            .scenery = Scenery::Town,
            .emblem = figureGroup({"balloon", "cat", "red-apple"}),
            .vehicle = car,
            .driver = mascot(140),
            .seat = {128, -158},
            .playerHeight = 400,
            .layerHeight = 240,
            .horizon = 440,
            .skyline = town,
            .panels = panels};
}

} // namespace wt::content::rides
