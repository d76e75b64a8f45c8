/*
 * Builds drag boards with a row of equal places, each waiting for one of a number of equal pieces.
 * `addPlaces` draws the row, has the tray hold the pieces and distractors, and gives the path for
 * the hand. The wall activities get their pieces from a table and the phonics play from its item,
 * but both go through `addPlaces`.
 */
#include "content/recipes/activities/DragBoard.h"

namespace wt::content {
namespace {

/// The first `count` of the pieces are alike, and each goes to a place; `offset` is from the place's middle.
HandPath addPlaces(Movie& board, const Rect& room, const std::string& placeFigure, Point offset,
                   const std::vector<TrayPiece>& pieces, int count) {
    // Places shrink when the room is narrow: 1000 units and four places give a step of 235 and a
    // size of 195.
    const double step = std::min(300.0, (room.width - 60) / count), size = step - 40;
    const Rect box{0, 0, size, size + 70};
    // The figure fills the lower square of the box and the 70 units above leave room for a guest
    // on top. The offset counts in sizes: at size 195, {0.1, -0.42} moves the guest by (19.5,
    // -81.9).
    const Point middle{size / 2, 70 + size / 2}, guestAt = middle + offset * size;
    const Shape guest = pieces.front().picture;
    Movie place(2);
    place.extent(box).add(figure(placeFigure, size)).at(middle);
    // Frame 1 invites with a pale silhouette and frame 2 shows the guest in place. Both use the
    // same point, so the piece lands on its outline.
    place.add(breathing(guest.silhouette(palette::white), 30)).at(guestAt).alpha(0.65).only(1);
    place.add(bobbing(guest.rimmed(palette::white, 4), 40)).at(guestAt).only(2);
    place.stopAt(1);

    // The top left corner of the first box. Half the row and half a size to the left of the middle
    // keeps the row centred, and its foot stays 70 above the bottom of the room.
    const Point first{room.centre().x - step * (count - 1) / 2 - size / 2, room.bottom() - 70 - box.height};
    for (int m = 0; m < count; ++m) board.add(place, numbered("container_", m + 1)).at(first + Point{step * m, 0});
    // The hand goes from the tray to the guest's spot in the first place. `first` must be added,
    // as `guestAt` is measured within the box.
    return {addTray(board, room, pieces), first + guestAt};
}

} // namespace

Activities oneToOneActivities() {
    struct Row {
        const char *name, *instruction, *guest, *place;
        Point offset;
        std::size_t count;
        Scenery scenery;
        std::vector<std::string> distractors;
    };
    const Row rows[] = {
        {"beesToFlowers",
         "Put a bee on each flower!",
         "honeybee",
         "sunflower",
         {0.1, -0.42},
         4,
         Scenery::Meadow,
         {"key"}},
        {"bonesForDogs", "Give each dog a bone!", "bone", "dog-face", {0, 0.45}, 3, Scenery::Farm, {"socks", "crayon"}},
        {"cherriesOnTop", "Put cherries on each cake!", "cherries", "custard", {0, -0.45}, 4, Scenery::Room, {"bell"}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const auto addBoard = [row](Movie& board, const Rect& room) {
            return addPlaces(board, room, row.place, row.offset, plainPieces({row.count, row.guest}, row.distractors),
                             int(row.count));
        };
        activities.push_back(onTheWall({.name = row.name,
                                        .className = "OneToOne_Act",
                                        .number = int(row.count),
                                        .category = Category::Matching,
                                        .scenery = row.scenery,
                                        .instruction = row.instruction,
                                        .icon =
                                            [row] {
                                                return figureGroup({row.place, row.guest});
                                            }},
                                       addBoard));
    }
    return activities;
}

PhonicsPlay oneToOnePhonics(const PhonicsItem& item) {
    constexpr int count = 3;
    // Chosen once, outside the lambda, so that the tray and the list of words hold the same
    // distractors.
    const auto distractors = distractorsFor(item, 2);
    const auto area = [=] {
        Movie board = phonicsArea(item);
        const auto [from, to] = addPlaces(board, phonicsRoom, item.prop.figureName, {0, -0.15},
                                          speakingPieces(item.subject, count, distractors), count);
        addStar(board);
        addDragHint(board, from, to);
        return board;
    };
    return {.number = count,
            .instruction = fmt::format("One {} for each {}!", item.subject.word, item.prop.word),
            .words = wordsOf(item.subject, distractors),
            .area = area};
}

} // namespace wt::content
