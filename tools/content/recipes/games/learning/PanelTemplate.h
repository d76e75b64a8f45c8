#pragma once

#include "content/recipes/activities/JigsawBoard.h"
#include "content/recipes/games/GamePieces.h"

/// The art of the two learning strips. A panel is 800 units high, as the screen is.
namespace wt::content::learning {

/// A 4:3 panel under construction. Things are put from the middle of its board, which is 760 by 570 and keeps clear
/// of the walking figure and the buttons.
class PanelArt {
public:
    static constexpr double width = 1066;

    /// `left` is where the panel's left edge lies from its origin.
    PanelArt(double left, Point boardCentre, Color rim);

    Placed put(const Art& art, Point at, std::string_view name = {}) { return movie.add(art, name).at(centre_ + at); }
    /// Its middle at `at`, with the clip's origin at its top-left corner; a frame for each of the looks.
    void putCornered(const std::vector<Shape>& looks, Point at, std::string_view name);
    void addJigsaw(Scenery scenery, const Shape& subject, int pieces, int beats = 0);
    /// With its star burst on top.
    Movie finished(Point starsAt = {});

    Movie movie;

private:
    Point centre_;
};

/// A panel with nothing to do.
Movie startPanel(double left, const Shape& picture);
/// Frame 1 walking, frame 2 standing, and then the victory. `box` is 220 by 400.
Movie walker(const Shape& head, Color fur, Color shirt, const Rect& box);
Shape standingWalker(const Shape& head, Color fur, Color shirt);
Shape balloon(double size, Color color);

void learningSounds(Content& content);
void streetGame(Content& content);
void numberGame(Content& content);

} // namespace wt::content::learning
