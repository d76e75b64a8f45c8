/*
 * Builds boards on which items are dragged from a side panel onto a character, a cake or a tree.
 * One table drives it: each row becomes an activity whose callback lets addWardrobe lay out the
 * board. An item's place in its row gives its number, which links the piece on the panel, its copy
 * on the character and the count of stars. Item positions are measured from the character's
 * origin, so the icon, the finished picture and the copies agree.
 */
#include "content/art/Characters.h"
#include "content/recipes/activities/DragBoard.h"

namespace wt::content {
namespace {

using namespace palette;

struct Worn {
    const char* figure;
    double size;
    Point at; ///< from the character's middle
    double rotation = 0;

    Shape draw() const { return content::figure(figure, size).turned(rotation); }
};

// The order of `items` matters twice: it numbers the pieces, and later items are added over
// earlier ones.
struct Wardrobe {
    const char *name, *instruction;
    Scenery scenery;
    Shape (*character)();
    std::vector<Worn> items;
};

// Both blue discs come before both white ones, so the rim of 6 units runs around the whole figure
// and no blue line crosses the overlap of head and belly. The arms come first and start inside the
// belly, which hides their ends.
Shape bareSnowman() {
    Shape shape;
    shape.stroke("M-110 30L-215-40M110 30L215-40", brown, 14);
    shape.circle({0, 125}, 154, 0xB9D8F2).circle({0, -90}, 114, 0xB9D8F2);
    shape.circle({0, 125}, 148, white).circle({0, -90}, 108, white).add(smilingFace(150), {0, -75});
    return shape.circle({0, 140}, 13, ink).circle({0, 195}, 13, ink);
}

Shape plainCake() {
    Shape shape;
    shape.oval({-270, 215, 540, 70}, white).box({-220, 70, 440, 185}, pink, 28).box({-145, -70, 290, 150}, sand, 28);
    shape.box({-228, 60, 456, 50}, white, 25).box({-153, -80, 306, 46}, lighter(pink, 0.5), 23);
    return shape;
}

Shape dressed(const Wardrobe& wardrobe) {
    Shape shape = wardrobe.character();
    for (const Worn& item : wardrobe.items) shape.add(item.draw(), item.at);
    return shape;
}

/// A star for each item, lit frame by frame.
Movie progressStars(int count) {
    // One frame more than items: frame 1 has no star lit, frame k + 1 has k. With five items the
    // first star is orange on frames 2 to 6, the last on frame 6 alone.
    Movie stars(count + 1);
    for (int i = 0; i < count; ++i) {
        const Point at{(i - (count - 1) / 2.0) * 64, 0};
        stars.add(Shape().blob(starPath(22), grey, 5)).at(at);
        stars.add(Shape().blob(starPath(22), orange, 4)).at(at).span(i + 2, count + 1);
    }
    return stars.stopAt(1);
}

HandPath addWardrobe(Movie& board, const Wardrobe& wardrobe) {
    constexpr Point middle{-90, 20};
    constexpr Rect side{320, -320, 196, 580};
    constexpr int perSet = 3;
    const int count = int(wardrobe.items.size());

    // The copies are in place from the start, each held on its first frame, so an item appears by
    // playing its copy, not by moving it.
    Movie container = Movie::of(wardrobe.character());
    for (int n = 0; const Worn& item : wardrobe.items)
        container.add(appearing(item.draw()).stopAt(1), numbered("obj", ++n, "Copy")).at(item.at);
    container.add(progressStars(count), "CollectPlay").at({0, 330});
    board.add(container, "container").at(middle);
    // Stands exactly where the container does, so a change from one to the other shows no jump.
    board.add(bobbing(dressed(wardrobe), 16, 500), "real").at(middle);

    board.add(Movie::of(panel({0, 0, side.width, side.height}, purple)), "back_panel").at(side.topLeft());
    board.add(Movie(), "rightMark").at({596, 0});
    // Five items give `set_1` with three pieces and `set_2` with two. Numbers run on across the
    // sets, so `set_2` begins with `obj4`.
    for (int first = 0; first < count; first += perSet) {
        const int size = std::min(perSet, count - first);
        // The pieces lie 180 apart around the set's origin: at -180, 0 and 180 for three, at -90
        // and 90 for two.
        Movie set;
        for (int i = 0; i < size; ++i)
            set.add(draggable(figure(wardrobe.items[first + i].figure, 145)), numbered("obj", first + i + 1))
                .at({0, (i - (size - 1) / 2.0) * 180});
        board.add(set, numbered("set_", first / perSet + 1)).at(side.centre());
    }
    return {side.centre(), middle};
}

} // namespace

Activities dressUpActivities() {
    const Wardrobe wardrobes[] = {
        {"dressSnowman",
         "Dress the snowman!",
         Scenery::Snow,
         bareSnowman,
         {{"top-hat", 190, {0, -250}},
          {"scarf", 190, {0, 62}},
          {"glasses", 180, {0, -100}},
          {"broom", 230, {225, -30}},
          {"bird", 100, {-205, -80}}}},
        {"dressWobble",
         "Dress up Wobble!",
         Scenery::Stage,
         [] {
             // The shift belongs to the character, not to its items: the crown at y -125 lies 175
             // above the mascot's own origin.
             return mascot(420).moved({0, 50});
         },
         {{"crown", 190, {0, -125}},
          {"sunglasses", 260, {0, 90}},
          {"ribbon", 110, {0, 240}},
          {"guitar", 250, {215, 150}},
          {"balloon", 240, {-250, -60}, -12},
          {"microphone", 130, {-215, 170}}}},
        {"dressTeddy",
         "Dress the teddy!",
         Scenery::Room,
         [] {
             return figure("teddy-bear", 480).moved({0, 40});
         },
         {{"womans-hat", 270, {0, -215}},
          {"glasses", 200, {0, -80}},
          {"ribbon", 120, {0, 50}},
          {"handbag", 150, {225, 150}},
          {"lollipop", 150, {-215, 20}}}},
        {"decorateCake",
         "Decorate the cake!",
         Scenery::Room,
         plainCake,
         {{"candle", 170, {0, -160}},
          {"strawberry", 95, {-100, -110}},
          {"cherries", 100, {100, -115}},
          {"cookie", 105, {-135, 180}},
          {"star", 110, {0, 175}},
          {"doughnut", 105, {135, 180}}}},
        {"decorateTree",
         "Decorate the tree!",
         Scenery::Night,
         [] {
             return fir(560, green).moved({0, 290});
         },
         {{"glowing-star", 130, {0, -265}},
          {"bell", 90, {-35, -110}},
          {"candy", 95, {55, 10}},
          {"red-heart", 80, {-85, 140}},
          {"ribbon", 90, {80, 150}},
          {"wrapped-gift", 130, {-190, 235}}}},
    };
    Activities activities;
    // The callbacks copy their row, because the local table is gone once this function returns.
    for (const Wardrobe& wardrobe : wardrobes)
        activities.push_back(onTheWall({.name = wardrobe.name,
                                        .className = "Dressup_Act",
                                        .number = int(wardrobe.items.size()),
                                        .category = Category::DressingUp,
                                        .scenery = wardrobe.scenery,
                                        .instruction = wardrobe.instruction,
                                        .icon = [wardrobe] { return dressed(wardrobe); }},
                                       [wardrobe](Movie& board, const Rect&) { return addWardrobe(board, wardrobe); }));
    return activities;
}

} // namespace wt::content
