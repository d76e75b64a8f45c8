/*
 * Cuts a picture into jigsaw pieces and lays out the puzzle, for the wall and for the phonics
 * packs. puzzlePicture composes backdrop and subject, addJigsaw cuts the result and adds faint
 * targets, waiting pieces and the finished picture in that order, and the two functions below wrap
 * this in an activity or a phonics area. Pieces are cut in the coordinates of the frame, so a
 * piece's own bounds tell where it belongs.
 */
#include "content/art/Jigsaw.h"
#include "content/recipes/activities/ActivityTemplate.h"
#include "content/recipes/activities/JigsawBoard.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

namespace wt::content {

using namespace palette;

// One fourteenth of the height is both the corner radius and the margin around the subject: about
// 37 for a box 520 high.
Shape puzzlePicture(const Rect& box, Scenery scenery, const Shape& subject) {
    const Path plate = Path::rectangle(box, box.height / 14);
    return Shape()
        .fill(plate, white)
        .add(backdrop(scenery, box).cropped(plate))
        .add(subject.fitted(box.grown(-box.height / 14)));
}

std::pair<Point, Point> addJigsaw(Movie& board, const Rect& room, const Rect& frame, Scenery scenery,
                                  const Shape& subject, const JigsawLook& look) {
    const auto pieces = jigsawPieces(puzzlePicture(frame, scenery, subject), look.pieces);
    board.add(Shape().box(frame.grown(16), white, frame.height / 14 + 16));
    for (int i = 0; i < look.pieces; ++i) {
        const Shape faint = pieces[i].recolored(ColorTransform::tint(lighter(purple, 0.7), 0.8));
        board.add(Movie::of(faint.cornered()), numbered("o", i + 1, "Target")).at(faint.bounds().topLeft());
    }

    // In two columns, out of order.
    const double columnWidth = frame.x - room.x - 40;
    // Rounds up, so an odd count still has a row for its last piece.
    const int rows = (look.pieces + 1) / 2;
    Point firstWaits;
    for (int i = 0; i < look.pieces; ++i) {
        // Steps through the slots with a stride that shares no factor with the count, so each
        // piece gets its own: four pieces take 1, 0, 3, 2 and six take 1, 0, 5, 4, 3, 2. A count
        // divisible by 15 would break this.
        const int slot = (i * (look.pieces % 3 ? 3 : 5) + 1) % look.pieces;
        // Odd slots wait on the right and even ones on the left; slot / 2 is the row. The column
        // must be wider than nothing, so the frame has to start more than 40 to the right of the
        // room.
        const Point middle{slot % 2 ? room.right() - columnWidth / 2 - 8 : room.x + columnWidth / 2 + 8,
                           room.y + room.height * (slot / 2 + 0.5) / rows};
        Shape piece = pieces[i].cornered();
        // Measured before the number is added, so the disc cannot shift the centre.
        const Rect size = piece.bounds();
        if (look.numbered)
            piece.add(Shape().circle({}, 44, white).add(lettering(std::to_string(i + 1), 70, red)), size.centre());
        // Only ever shrinks: a piece must fit its column's width and nine tenths of its row's
        // height.
        const double scale =
            look.growWhenHeld ? std::min({1.0, columnWidth / size.width, room.height / rows * 0.9 / size.height}) : 1;
        Movie clip(2);
        // Scaling works from the top-left corner, so this keeps the middle in place: a piece 200
        // wide at scale 0.5 starts at 50 and ends at 150, still centred on 100.
        const Point inset = size.centre() * (1 - scale);
        clip.add(piece.silhouette(ink)).at(inset + Point{5, 7}).scale(scale).alpha(0.35).only(1);
        // On frame 2 the piece has its full size and no inset, so its origin matches that of its
        // target.
        clip.add(piece).key(1, {.x = inset.x, .y = inset.y, .scaleX = scale, .scaleY = scale}).key(2, {});
        board.add(clip.stopAt(1), numbered("o", i + 1)).at(middle - size.centre());
        if (i == 0) firstWaits = middle;
    }

    Movie real(72);
    real.add(puzzlePicture(frame, scenery, Shape().circle({}, 1, {0, 0})));
    // Centred on its own origin first, so that the gestures act around its middle.
    const Placed alive =
        real.add(subject.fitted(frame.grown(-frame.height / 14)).moved(frame.centre() * -1)).at(frame.centre());
    gesture(gesture(alive, Gesture::Bounce, 2, 28, 160), Gesture::Wiggle, 36, 64);
    // Beats are 12 frames apart, so the 72 frames have room for six.
    for (int beat = 1; beat <= look.labelledBeats; ++beat) real.label(beat * 12, numbered("f", beat));
    board.add(real, look.finishedName);
    return {firstWaits, pieces.front().bounds().centre()};
}

Activities jigsawActivities() {
    struct Row {
        const char *name, *figure;
        Scenery picture, background;
        JigsawLook look;
    };
    constexpr Row rows[] = {
        {"lionPuzzle", "lion", Scenery::Meadow, Scenery::Forest, {.pieces = 4}},
        {"fishPuzzle", "tropical-fish", Scenery::Underwater, Scenery::Beach, {.pieces = 6}},
        {"rocketPuzzle", "rocket", Scenery::Space, Scenery::Night, {.pieces = 4, .numbered = true}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const auto icon = [row] {
            // Always four pieces, whatever the puzzle has. Each moves outwards by 12% of its
            // centre's offset: one centred on (50, 45) moves by (6, 5.4).
            Shape apart;
            for (const Shape& piece :
                 jigsawPieces(puzzlePicture(Rect::around({}, 200, 180), row.picture, figure(row.figure, 100)), 4))
                apart.add(piece, piece.bounds().centre() * 0.12);
            return apart;
        };
        const auto mainAct = [row] {
            Movie area = playArea();
            const auto [from, to] = addJigsaw(area, {playBox.x, -290, playBox.width, 580}, Rect::around({}, 540, 520),
                                              row.picture, figure(row.figure, 100), row.look);
            // A child of this name asks for the pieces in order.
            if (row.look.numbered)
                area.add(Movie::of(rainbowLettering("1  2  3  4", 70)), "logo").at({0, -336}).passesInput();
            markHandPath(area, from, to);
            return area;
        };
        activities.push_back({.name = row.name,
                              .className = "DragDrop_Act",
                              .number = row.look.pieces,
                              .category = Category::Puzzles,
                              .scenery = row.background,
                              .instruction = row.look.numbered ? "Start with number one!" : "Put the picture together!",
                              .dragHand = true,
                              .icon = icon,
                              .mainAct = mainAct});
    }
    return activities;
}

PhonicsPlay jigsawPhonics(const PhonicsItem& item) {
    const auto area = [item] {
        // This type is fitted by its width alone: the area is high enough for 4:3, and 20:9 shows its lowest 530 units.
        Movie bg = phonicsArea(item, {0, 0, 1380, 900}, {690, 424});
        Movie board;
        // The pieces wait at full size here. The columns are 300 wide and the rows 245 high, while
        // a quarter of the frame measures 220 by 180.
        const auto [from, to] = addJigsaw(board, {130, 400, 1120, 490}, Rect::around({690, 680}, 440, 360),
                                          item.scenery, item.subject.draw(100), {.growWhenHeld = false});
        addStar(board);
        addDragHint(board, from, to);
        bg.add(board, "object1");
        return bg;
    };
    // Must agree with the look given to addJigsaw above, which leaves `pieces` at its default too.
    return {.number = JigsawLook().pieces,
            .instruction = fmt::format("Put the {} together!", item.subject.word),
            .slots = {item.subject.word},
            .words = {item.subject.word},
            .areaName = "bg",
            .area = area};
}

} // namespace wt::content
