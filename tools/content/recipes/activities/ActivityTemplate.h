#pragma once

#include "content/recipes/Recipes.h"

namespace wt::content {

/// The categories of "Activities.db". Every activity is in the first, the wall of the main panel, and in one other.
enum class Category {
    Everything = 1,
    Puzzles,
    Feeding,
    Sorting,
    DressingUp,
    Counting,
    Finding,
    Tapping,
    Drawing,
    Colouring,
    Matching
};

/// `mainAct` is fitted to the screen's height and centred, so every screen shows all of this box. The home button
/// covers its top-left 120 units and the skip button its bottom-right 120, at 4:3.
constexpr Rect playBox = Rect::around({}, 1064, 800);

/// One activity of the wall.
struct Activity {
    std::string name;
    std::string className;
    int number = 0;
    Category category = Category::Puzzles;
    Scenery scenery = Scenery::Meadow;
    std::string instruction; ///< as it is spoken
    bool dragHand = false;   ///< the hand travels from `_startPt` to `_endPt`; otherwise it taps on `_startPt`
    std::function<Shape()> icon;
    /// `mainAct`; begin it with `playArea()` and finish it with `markHandPath`.
    std::function<Movie()> mainAct;
    std::string rightSound = "y_activities/Right", wrongSound = "y_activities/Wrong", finalSound = "y_activities/Final";
};
using Activities = std::vector<Activity>;

/// A clip that measures `playBox`, which is its bottom-most child.
Movie playArea(int frames = 1);
void markHandPath(Movie& area, Point start, Point end = {});

/// The star, badge and confetti that end an activity. It measures 200 units on frame 1, and its origin is its centre.
Movie victoryAnimation(int frames = 56);

/// "Put it together!" is in the file "Put_it_together".
std::string fileOfWords(std::string words);

/// The one page of a page menu, 800 high. A wide screen shows only its top 730 units.
Movie menuStrip(const Movie& buttons, double width, std::string_view title);
void addActivitiesPage(Content& content);

// A function a type.
Activities arrangeActivities();
Activities collectAllActivities();
Activities dressUpActivities();
Activities feedingActivities();
Activities oneToOneActivities();
Activities sortingActivities();
Activities jigsawActivities();

/// All the types that are declared in TapBoards.h.
Activities tapAndGestureActivities();
void tapAndGestureSounds(Content& content);

} // namespace wt::content
