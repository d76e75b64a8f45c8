/*
 * Builds the list of all tour items, family by family, and keeps those whose name starts with the
 * prefix. The calls set the order of the result.
 */
#include "drive/tours/Items.h"

namespace wt::drive {

std::vector<Item> tourItems(const Driver& driver, std::string_view prefix) {
    Items items;
    // Each family is built in full before it is sifted: "game/" keeps "game/VazozozOrudir" and
    // drops "menu/panel".
    const auto add = [&](const Items& family) {
        std::ranges::copy_if(family, std::back_inserter(items),
                             [&](const Item& item) { return item.name.starts_with(prefix); });
    };
    add(menuTour(driver));
    add(rhymeTour(driver));
    add(storyTour(driver));
    add(professionTour(driver));
    add(phonicsTour(driver));
    add(activityTour(driver));
    add(adventureTour(driver));
    add(christmasSongsTour(driver));
    add(twelveDaysTour(driver));
    add(christmasGamesTour(driver));
    add(settingsTour(driver));
    add(alphabetTour(driver));
    add(worldWalkTour(driver));
    add(learningTour(driver));
    add(rideTour(driver));
    add(flowerPianoTour(driver));
    return items;
}

} // namespace wt::drive
