#pragma once

#include "content/recipes/activities/TapBoards.h"
#include "content/recipes/games/GameTemplate.h"

/// The art of the rides. The screen is 800 units high. While the ride stands, every screen shows a panel from x = 580
/// to 1540, and the vehicle covers what is left of 890 and below 540.
namespace wt::content::rides {

struct World {
    std::string title;
    Scenery scenery; ///< of the title picture
    Shape emblem;    ///< for the title picture and the menu
    Shape vehicle;   ///< without wheels, within 310 units to the right of the origin and 290 above it
    Shape driver;
    Point seat;
    double playerHeight, layerHeight, horizon;
    bool onRails = false;
    std::vector<Shape> skyline;                             ///< each stands on its origin
    std::vector<std::pair<std::string, Movie>> (*panels)(); ///< by instance name
};

World alphabetRide();
World animalTrain();

/// A stretch of the way, with a caption over the place where the ride stops.
Movie wayside(std::string_view caption);

// The mini-games. Each adds its clips to a panel and gives that back.

Movie jigsaw(Movie panel, std::string_view letter, const Shape& subject, Scenery scenery);

struct Piece {
    Shape picture; ///< centred
    Shape place;   ///< what shows where it belongs
    Point at;
};
/// Pieces wait in a row on the grass, in another order. `alive` ones have a timeline to play once they are placed.
void addPieces(Movie& panel, std::string_view letter, const std::vector<Piece>& pieces, bool alive = false);
/// The card that lies across the upper half of the screen.
constexpr Rect shelf{620, 106, 910, 254};
/// Figures and their shadows, on the shelf.
std::vector<Piece> shadowsOf(const std::vector<Shape>& figures);
void addShelf(Movie& panel, Color fill = 0xFFF8E8);
/// Hidden until the panel is solved. Then it covers what lies beneath it with `ground`.
void addFinished(Movie& panel, const Shape& picture, Point at, Color ground = 0xFFF8E8);
Movie withStars(Movie panel, Point at = {1200, 385});

Movie dotToDot(Movie panel, const Shape& subject);
Movie moles(Movie panel, const Shape& mole);
/// A stage a tap. The stages stand on the origin.
Movie tapStages(const std::vector<Shape>& stages);
Movie hatchingEgg(double height, const Shape& hatched);
Movie rightOrWrong(Movie panel, const std::vector<NamedPicture>& right, const std::vector<Shape>& wrong);
Movie feeding(Movie panel, const Shape& animal, const Shape& food);
Movie pairs(Movie panel, const std::vector<NamedPicture>& faces);
Movie colouring(Movie panel, const ColouringPage& page);
/// `thing` draws one of that colour.
Movie sorting(Movie panel, Shape (*thing)(Color));
Movie brushing(Movie panel, const Shape& subject);

} // namespace wt::content::rides
