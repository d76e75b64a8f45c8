/*
 * Builds the picture world of the sea puzzles as one tree of named movies. seaArt hangs the sea
 * bed, a start board, one jigsaw board per creature, the diver, a button and a title screen on a
 * single root. The order of the list from seaCreatures matters: it sets each board's activity
 * number, and two creatures are also picked from it by position.
 */
#include "content/recipes/games/adventure/Board.h"

namespace wt::content::adventure {
namespace {

constexpr Point tileSize{820, 640};

Movie seaBed() {
    constexpr Rect water{0, 0, 1640, 640};
    Shape floor, weed, stone;
    // The dunes run out into the sand that stands still, so their joins cannot show.
    floor.fill("M30 600Q150 520 300 560T560 550T790 600Z", sand).oval({180, 596, 70, 12}, darker(sand, 0.08));
    floor.add(figure("spiral-shell", 40), {420, 590}).add(Shape().blob(starPath(16), orange, 5), {650, 596});
    for (int i = 0; i < 5; ++i) {
        weed.add(
            Shape().stroke("M0 0q-24-30 0-60t0-60t0-60M30 0q18-22 0-44t0-44t0-30", i % 2 ? 0x4FD3A5 : 0x39BFB8, 14),
            {70.0 + i * 160, 600}, 0.8 + i % 3 * 0.3);
        // The remainder scatters the bubbles without random numbers: for i = 0 to 4, i * 137 % 260
        // is 0, 137, 14, 151 and 28, so their heights stay between 70 and 221.
        weed.stroke(circlePath({110.0 + i * 150, 70.0 + i * 137 % 260}, 8 + i % 3 * 5), white.withAlpha(0.4), 3);
    }
    weed.add(figure("coral", 130), {470, 535});
    stone.oval({90, 590, 130, 80}, 0x9F94C9).oval({190, 610, 80, 50}, 0xB9B0DC).oval({560, 600, 110, 70}, 0xB9B0DC);

    Movie bg;
    bg.add(Shape().gradient(Path::rectangle(water), 0x7FDDF5, 0x2F93DD));
    const auto addRow = [&](std::string_view name, const Art& art) {
        // Three tiles of 820 span 2460, one tile more than the water, so a row can slide left by
        // up to a whole tile and still fill the 1640 width.
        for (int i = 0; i < 3; ++i) bg.add(art, numbered(name, i + 1)).at({i * tileSize.x, 0});
    };
    addRow("weed", tile(weed, tileSize));
    // Added after the weed because the weed is rooted at 600, and the sand from 585 down has to
    // hide the roots.
    bg.add(Shape().box({0, 585, water.width, 55}, sand));
    addRow("floor", tile(floor, tileSize));
    addRow("stone", tile(stone, tileSize));
    return bg;
}

} // namespace

Shape seaDiver() {
    Shape diver;
    diver.blob(outline("M-30 50L-82 84L-44 98ZM10 54L-26 100L14 104Z"), yellow, 6).add(mascot(150));
    return diver.circle({0, 0}, 92, white.withAlpha(0.22))
        .stroke(circlePath({}, 92), white, 5)
        .stroke("M34-68Q62-54 72-26", white, 7);
}

Art seaArt() {
    const Art border = Shape().stroke(Path::rectangle({-360, -360, 720, 720}), white, 4), stars = starBurst(170);
    const Art plate = Shape().box(pictureBox.grown(12), white, 40).box(pictureBox, lighter(sky, 0.6), 30);
    const auto creatures = seaCreatures();
    Movie root;
    root.add(seaBed(), "bg");
    Board start;
    start.show(border, {}, "frameBorder");
    start.show(bobbing(creatures[31].mirrored()), {-80, -120});
    start.show(bobbing(creatures[35], 50), {180, 40});
    root.add(start.movie, "homepg");

    // n is the creature's position plus one, so the five-piece puzzles 8 and 12 are creatures[7]
    // and creatures[11]. The remainder n % 3 picks the gesture: puzzle 1 gets Bounce, 2 Shake and
    // 3 Wiggle.
    for (int n = 1; const Shape& creature : creatures) {
        const auto pieces = cutPieces(puzzlePicture(Scenery::Underwater, creature), n == 8 || n == 12 ? 5 : 4);
        Board board;
        board.show(border, {}, "frameBorder");
        board.show(plate, {}, "incompletePiece");
        addOutlines(board, pieces, night.withAlpha(0.55));
        addPieces(board, pieces, [](const Shape& piece) { return Movie::of(piece); });
        board.show(pictureEnding(Scenery::Underwater, creature,
                                 std::array{Gesture::Wiggle, Gesture::Bounce, Gesture::Shake}[n % 3]),
                   {}, "finalAnimation");
        board.show(stars, {}, "stars");
        root.add(board.movie, numbered("activity", n++));
    }
    const Shape diver = seaDiver();
    root.add(traveller({-105, -230, 240, 460}, bobbing(diver.turned(14), 20, 400), bobbing(diver), diver, {35, 20}),
             "character")
        .passesInput();
    root.add(skipButton(), "btnMove");
    root.add(titleScreen(Scenery::Underwater, {1024, 768}, "Sea Puzzles", diver, creatures[31]), "homeScreen");
    return root.needs({"instruments/Banjo1", "xtra/Ding2", "xtra/Wrong3", "emotions/Cheerkids2"});
}

} // namespace wt::content::adventure
