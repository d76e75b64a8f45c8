#pragma once

#include "content/recipes/Recipes.h"

namespace wt::content {

/// A picture that fills a rounded box, so that it cuts into good pieces.
Shape puzzlePicture(const Rect& box, Scenery scenery, const Shape& subject);

/// Adds to `board` the outlines `o1Target`..., the pieces `o1`..., which wait smaller to the left and the right within
/// `room`, and the finished picture `real`. Gives where the first piece waits and where it belongs.
/// Pieces that are `numbered` show their numbers; with `growWhenHeld` they have their full size on frame 2 only.
struct JigsawLook {
    int pieces = 4;
    bool numbered = false;
    bool growWhenHeld = true;
    std::string_view finishedName = "real";
    int labelledBeats = 0; ///< the finished picture gets the labels "f1"... as it bounces
};
std::pair<Point, Point> addJigsaw(Movie& board, const Rect& room, const Rect& frame, Scenery scenery,
                                  const Shape& subject, const JigsawLook& look);

} // namespace wt::content
