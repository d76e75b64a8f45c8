/*
 * Scrolls to every button of the menu in turn and counts those that can then be touched, without
 * tapping them. A button that cannot be touched leaves the solved set smaller than the number of
 * items.
 */
#include "drive/tours/Items.h"

namespace wt::drive {

Items menuTour(const Driver&) {
    const auto reachEveryButton = [](Visit& visit) {
        Driver& driver = visit.driver;
        const Clip content = driver.find("scrollingButtonClip");
        double shownFrom = 0;
        const auto items = menuItems(driver);
        visit.has = items.size();
        for (std::size_t k = 0; k < items.size(); ++k) {
            const Clip button = menuButton(driver, items[k].openfile);
            driver.scrollTo(button);
            if (driver.touchPoint(button)) visit.solved.insert(numbered("button", int(k)));
            // On a screen 1000 high, a picture is due once the view is more than 600 beyond the
            // last one.
            if (content.view()->y > shownFrom + driver.screen().height * 0.6) {
                shownFrom = content.view()->y;
                visit.picture("scrolled");
            }
        }
        visit.picture("end");
    };
    return {{"menu/panel", awaitMainPanel, reachEveryButton}};
}

} // namespace wt::drive
