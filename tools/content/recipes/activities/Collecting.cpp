// The two types with a single basket: all things on a tray at once, or one at a time from a source.

#include "content/recipes/activities/DragBoard.h"

namespace wt::content {
namespace {

using namespace palette;

/// The first `count` of the pieces belong in the basket, whose front counts them.
HandPath addOneBasket(Movie& board, const Rect& room, Color color, const std::vector<TrayPiece>& pieces, int count,
                      bool ownStar) {
    // `pieces` must hold at least `count` entries, wanted ones first. Layers go from back to
    // front: the basket's back, the copies, the front, then star and counter, so that the copies
    // seem to lie inside.
    const Basket basket{.width = 500, .color = color};
    const Point counterAt{basket.width / 2, basket.width * 0.68};
    const auto numberPlate = [](int number) {
        return Shape().circle({}, 54, cream).add(lettering(std::to_string(number), 90, ink));
    };
    // One frame more than there are pieces, because the counter starts at 0: frame n + 1 shows n,
    // so four pieces need five frames.
    Movie container = Movie::of(basket.back()), counter(count + 1);
    // A still drawing of the filled basket is built alongside the container, with the same places,
    // for the closing animation.
    Shape full = basket.back();
    for (int i = 0; i < count; ++i) {
        const Point at = basket.placeOf(i, count, pieceSize);
        const Shape copy = pieces[i].picture.rimmed(white, 4);
        // The copy carries its tray piece's name with "Copy" added, so the two names have to stay
        // in step.
        container.add(appearing(copy), pieces[i].name + "Copy").at(at);
        full.add(copy, at);
    }
    container.add(basket.front());
    if (ownStar) addStar(container, "stars").at(basket.middle());
    for (int n = 0; n <= count; ++n) counter.add(numberPlate(n)).only(n + 1);
    container.add(counter, "CollectPlay").at(counterAt);

    const Point at = basket.standingAt(room, room.centre().x);
    full.add(basket.front()).add(numberPlate(count), counterAt);
    board.add(container, "container").at(at);
    // The shift by the middle and the placement at the middle cancel out. The full basket
    // therefore lies right over the container, but moves about its middle and not its corner.
    board.add(looping(full.moved(basket.middle() * -1), Gesture::Bounce, 26, 260), "real").at(at + basket.middle());
    // The tray is added after the basket, so its pieces lie above it. The path starts at the first
    // piece, which must be a wanted one for the hand to show a right move.
    return {addTray(board, room, pieces), at + basket.middle()};
}

} // namespace

Activities collectAllActivities() {
    struct Row {
        const char *name, *instruction;
        Category category;
        Scenery scenery;
        Color color;
        std::vector<std::string> figures, distractors;
        std::vector<std::string> sounds; ///< shared sounds, one a figure, if they have their own
    };
    // In `{5, "tangerine"}` the 5 cannot become a string, so the vector takes its count and value
    // constructor and holds five tangerines, not a list of two.
    const Row rows[] = {
        {"tidyToys",
         "Put the toys in the basket!",
         Category::Sorting,
         Scenery::Room,
         purple,
         {"teddy-bear", "drum", "soccer-ball", "kite"},
         {"broccoli", "cat"}},
        {"countOranges",
         "Count the oranges into the basket!",
         Category::Counting,
         Scenery::Farm,
         teal,
         {5, "tangerine"},
         {"socks"}},
        {"animalsToBed",
         "Put the animals in the basket!",
         Category::Finding,
         Scenery::Night,
         pink,
         {"cat", "dog", "duck", "ewe"},
         {"bicycle", "pineapple"},
         {"animals/Cat", "animals/Dog", "birds/Duck", "animals/Sheep"}},
    };
    Activities activities;
    for (const Row& row : rows) {
        const int count = int(row.figures.size());
        // The row is copied, as the table is gone by the time the board is built.
        const auto addBoard = [row, count](Movie& board, const Rect& room) {
            auto pieces = plainPieces(row.figures, row.distractors);
            // Labels go by index to the first pieces, which are the wanted ones. A row may have no
            // sounds, but never more than it has pieces. Pieces without a sound keep the label
            // that `plainPieces` left them.
            for (std::size_t i = 0; i < row.sounds.size(); ++i) pieces[i].label = "PS_" + row.sounds[i];
            return addOneBasket(board.needs(row.sounds), room, row.color, pieces, count, false);
        };
        activities.push_back(onTheWall({.name = row.name,
                                        .className = "CollectAllObjectsInOne_Act",
                                        .number = count,
                                        .category = row.category,
                                        .scenery = row.scenery,
                                        .instruction = row.instruction,
                                        .icon =
                                            [row] {
                                                // The icon takes the first two figures, so a row
                                                // needs at least two.
                                                return figureGroup({"basket", row.figures[0], row.figures[1]});
                                            }},
                                       addBoard));
    }
    return activities;
}

PhonicsPlay collectAllPhonics(const PhonicsItem& item) {
    constexpr int count = 4;
    // Chosen once, outside the area builder, so that the pieces on the tray and the list of words
    // agree.
    const auto distractors = distractorsFor(item, 2);
    const auto area = [=] {
        Movie board = phonicsArea(item);
        // The basket takes the default colour and gets its own star here, which the wall
        // activities leave out.
        const auto [from, to] = addOneBasket(board, phonicsRoom, Basket().color,
                                             speakingPieces(item.subject, count, distractors), count, true);
        addDragHint(board, from, to);
        return board;
    };
    // A word ending in s is taken as a plural: "socks" gives "Put all the socks in the basket!",
    // and "drum" gives "Put every drum in the basket!".
    const std::string& word = item.subject.word;
    return {.number = count,
            .instruction = fmt::format("Put {} {} in the basket!", word.ends_with('s') ? "all the" : "every", word),
            .words = wordsOf(item.subject, distractors),
            .areaName = "bg",
            .area = area};
}

PhonicsPlay collectMovingPhonics(const PhonicsItem& item) {
    constexpr int count = 4, entryFrames = 22;
    const auto area = [item] {
        // The way is measured from the landing place back to a point 60 above the source: (620 -
        // 920, 500 - 60 - 660) = (-300, -220). Moving either end moves the whole flight with it.
        constexpr Point source{620, 500}, landing{920, 660}, way = source - Point{0, 60} - landing;
        const Shape thing = item.subject.draw(pieceSize);
        const Basket basket{.width = 340};
        const Point basketAt = basket.standingAt(phonicsRoom, 1230);
        // Source and entry have the same number of frames, so the wiggle is as long as the flight.
        Movie board = phonicsArea(item), src(entryFrames), entry(entryFrames);
        gesture(src.add(item.prop.draw(400)), Gesture::Wiggle, 1, entryFrames);
        board.add(src, "src").at(source);
        // `{count, thing}` means four copies of the thing, so the filling basket has five frames,
        // from empty to full.
        board.add(basket.filling({count, thing}), "container1").at(basketAt);

        // The keys are offsets from the landing place. The thing starts small at (-300, -220),
        // rises to (-180, -310) by frame 7, comes down at x -60 by frame 14, hops 50 high at frame
        // 18 and rests on the last frame with no offset.
        entry.add(draggable(thing))
            .key(1, {.x = way.x, .y = way.y, .scaleX = 0.3, .scaleY = 0.3}, Blend::Out)
            .key(7, {.x = way.x * 0.6, .y = way.y - 90, .rotation = 40}, Blend::In)
            .key(14, {.x = way.x * 0.2, .rotation = 20}, Blend::Out)
            .key(18, {.x = way.x * 0.1, .y = -50}, Blend::In)
            .key(entryFrames, {});
        // All four things lie on the same spot and differ only in the number in their names.
        for (int j = 1; j <= count; ++j) board.add(entry, numbered("container1t", j)).at(landing);
        addStar(board);
        addDragHint(board, landing, basketAt + basket.middle());
        return board;
    };
    return {.number = 1,
            .instruction = fmt::format("Put every {} in the basket!", item.subject.word),
            .slots = {"", item.subject.word, "y_activities/Wrong.mp3"},
            .words = {item.subject.word},
            .needs = {"y_activities/Wrong"},
            .area = area};
}

} // namespace wt::content
