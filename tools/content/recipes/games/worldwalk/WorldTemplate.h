#pragma once

#include "content/recipes/games/GamePieces.h"

/// The art of the world-walk games. Scenes are drawn so that the screen is 800 units high once the game has scaled
/// them.
namespace wt::content::worldwalk {

using namespace pieces;

/// One frame of a game's root.
struct Screen {
    Movie& root;
    int frame;

    Placed add(const Art& art, std::string_view name = {}) const { return root.add(art, name).only(frame); }
    /// One colour behind everything, however large the screen is.
    void flood(Color color) const { add(Shape().box({0, 0, 8192, 8192}, color)); }
};

struct Door {
    Shape picture;
    std::function<void(const Screen&)> miniGame;
};

struct World {
    std::string title;
    Scenery scenery;
    Color ground;
    Shape hero;                      ///< facing right, within 290 units
    std::vector<std::string> sights; ///< figures that are strewn over the tiles
    Shape speck;                     ///< a small thing that lies between them
    std::optional<Shape> distance;   ///< a parallax tile
    Rect homeBox;
    Point wayIn; ///< from where the game stands the hero to the door
    /// How many times the screen's width the loading animation is made; a world without one has no overlays either.
    std::optional<double> loadingWidth;
    double badgeHeight = 160; ///< at which the overlay's badge starts
    std::vector<Door> doors;
};

constexpr Rect tileBox{0, 0, 1400, 900};

Movie worldWalkArt(const World& world);

World underTheSea();
World outerSpace();
World beeGarden();

/// A scene that the game makes `height` times as high as the screen, around its origin.
Movie centredScene(Scenery scenery, double height);
/// Frame 1 at rest and frame 2, a little larger, while it is held.
Movie draggable(const Shape& picture);

// Mini-games that the sea and space both have.

void memoryCards(const Screen& screen, Scenery scenery, double height, const std::vector<std::string>& faces);
void partsAssembly(const Screen& screen, Scenery scenery, double height, const Shape& subject, int pieces);
/// `details` go on top of the outline through the dots.
void dotToDot(const Screen& screen, Scenery scenery, double height, const std::vector<Point>& dots, Color body,
              const Shape& details);

/// A piece of a scrolling layer, 1000 units wide, with its origin at the top left.
Movie runnerPiece(double height, const Shape& picture);
/// Holds `innerName` until it is collected, and then flies up and fades.
Movie collectable(const Shape& picture, std::string_view innerName);
/// Six places, which fill one after another.
Movie collectingBar(const Shape& picture);

/// A picture a frame, as outlined regions and the details on top of them.
struct LineDrawing {
    std::vector<Shape> regions;
    Shape details;
};
Movie colouringBook(const std::vector<LineDrawing>& pictures);
/// It throbs while it plays.
Movie swatch(Color color);

} // namespace wt::content::worldwalk
