/*
 * Builds three activities where four slides in a row are put in order. A row's picture function
 * draws one wide picture, and `addRow` cuts it into four strips, lays them out shuffled over
 * numbered targets and returns the path for the hand. The cutting relies on every picture filling
 * `wholeBox`, whose width is four times that of `slideBox`.
 */
#include "content/recipes/activities/DragBoard.h"
#include "content/recipes/activities/JigsawBoard.h"

namespace wt::content {
namespace {

using namespace palette;

constexpr int slides = 4;
constexpr Rect slideBox{0, 0, 210, 420};
constexpr Rect wholeBox{0, 0, slides* slideBox.width, slideBox.height};

/// Four cards, each with what `draw` gives for its number.
Shape cards(const std::function<Shape(int)>& draw) {
    Shape row;
    for (int k = 0; k < slides; ++k) {
        const Rect card = slideBox.moved({k * slideBox.width, 0});
        row.box(card, lighter(brightColor(k + 1), 0.7)).add(draw(k + 1), card.centre());
    }
    return row;
}

Shape countingCards() {
    return cards([](int number) {
        Shape card = lettering(std::to_string(number), 190, red).moved({0, -105});
        // Two columns, 46 to each side of the middle, with the last berry of an odd number
        // centred. For 3 the places are (-46, 50), (46, 50) and (0, 146).
        for (int i = 0; i < number; ++i)
            card.add(figure("strawberry", 84),
                     {i + 1 == number && number % 2 ? 0.0 : i % 2 * 92.0 - 46, 50.0 + i / 2 * 96});
        return card;
    });
}

Shape growingCards() {
    return cards([](int number) {
        const Shape giraffe = figure("giraffe", 100);
        // Height grows faster than width: from 0.92 by 1 on the first card to 2.18 by 3.7 on the
        // last. The shift makes up for the growth, so a centred figure 100 high has its feet at
        // 185 - 45n + 5 + 45n = 190 on every card.
        return giraffe.transformed(Matrix::scaling(0.5 + 0.42 * number, 0.1 + 0.9 * number))
            .moved({0, 185.0 - 45 * number});
    });
}

HandPath addRow(Movie& board, const Shape& picture) {
    constexpr Point corner{-wholeBox.width / 2, -150};
    // Entry k is the place where slide k + 1 starts. It must hold each place once, and here no
    // slide starts at its own: slide 1 is third, slide 2 first.
    constexpr std::array startPlaces = {2, 0, 3, 1};
    const auto place = [&](int k) { return corner + Point{k * slideBox.width, 0}; };
    board.add(Shape().box(wholeBox.grown(16), white, 30)).at(corner);
    board.add(Shape().box(wholeBox.grown(24), white, 50).add(picture).fitted(Rect::around({0, -280}, 400, 190)));
    for (int k = 0; k < slides; ++k)
        board.add(Movie::of(Shape().box(slideBox, lighter(purple, 0.7))), numbered("target_", k + 1)).at(place(k));
    for (int k = 0; k < slides; ++k) {
        // Shifting by -k widths brings card k into `slideBox`, so each strip has the same origin
        // as its target. The white edge is stroked before cropping, which keeps only its inner
        // half.
        Shape strip = picture.moved({-k * slideBox.width, 0});
        strip.stroke(Path::rectangle(slideBox), white, 8);
        board.add(Movie::of(strip.cropped(Path::rectangle(slideBox))), numbered("slide_", k + 1))
            .at(place(startPlaces[k]));
    }
    // The whole picture is centred on its own origin and put at the middle of the row, so it
    // covers the slides exactly once they are in order.
    board.add(looping(picture.centred(), Gesture::Bob, 20, 300), "real").at(corner + wholeBox.centre());
    // The hand shows the first slide's way, from its shuffled place to the first target.
    return {place(startPlaces[0]) + slideBox.centre(), place(0) + slideBox.centre()};
}

} // namespace

Activities arrangeActivities() {
    struct Row {
        const char *name, *instruction;
        Category category;
        Scenery scenery;
        Shape (*picture)();
    };
    constexpr Row rows[] = {
        {"trainInOrder", "Slide the pictures into order!", Category::Puzzles, Scenery::Town,
         [] {
             return puzzlePicture(wholeBox, Scenery::Meadow, figureGroup({"locomotive", "railway-car", "deer"}));
         }},
        {"numbersInOrder", "Put the numbers in order!", Category::Counting, Scenery::Meadow, countingCards},
        {"shortToTall", "Go from short to tall!", Category::Sorting, Scenery::Forest, growingCards},
    };
    Activities activities;
    // Each board builder keeps its own copy of the row, because it is stored in the activity and
    // runs after this function has returned.
    for (const Row& row : rows)
        activities.push_back(onTheWall({.name = row.name,
                                        .className = "Arrange_Act",
                                        .number = slides,
                                        .category = row.category,
                                        .scenery = row.scenery,
                                        .instruction = row.instruction,
                                        .icon = row.picture,
                                        .rightSound = "zz_Games/Pop"},
                                       [row](Movie& board, const Rect&) { return addRow(board, row.picture()); }));
    return activities;
}

} // namespace wt::content
