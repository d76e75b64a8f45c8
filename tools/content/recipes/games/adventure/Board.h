#pragma once

#include "content/art/Characters.h"
#include "content/recipes/games/GameTemplate.h"

/// What the art of the three adventure games is made of.
namespace wt::content::adventure {

using namespace palette;

constexpr Color slateGrey = 0x8C9BB5;

/// A panel of a strip. Places are measured from the middle of its play area, which is 750 by 768 units and stops
/// clear of the character. The rest is an empty tail: on a wide screen a panel is taken away before it has quite left.
class Board {
public:
    /// The side of its origin on which a panel or a tile lies.
    enum class Side { Right, Left };
    static constexpr double height = 768;

    explicit Board(Side side = Side::Right);
    /// On a card, through whose `fill` the scenery shows faintly.
    Board(Side side, Color rim, Color fill, std::optional<Scenery> scenery = {});

    Placed put(const Art& art, std::string_view name, Point at = {}) { return movie.add(art, name).at(middle_ + at); }
    /// Not to be touched.
    Placed show(const Art& art, Point at = {}, std::string_view name = {}) { return put(art, name, at).passesInput(); }

    Point middle() const { return middle_; }

    Movie movie;

private:
    Point middle_;
};

/// Centred, with `size` as its longer side.
inline Shape within(const Shape& shape, double size) { return shape.fitted(Rect::around({}, size, size)); }
/// All of its box can be touched.
Movie touchable(const Shape& shape, int frames = 1);
/// From rest to rest, with stars. `cue` labels an early frame.
Movie cheering(const Shape& shape, Gesture kind, int frames = 36, std::string_view cue = {});
/// Things side by side, each cheering in its turn.
Movie chorus(const std::vector<std::pair<Shape, Point>>& things, std::string_view cue = {});

/// A jigsaw piece, centred, with the middles of its place in the picture and of where it waits.
struct Piece {
    Shape shape;
    Point slot, tray;
    Point corner(Point middle) const { return middle + shape.bounds().topLeft(); }
};
constexpr Rect pictureBox{-230, -162, 460, 324};
Shape puzzlePicture(Scenery scenery, const Shape& subject);
/// Cut from a `puzzlePicture`, and waiting above and below it.
std::vector<Piece> cutPieces(const Shape& picture, int count);
/// A row of shadows, with the things themselves beneath in another order.
std::vector<Piece> shadowPieces(const std::vector<Shape>& things);
/// The picture of `cutPieces`, whose subject grows out of it and dances.
Movie pictureEnding(Scenery scenery, const Shape& subject, Gesture kind, std::string_view cue = {});
void addOutlines(Board& board, const std::vector<Piece>& pieces, Color shadow);
/// `look` makes the clip of a piece whose origin is its top-left corner.
void addPieces(Board& board, const std::vector<Piece>& pieces, const std::function<Movie(const Shape&)>& look);

Path polygon(const std::vector<Point>& corners);
/// Numbered dots over a faint picture, which `ending` shows in full.
void addDots(Board& board, const std::vector<Point>& dots, const Shape& picture, std::string_view ending,
             std::string_view cue = {});

/// What is sorted into it shows between `back` and `front`, at `inside`.
struct Bin {
    Shape back, front;
    Point at, inside;
    Shape item;
    std::vector<Point> places;
};
void addBins(Board& board, const std::vector<Bin>& bins);
Bin basket(Color color, Point at, const Shape& item, std::vector<Point> places);

/// A row of paint pots along the top.
void addSwatches(Board& board);
/// White areas `obj1`..., each with a line around it that takes no paint.
void addRegions(Movie& movie, const std::vector<Path>& regions, Point at = {});

/// Three frames: standing still, moving, and from the third on a leap for joy. All of them measure at least `box`.
Movie traveller(const Rect& box, const Art& first, const Art& second, const Shape& figure, Point at);
Movie skipButton();
/// With its origin at the top-left corner of `size`; what matters lies in its middle 960 by 440.
Movie titleScreen(Scenery scenery, Point size, std::string_view title, const Shape& left, const Shape& right);
/// Measures exactly `size`.
Movie tile(const Shape& drawing, Point size, Board::Side side = Board::Side::Right);

std::vector<std::string> praiseWords();
/// The shared sounds of these words and of all the praise words.
std::vector<std::string> wordsAndPraise(std::vector<std::string> words);

// The games.

Art jungleArt();
Art spaceArt();
Art seaArt();
Shape jungleWalker();
Shape spaceRover();
Shape seaDiver();
/// The subjects of the fifty puzzles, in order.
std::vector<Shape> seaCreatures();

} // namespace wt::content::adventure
