#pragma once

#include "content/recipes/activities/ActivityTemplate.h"

/// The boards of the tap and gesture activities, as the wall and the phonics packs share them.
namespace wt::content {

/// A play area under construction. Boards are laid out around `centre`, within 1000 by 560 units.
struct TapBoard {
    Movie& area;
    Point centre;

    Placed put(const Art& art, Point at, std::string_view name = {}) const {
        return area.add(art, name).at(centre + at);
    }
};

/// A picture and the name of its word.
struct NamedPicture {
    std::string word;
    Shape picture;
};

/// As large as fits a square around the origin.
inline Shape inSquare(const Shape& picture, double side) { return picture.fitted(Rect::around({}, side, side)); }
/// The middle of the cell with that index, in a grid that is centred on the origin.
Point gridCell(int index, int columns, int rows, Point pitch);
/// With the middle of its lower edge on the origin.
inline Shape onItsFoot(const Shape& centred) { return centred.moved({0, -centred.bounds().bottom()}); }
/// Marks a thing as done.
Shape doneStar(double size);

// Each gives the point at which the hint belongs.

/// On a hill that suits the scenery, and that ends 310 units below the centre.
Point addMoles(const TapBoard& board, const Shape& mole, int count, Scenery scenery);

struct OddSet {
    Shape odd, usual;
};
Point addOddSets(const TapBoard& board, const std::vector<OddSet>& sets, bool withArrows);

/// Right things turn from `before` into `after`, and pass the label `sound` as they do.
struct Surprises {
    int count = 3;
    std::string word;
    Shape before, after;
    std::string sound;
    std::vector<NamedPicture> wrong;
};
Point addSurprises(const TapBoard& board, const Surprises& surprises);

/// Each tap plays on to the next stage. The stages stand on the origin.
Movie growingThing(const std::vector<Shape>& stages);

struct Swimmers {
    int count = 3;
    Shape right;
    std::optional<Shape> wrong;
    bool withArrow = false;
    std::optional<Color> track; ///< under each lane, for things that neither fly nor dive
};
void addSwimmers(const TapBoard& board, const Swimmers& swimmers);

/// The hopper goes to the right from one numbered stone to the next, across 1250 units.
Point addSteppingStones(const TapBoard& board, const Shape& hopper, int count);

constexpr int dirtPatches = 8;
/// Gives where the tool waits.
Point addRubbingTool(const TapBoard& board, const Shape& tool, const Shape& foam, int frames);
void addDirtyPicture(const TapBoard& board, const Shape& subject, Color dirt);
/// The sponge, and the sparkle that ends its work.
Point addSponge(const TapBoard& board);
/// Pictures that rubbing takes from faint and small to bright and large, or the other way, past the label of their
/// word.
void addRubbedPictures(const TapBoard& board, const NamedPicture& subject, int count, bool dwindle);

/// A line drawing, bottom region first, centred and within 640 by 500 units.
struct ColouringPage {
    struct Region {
        Shape shape;
        Color color; ///< the one that it asks for in the matching mode
        Point clue;  ///< where it says so
    };
    std::vector<Region> regions;
    Shape details;
};
/// "fish", "house", "flower", "kite", "rainbow" or "umbrella".
ColouringPage colouringPage(std::string_view name);
bool hasColouringPage(std::string_view name);
/// The ink around a region.
Shape linesOf(const Shape& region);
Shape colouredIn(const ColouringPage& page);
/// Gives the place of the swatch of each region's colour.
std::vector<Point> addColouringPage(const TapBoard& board, const ColouringPage& page, bool matching);
constexpr std::array<std::pair<const char*, Color>, 3> crayonColors = {
    {{"Red", palette::red}, {"Green", palette::green}, {"Blue", palette::blue}}};
Point addCrayons(const TapBoard& board, const std::vector<Shape>& pictures);

/// The shared sounds "One" to "Ten".
std::vector<std::string> numberWordSounds();

Activities whackActivities();
Activities oddOneOutActivities();
Activities countObjectsActivities();
Activities matchPairsActivities();
Activities cubicPuzzleActivities();
Activities findObjectsActivities();
Activities tapToPlayActivities();
Activities tapToProgressActivities();
Activities tapMovingActivities();
Activities dotToDotActivities();
Activities traceActivities();
Activities scrubActivities();
Activities colouringActivities();

} // namespace wt::content
