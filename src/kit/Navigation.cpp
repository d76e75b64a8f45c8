/*
 * Turns the playlist position into a menu item, copies that item into the fields the next screen
 * reads, and gives its target.
 */
#include "kit/Navigation.h"

namespace wt {
namespace {

// A position outside the playlist yields an item of empty strings.
MenuItem currentItem(const Navigation& nav) {
    const bool listed = nav._songPos >= 0 && nav._songPos < int(nav.alldownloadedsongs.size());
    return listed ? nav.items.at(nav.alldownloadedsongs[nav._songPos]) : MenuItem{};
}

} // namespace

MenuItem MenuItem::from(const Xml& button) {
    return {button.attribute("downloadname"), button.attribute("openfile"), button.attribute("button_name"),
            button.attribute("actualcategory"), button.attribute("gotoscene")};
}

std::string Navigation::selectCurrent() {
    const MenuItem item = currentItem(*this);
    btn_name = item.button_name;
    actualCatName = item.actualcategory;
    rhyme_name = item.openfile;
    return item.gotoscene;
}

std::string Navigation::selectNext() {
    // With 3 entries, 2 steps to 3 and wraps to 0; an empty playlist stays at 0.
    if (++_songPos >= int(alldownloadedsongs.size())) _songPos = 0;
    return selectCurrent();
}

std::string Navigation::currentPack() const { return currentItem(*this).downloadname; }

} // namespace wt
