#pragma once

#include "content/recipes/activities/ActivityTemplate.h"
#include "content/recipes/phonics/PhonicsTemplate.h"

/// What the boards of the drag activities are made of. A board is laid out in a room, so it serves both families:
/// pieces wait on a tray along its top, and their targets stand on the ground below.
namespace wt::content {

/// The part of `playBox` that is to the wall what `phonicsRoom` is to the phonics packs.
constexpr Rect wallRoom = phonicsRoom.moved(phonicsBox.centre() * -1);

struct TrayPiece {
    std::string name;
    Shape picture;     ///< centred
    std::string label; ///< of its held frame
};
constexpr double pieceSize = 130;

/// Breathes on frame 1 and is a little larger on frame 2.
Movie draggable(const Shape& picture, const std::string& label = {});
/// Lays the pieces out in a mixed order, and gives the place of the first. The tray is `other`.
Point addTray(Movie& board, const Rect& room, const std::vector<TrayPiece>& pieces);

/// The names of a phonics item's objects begin with their words.
std::vector<TrayPiece> speakingPieces(const Thing& thing, int count, const std::vector<Thing>& distractors);
std::vector<std::string> wordsOf(const Thing& thing, const std::vector<Thing>& distractors);
/// `obj1`... of these figures, and `objwrong1`... of those.
std::vector<TrayPiece> plainPieces(const std::vector<std::string>& figures,
                                   const std::vector<std::string>& distractors);

/// With its origin at the top-left corner. What it holds lies between its back and its front.
struct Basket {
    double width = 380;
    Color color = 0xD99A5B;
    Shape badge; ///< on its front, centred

    double height() const { return width * 0.82; }
    Shape back() const;
    Shape front() const;
    /// The middle of thing `index` of `count`.
    Point placeOf(int index, int count, double size) const;
    /// Empty on frame 1, and one thing more on each frame after it. It always has two children more than things.
    Movie filling(const std::vector<Shape>& things) const;
    /// Where it stands on the room's ground with its middle at `x`.
    Point standingAt(const Rect& room, double x) const { return {x - width / 2, room.bottom() - 30 - height()}; }
    Point middle() const { return {width / 2, height() / 2}; }
};

/// Pops into sight once.
Movie appearing(const Art& art, int frames = 10);

/// Where a board's hint starts and ends.
using HandPath = std::pair<Point, Point>;
/// An activity of the wall with a travelling hand, whose board is drawn into `wallRoom`.
Activity onTheWall(Activity activity, std::function<HandPath(Movie&, const Rect&)> addBoard);

} // namespace wt::content
