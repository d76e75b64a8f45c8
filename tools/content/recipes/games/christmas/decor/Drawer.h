#pragma once

#include "content/recipes/games/christmas/ChristmasTemplate.h"

/// What the two decorating games' art shares: the drawer of items, the light chains and switches, the camera.
namespace wt::content::christmas {

constexpr int decorationFrame = 3;

/// One category of the drawer: its button's picture and a look for each row.
struct DrawerShelf {
    Shape icon;
    Color color;
    std::vector<Shape> rows; ///< for switches, the lit patterns; the off switch is added
    int copies = 1;
    bool switches = false;
};

/// A light chain: bulbs along wires, with five patterns of colour and room to be parked while it is out.
struct Wire {
    Point from, sag, to; ///< a curve from `from` to `to`, drawn toward `sag`
    int bulbs;
};
using Chain = std::vector<Wire>;
Movie lightChain(const Chain& chain);
/// The colours of pattern 1 to 5, for the chain and its switch.
std::vector<Color> patternColors(int pattern);
/// The switch of a pattern.
Shape patternSwitch(int pattern);

/// The drawer, its buttons, every copy with its row tint, the hints, the camera and the error box, on the decoration
/// frame of `root`. The copies wait far off the screen, clear of the figure.
/// The item column is drawn `column` large, since each game gives it its own height before it first opens.
void addDrawer(Movie& root, const std::vector<DrawerShelf>& shelves, Point column);
/// A figure on the decoration frame, parked off the screen until the game places it.
void addFigure(Movie& root, const Movie& figure, std::string_view name);

/// An unseen box, for `leaves` and `stararea`.
Movie area(const Rect& box);

} // namespace wt::content::christmas
