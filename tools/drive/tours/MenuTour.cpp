#include "drive/tours/Items.h"

namespace wt::drive {

Items menuTour(const Driver&) {
    const auto reachEveryButton = [](Visit& visit) {
        Driver& driver = visit.driver;
        const Clip content = driver.find("scrollingButtonClip");
        double shownFrom = 0;
        for (const MenuItem& item : menuItems(driver)) {
            driver.scrollTo(menuButton(driver, item.openfile));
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
