/*
 * Finds its way around the main panel using both the catalogue and the buttons on the stage.
 * panelButtons matches the two by position, and menuButton and nextPlayable rest on that match.
 * Opening an item waits for the panel, scrolls to the button, fetches its pack if a badge shows,
 * and then taps. The way back repeatedly taps whichever exit can be reached until the panel is on
 * top again.
 */
#include "drive/Menu.h"

#include "packs/App.h"

namespace wt::drive {
namespace {

/// Instance or library names, the most pressing first: boxes, then pauses, then the screens themselves.
constexpr std::string_view waysOut[] = {
    "OkBtn",   "addActCoverBg", "cancelBtn", "btndialogno", "longpopupclose", "btnResume",
    "btnhome", "homeBtn",       "btnBack",   "backForfaq",  "backBtn1",
};

// The order of the names decides first; among clips of one name the topmost reachable one wins, as
// findAll lists them bottom first. An empty clip means that there is no way out at present.
Clip wayOut(const Driver& driver) {
    for (const std::string_view name : waysOut) {
        auto buttons =
            driver.findAll([name](const Clip& clip) { return clip.name() == name || clip.symbolName() == name; });
        for (; !buttons.empty(); buttons.pop_back())
            if (driver.touchPoint(buttons.back())) return buttons.back();
    }
    return {};
}

} // namespace

std::vector<MenuItem> menuItems(const Driver& driver) {
    const Xml catalogue = driver.readXml("mainbuttons.xml");
    const Xml* panel = catalogue.child("MainPanelfree");
    std::vector<MenuItem> items;
    if (panel && !panel->children.empty())
        for (const Xml& subpanel : panel->children.front().children)
            for (const Xml& button : subpanel.children) items.push_back(MenuItem::from(button));
    return items;
}

std::vector<MenuItem> menuItemsFor(const Driver& driver, std::string_view target) {
    auto items = menuItems(driver);
    std::erase_if(items, [&](const MenuItem& item) { return item.gotoscene != target; });
    return items;
}

// Looks at the topmost child of the stage, so a box laid over the panel makes this false.
bool onMainPanel(const Driver& driver) {
    // The settings button is the last thing that the panel puts up.
    const Clip top = driver.stage().childAt(driver.stage().childCount() - 1);
    return top.symbolName() == "SettingButton" && driver.scene() != scenes::menuLoad;
}

void awaitMainPanel(Driver& driver) {
    driver.await("the main panel", [&] { return onMainPanel(driver); });
}

namespace {

/// The buttons of the panel, in the order of its catalogue, and the place of that one among them.
std::pair<std::vector<Clip>, std::size_t> panelButtons(const Driver& driver, std::string_view openfile) {
    // Items and buttons are paired by index alone, so the counts must agree. An unknown openfile
    // gives k equal to the size, and is refused as well.
    const auto& items = driver.app().nav.items;
    auto buttons = driver.find("scrollingButtonClip").children();
    std::erase_if(buttons, [](const Clip& child) { return child.name() != "btn"; });
    const auto k = std::size_t(std::ranges::find(items, openfile, &MenuItem::openfile) - items.begin());
    if (k >= items.size() || buttons.size() != items.size())
        throw Stuck(fmt::format("the panel has no button for {}", openfile));
    return {buttons, k};
}

} // namespace

Clip menuButton(const Driver& driver, std::string_view openfile) {
    const auto [buttons, k] = panelButtons(driver, openfile);
    return buttons[k];
}

MenuItem nextPlayable(const Driver& driver, std::string_view openfile) {
    const auto [buttons, k] = panelButtons(driver, openfile);
    const auto items = menuItems(driver);
    // The last step comes back to the starting button itself: with 5 buttons and k = 3, the order
    // is 4, 0, 1, 2, 3. The items come from the first category, so the panel must be showing that
    // one.
    for (std::size_t step = 1; step <= buttons.size(); ++step) {
        const std::size_t next = (k + step) % buttons.size();
        if (next < items.size() && !items[next].disabled() && !buttons[next].child("downbtn").visible())
            return items[next];
    }
    throw Stuck("the panel has no button to play");
}

// Returns at once if no progress box is up, so the download must have been started and given a
// tick first; tap ends with one.
void awaitDownload(Driver& driver) {
    driver.await(
        "the end of the download", [&] { return !driver.find("MainProcBar"); }, 120s);
}

Clip fetchFromMenu(Driver& driver, std::string_view openfile) {
    awaitMainPanel(driver);
    Clip button = menuButton(driver, openfile);
    driver.scrollTo(button);
    if (button.child("downbtn").visible()) {
        driver.tap(button);
        awaitDownload(driver);
        // The boxes also go away when a download fails, so the badge tells whether the pack came.
        if (button.child("downbtn").visible()) throw Stuck(fmt::format("the pack of {} did not arrive", openfile));
    }
    return button;
}

void openFromMenu(Driver& driver, std::string_view openfile) { driver.tap(fetchFromMenu(driver, openfile)); }

// When no exit is reachable, as during a change of screen, it just lets six ticks pass and looks
// again. It gives up after 180 seconds of the app's time.
void returnToMainPanel(Driver& driver) {
    for (const Millis end = driver.now() + 180s; !onMainPanel(driver); driver.tick(6)) {
        if (driver.now() > end || driver.quit())
            throw Stuck(
                fmt::format("no way back to the main panel from {} {}", driver.scene().scene, driver.scene().frame));
        if (const Clip button = wayOut(driver)) driver.tap(button);
    }
}

} // namespace wt::drive
