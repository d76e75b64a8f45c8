#pragma once

#include "drive/Tour.h"

/// A function for each family of items. Like a child, they know the art and nothing of the app's code.
namespace wt::drive {

using Items = std::vector<Item>;

Items settingsTour(const Driver& driver);
Items alphabetTour(const Driver& driver);
Items adventureTour(const Driver& driver);
Items christmasGamesTour(const Driver& driver);
Items christmasSongsTour(const Driver& driver);
Items twelveDaysTour(const Driver& driver);
Items menuTour(const Driver& driver);
Items rhymeTour(const Driver& driver);
Items storyTour(const Driver& driver);
Items professionTour(const Driver& driver);
Items phonicsTour(const Driver& driver);
Items activityTour(const Driver& driver);
Items worldWalkTour(const Driver& driver);
Items learningTour(const Driver& driver);
Items rideTour(const Driver& driver);
Items flowerPianoTour(const Driver& driver);

} // namespace wt::drive
