/*
 * Builds boards with two or three baskets and a tray of things to sort into them. A `Sort`
 * describes one basket and what belongs in it; `addBaskets` turns a list of them into containers,
 * collects the pieces of all baskets, and adds one tray at the end. A piece's name starts with
 * that of its container, as in `container1t2`, which records where it belongs. The wall activities
 * take their lists from a table, and the phonics play makes its own from one word.
 */
#include "content/recipes/activities/DragBoard.h"

namespace wt::content {
namespace {

using namespace palette;

struct Sort {
    Basket basket;
    std::vector<std::string> figures;
    // Either empty or as long as `figures`, because it is read by the same index.
    std::vector<std::string> sounds; ///< shared sounds, one a figure, if they have their own
    double size = pieceSize;
};

/// With `byCopies`, the things may go into a basket in any order and still show as themselves.
HandPath addBaskets(Movie& board, const Rect& room, const std::vector<Sort>& sorts, bool byCopies) {
    // Two baskets in a room of 1000 units stand 460 apart, at -230 and 230 from its middle; three
    // stand about 307 apart.
    const double step = std::min(460.0, (room.width - 80) / double(sorts.size()));
    std::vector<TrayPiece> pieces;
    std::vector<Point> middles;
    for (int k = 0; const Sort& sort : sorts) {
        const Point at = sort.basket.standingAt(room, room.centre().x + step * (k - (double(sorts.size()) - 1) / 2));
        // `k` goes up here, after it has placed the basket from 0, so that names start at 1.
        const std::string container = numbered("container", ++k);
        Movie copies = Movie::of(sort.basket.back());
        std::vector<Shape> things;
        for (int j = 0; const std::string& name : sort.figures) {
            const Shape thing = things.emplace_back(figure(name, sort.size));
            pieces.push_back(
                {container + numbered("t", j + 1), thing, sort.sounds.empty() ? "" : "PS_" + sort.sounds[j] + ".mp3"});
            // The copy carries the name of its piece, so each piece has its own counterpart in the
            // basket whatever the order. The periods of 40, 46 and 52 frames keep them from
            // bobbing as one.
            copies.add(bobbing(thing.rimmed(white, 4), 40 + 6 * j), pieces.back().name)
                .at(sort.basket.placeOf(j, int(sort.figures.size()), sort.size));
            ++j;
        }
        // Back, things, front: the front must come last to hide the lower part of the things.
        copies.add(sort.basket.front());
        board.add(byCopies ? copies : sort.basket.filling(things), container).at(at);
        // Takes the bare names; the prefix and the ending belong only to the piece's label.
        board.needs(sort.sounds);
        middles.push_back(at + sort.basket.middle());
    }
    // Draws nothing and is there for its name.
    if (byCopies) board.add(Movie(), "logo");
    return {addTray(board, room, pieces), middles.front()};
}

Sort alike(const char* name, Color color, std::size_t count, double width = 380) {
    // A count and a name in braces make a vector of that many equal names. `count` is a
    // std::size_t because an int would be a narrowing conversion there.
    return {{width, color, figure(name, 100)}, {count, name}};
}

} // namespace

Activities sortingActivities() {
    struct Row {
        const char *name, *instruction;
        Scenery scenery;
        bool byCopies;
        // A function, as shapes and vectors cannot stand in a constexpr table. Each call builds
        // the list afresh, for the icon, the number and the board.
        std::vector<Sort> (*sorts)();
    };
    constexpr Row rows[] = {
        {"sortFruit", "Sort the fruit!", Scenery::Farm, false,
         [] {
             return std::vector{alike("red-apple", red, 3), alike("banana", yellow, 3)};
         }},
        {"sortShapes", "Sort the shapes!", Scenery::Room, false,
         [] {
             return std::vector{alike("star", orange, 2, 280), alike("blue-square", teal, 2, 280),
                                alike("red-heart", pink, 2, 280)};
         }},
        {"sortColours", "Sort the colours!", Scenery::Beach, true,
         [] {
             return std::vector<Sort>{{{.color = green}, {"frog", "broccoli", "pear"}},
                                      {{.color = red}, {"strawberry", "fire-engine", "lady-beetle"}}};
         }},
        {"furOrFeathers", "Which ones are birds?", Scenery::Meadow, true,
         [] {
             return std::vector<Sort>{{{.color = blue, .badge = figure("bird", 100)},
                                       {"duck", "owl", "baby-chick"},
                                       {"birds/Duck", "birds/Owl", "birds/Tweet"}},
                                      {{.color = orange, .badge = figure("paw-prints", 100)},
                                       {"cat", "dog", "cow"},
                                       {"animals/Cat", "animals/Dog", "animals/Cow"}}};
         }},
    };
    Activities activities;
    for (const Row& row : rows) {
        const auto icon = [row] {
            Shape baskets;
            for (double x = 0; const Sort& sort : row.sorts()) {
                baskets.add(sort.basket.back(), {x, 0});
                baskets.add(figure(sort.figures[0], sort.basket.width * 0.7),
                            {x + sort.basket.width / 2, sort.basket.width * 0.22});
                // Places the front at the old `x` and moves on by the basket's width in one go, so
                // three baskets of 280 start at 0, 280 and 560.
                baskets.add(sort.basket.front(), {std::exchange(x, x + sort.basket.width), 0});
            }
            return baskets;
        };
        activities.push_back(onTheWall(
            {.name = row.name,
             .className = "CollectObjects_Act",
             .number = int(row.sorts().size()),
             .category = Category::Sorting,
             .scenery = row.scenery,
             .instruction = row.instruction,
             .icon = icon},
            [row](Movie& board, const Rect& room) { return addBaskets(board, room, row.sorts(), row.byCopies); }));
    }
    return activities;
}

PhonicsPlay sortingPhonics(const PhonicsItem& item) {
    const auto area = [item] {
        const std::vector<std::string> three(3, item.subject.figureName);
        Movie board = phonicsArea(item);
        const auto [from, to] = addBaskets(board, phonicsRoom,
                                           {{{460, blue, item.subject.draw(100)}, three, {}, 150},
                                            {{250, orange, item.subject.draw(100)}, three, {}, 80}},
                                           false);
        addStar(board);
        addDragHint(board, from, to);
        return board;
    };
    return {.number = 2,
            .instruction = "Big ones in the big basket, small ones in the small basket!",
            .slots = {"", item.subject.word},
            .words = {item.subject.word},
            .area = area};
}

} // namespace wt::content
