// The mini-games, and the pieces of them, that more than one world has.

#include "content/recipes/activities/JigsawBoard.h"
#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/worldwalk/WorldTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content::worldwalk {

using namespace palette;

// The origin is in the middle, so pieces are placed by signed offsets. height is a factor on 800
// units: 1.35 declares 1080, while the backdrop stays 804 high.
Movie centredScene(Scenery scenery, double height) {
    Movie scene;
    scene.extent(Rect::around({}, 1900, 800 * height)).add(backdrop(scenery, Rect::around({}, 1900, 804)));
    return scene;
}

Movie draggable(const Shape& picture) {
    Movie piece(2);
    // Frame 2 is the same picture 15 per cent larger. The touch area is an ellipse within the
    // picture's bounds, so their corners do not respond.
    piece.touchArea(Path::ellipse(picture.bounds())).add(picture).key(2, {.scaleX = 1.15, .scaleY = 1.15});
    return piece;
}

void memoryCards(const Screen& screen, Scenery scenery, double height, const std::vector<std::string>& faces) {
    const int pairs = int(faces.size());
    Movie scene = centredScene(scenery, height);
    for (int cell = 0; cell < 2 * pairs; ++cell) {
        // The game never shuffles: the lower row is the upper one, moved on by two.
        const bool upper = cell < pairs;
        // With three faces the lower row is 2, 0, 1, so no pair shares a column. With only two
        // faces the shift would put each card right under its twin.
        const int face = (upper ? cell : cell + 2) % pairs;
        scene.add(memoryCard(faces[face]), numbered("obj", face + 1, upper ? "_a" : "_b"))
            .at(gridCell(cell, pairs, 2, {240, 290}) + Point{0, 40});
    }
    for (const char* name : {"stars1", "stars2"}) scene.add(starBurst(170), name);
    screen.add(scene, "ccontent");
}

void partsAssembly(const Screen& screen, Scenery scenery, double height, const Shape& subject, int pieces) {
    Movie board;
    const auto [from, to] = addJigsaw(board, {-525, -260, 1050, 620}, Rect::around({0, 30}, 520, 520),
                                      scenery == Scenery::Space ? Scenery::Sky : Scenery::Beach, subject,
                                      {.pieces = pieces, .finishedName = "final"});
    board.add(starBurst(170), "tapAnim");
    // The hint goes on the board, not on the scene, because from and to are in the board's units.
    addDragHint(board, from, to, "feedArrow");
    Movie scene = centredScene(scenery, height);
    scene.add(board, "object1");
    screen.add(scene, "ccontent");
}

void dotToDot(const Screen& screen, Scenery scenery, double height, const std::vector<Point>& dots, Color body,
              const Shape& details) {
    const Shape picture = dotPicture(dots, body, details);
    Movie scene = centredScene(scenery, height);
    scene.add(picture.recolored(ColorTransform::tint(scenery == Scenery::Space ? night : darker(water, 0.3), 0.7)));
    scene.add(rejoicing(picture.rimmed(white, 8)), "final");
    for (int n = 1; n <= int(dots.size()); ++n) scene.add(numberedDot(n), numbered("btn", n)).at(dots[n - 1]);
    // Reads the first two dots, so the list must hold at least two.
    addDragHint(scene, dots[0], dots[1], "feedArrow");
    screen.add(scene, "ccontent");
}

Movie runnerPiece(double height, const Shape& picture) { return Movie::of(picture).extent({0, 0, 1000, height}); }

Movie collectable(const Shape& picture, std::string_view innerName) {
    Movie thing(30); // long enough to have passed the collector when it comes back
    thing.add(Movie::of(picture), innerName).only(1);
    // Frames 13 to 30 stay empty once the picture has faded.
    thing.add(picture).span(2, 12).key(2, {}, Blend::Out).key(12, {.y = -50, .rotation = 90, .alpha = 0});
    return thing;
}

Movie collectingBar(const Shape& picture) {
    constexpr int places = 6, framesEach = 5;
    const Shape small = inSquare(picture, 48);
    Movie bar(places * framesEach + 1);
    bar.extent(Rect::around({}, 400, 96)).add(panel(Rect::around({}, 400, 76), orange));
    for (int k = 0; k < places; ++k) {
        const Point place = gridCell(k, places, 1, {60, 0});
        // The places fill at frames 6, 11 and so on to 31, the last one. Frame 1 therefore shows
        // grey places only, and each popIn takes the five frames up to its label, such as 2 to 6
        // for stop1.
        const int full = (k + 1) * framesEach + 1;
        bar.add(small.silhouette(grey)).at(place);
        popIn(bar.add(small).at(place), full - framesEach + 1, full);
        bar.label(full, numbered("stop", k + 1));
    }
    return bar;
}

Movie colouringBook(const std::vector<LineDrawing>& pictures) {
    Movie book(int(pictures.size()));
    for (int frame = 1; const LineDrawing& picture : pictures) {
        // k starts again for each picture, so every frame with regions has its own mcColor1. Rims
        // and details pass input, so a touch reaches the region itself. frame may grow only after
        // its last use, or one picture would be split over two frames.
        for (int k = 1; const Shape& region : picture.regions) {
            book.add(region.rimmed(ink, 6)).only(frame).passesInput();
            book.add(Movie::of(region), numbered("mcColor", k++)).only(frame);
        }
        book.add(picture.details).only(frame++).passesInput();
    }
    return book;
}

Movie swatch(Color color) {
    return looping(Shape().circle({}, 58, ink).circle({}, 55, white).circle({}, 47, color), Gesture::Pop, 22);
}

} // namespace wt::content::worldwalk
