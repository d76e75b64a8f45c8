/*
 * Shared parts for boards where pieces are dragged: the pieces, the tray they lie on, the basket,
 * and the wrapper that turns a board builder into an activity. The lists of pieces put the wanted
 * ones before the distractors, and the tray and its callers rely on that order. A builder returns
 * the path for the hand, which `onTheWall` marks on the finished area.
 */
#include "content/recipes/activities/DragBoard.h"

namespace wt::content {

using namespace palette;

Movie draggable(const Shape& picture, const std::string& label) {
    const Shape sticker = picture.rimmed(white, 4);
    Movie piece(2);
    // Covers at least 110 by 110 around the origin, so that small or thin pictures are still easy
    // to grab.
    piece.touchArea(Path::rectangle(picture.bounds().united(Rect::around({}, 110, 110))));
    // The length depends on the width, from 44 to 66, so that different pieces do not breathe in
    // step: a width of 100 gives 44 + 8 = 52. Frame 2 is the larger, still picture.
    piece.add(breathing(sticker, 44 + int(picture.bounds().width) % 23)).only(1);
    piece.add(sticker).scale(1.12).only(2);
    if (!label.empty()) piece.label(2, label);
    return piece.stopAt(1);
}

Point addTray(Movie& board, const Rect& room, const std::vector<TrayPiece>& pieces) {
    const int count = int(pieces.size());
    // Places are 180 apart, or closer if the room is too narrow for that many.
    const double step = std::min(180.0, room.width / count);
    const Rect tray = Rect::around({room.centre().x, room.y + 90}, step * count + 20, 180);
    board.add(Movie::of(Shape().box(tray, white.withAlpha(0.6), 50)), "other");
    const auto place = [&](int i) {
        // Every other place first, so that neighbours in the list do not lie side by side.
        const int slot = i < count / 2 ? 2 * i + 1 : 2 * (i - count / 2);
        return tray.centre() + Point{step * (slot - (count - 1) / 2.0), 0};
    };
    for (int i = 0; i < count; ++i)
        board.add(draggable(pieces[i].picture, pieces[i].label), pieces[i].name).at(place(i));
    return place(0);
}

std::vector<TrayPiece> speakingPieces(const Thing& thing, int count, const std::vector<Thing>& distractors) {
    std::vector<TrayPiece> pieces;
    for (int n = 1; n <= count; ++n) pieces.push_back({thing.word + numbered("_obj", n), thing.draw(pieceSize)});
    for (const Thing& other : distractors) pieces.push_back({other.word + "_objwrong", other.draw(pieceSize)});
    return pieces;
}

std::vector<std::string> wordsOf(const Thing& thing, const std::vector<Thing>& distractors) {
    std::vector<std::string> words = {thing.word};
    for (const Thing& other : distractors) words.push_back(other.word);
    return words;
}

std::vector<TrayPiece> plainPieces(const std::vector<std::string>& figures,
                                   const std::vector<std::string>& distractors) {
    std::vector<TrayPiece> pieces;
    for (int n = 0; const std::string& name : figures)
        pieces.push_back({numbered("obj", ++n), figure(name, pieceSize)});
    for (int n = 0; const std::string& name : distractors)
        pieces.push_back({numbered("objwrong", ++n), figure(name, pieceSize)});
    return pieces;
}

Shape Basket::back() const {
    Shape shape;
    // Drawn on a grid 100 wide and scaled at the end, stroke widths included. `front` uses the
    // same grid, so the two halves fit at any width.
    shape.stroke("M9 46C9-12 91-12 91 46", darker(color, 0.15), 5).oval({2, 37, 96, 18}, darker(color, 0.45));
    return shape.scaled(width / 100);
}

Shape Basket::front() const {
    const Path body = outline("M3 47Q50 61 97 47L89 76Q88 82 80 82H20Q12 82 11 76Z");
    Shape shape;
    shape.fill(body, color);
    // The weave runs past the edges and is cropped to the body.
    shape.add(Shape()
                  .stroke("M0 60Q50 72 100 60M0 71Q50 80 100 71M20 50V82M35 50V82M50 50V82M65 50V82M80 50V82",
                          darker(color, 0.14), 1.4)
                  .cropped(body));
    shape.stroke("M3 47Q50 61 97 47", lighter(color, 0.25), 6);
    if (!badge.bounds().empty()) shape.circle({50, 67}, 13.5, cream).add(badge.fitted(Rect::around({50, 67}, 19, 19)));
    return shape.scaled(width / 100);
}

Point Basket::placeOf(int index, int count, double size) const {
    // Spreads the things over 88 percent of the width, edge to edge: width 340 with 4 things of
    // 100 gives steps of (299.2 - 100) / 3 = 66.4. A single thing sits in the middle, without a
    // division by zero. Odd ones are set a little higher.
    const double spread = count > 1 ? (width * 0.88 - size) / (count - 1) : 0;
    return {width / 2 + spread * (index - (count - 1) / 2.0), width * 0.5 - size * (index % 2 ? 0.42 : 0.32)};
}

Movie Basket::filling(const std::vector<Shape>& things) const {
    const int count = int(things.size());
    Movie basket(count + 1);
    basket.add(back());
    for (int i = 0; const Shape& thing : things) {
        const Point at = placeOf(i, count, std::max(thing.bounds().width, thing.bounds().height));
        // Thing number n is hidden until frame n + 1, so frame 1 is the empty basket and the last
        // frame the full one. The increment must stay after `placeOf`, which counts from 0.
        basket.add(thing.rimmed(white, 4)).at(at).key(1, {.alpha = 0}, Blend::Hold).key(++i + 1, {});
    }
    basket.add(front());
    return basket.stopAt(1);
}

Movie appearing(const Art& art, int frames) {
    Movie movie(frames);
    popIn(movie.add(art), 1, frames);
    return movie.stopAt(frames);
}

Activity onTheWall(Activity activity, std::function<HandPath(Movie&, const Rect&)> addBoard) {
    activity.dragHand = true;
    // Replaces any `mainAct` and `dragHand` the caller has set. The builder is moved into the
    // closure, and each call makes a new area.
    activity.mainAct = [addBoard = std::move(addBoard)] {
        Movie area = playArea();
        const auto [from, to] = addBoard(area, wallRoom);
        markHandPath(area, from, to);
        return area;
    };
    return activity;
}

} // namespace wt::content
