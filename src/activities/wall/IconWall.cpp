/*
 * Lays out a category's icons in columns on a panel and reports the tapped one by name. Once both
 * art files are loaded, `build` starts a tune, places the background, fills the panel and attaches
 * the scroller, which it switches off again if the icons fit. `answering_` is shared by the icons
 * and the home button: an icon tap clears it, and both stay dead until the owner calls
 * `answerTaps`.
 */
#include "activities/wall/IconWall.h"

#include "activities/wall/ActivityRow.h"
#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "kit/Sounds.h"

namespace wt {
namespace {

constexpr Color grey = 0x999999;
constexpr double top = 2;
constexpr double iconHeight = 0.26; // of H

} // namespace

IconWall::IconWall(Scope& scope, std::vector<Icon> icons, Point position,
                   std::function<void(const std::string&)> onIcon, Action onHome)
    : scope_(scope), icons_(std::move(icons)), onIcon_(std::move(onIcon)), onHome_(std::move(onHome)) {
    loadAll(scope, {wallArt("activity_icons"), wallArt("actIconBg")}, [this, position](const std::vector<Clip>& art) {
        art[0] && art[1].need("bg") ? build(art[0], art[1], position) : onHome_();
    });
}

void IconWall::build(const Clip& iconArt, const Clip& background, Point position) {
    playLooping(scope_, shippedSound(anyOf(scope_.random(), activityTunes)));
    scope_.stage().add(background);
    scalingheight(scope_, background.child("bg"), 1.2);
    background.child("bg").moveTo(screenCentre(scope_));

    const double cell = 0.18 * scope_.H(), columns = std::ceil(double(icons_.size()) / 4);
    const Clip panel =
        RectangleSprite(scope_, grey, {0, top, cell * columns + cell / 5 * (columns + 1), scope_.H()}, 0);
    const bool scrolls = layOutIcons(iconArt, panel);
    scrollOverScreen(scope_, scroller_, panel, Scrolling::Horizontal, position);
    if (!scrolls) scroller_.removeScrollControll();

    scope_.onTap(addFeltHomeButton(scope_), [this] {
        if (answering_) onHome_();
    });
}

// Fills each column downward before starting the next to the right. An icon that the art lacks is
// skipped without leaving a gap.
bool IconWall::layOutIcons(const Clip& iconArt, const Clip& panel) {
    bool scrolls = false;
    double gx = 0, gy = top, w = 0, h = 0;
    for (const Icon& entry : icons_) {
        const Clip icon = iconArt.need(entry.name);
        if (!icon) continue;
        scalingheight(scope_, icon, iconHeight);
        panel.add(icon);
        w = icon.width();
        h = icon.height();
        // Starts a new column when the icon and its gaps would not fit below the last one. With H
        // = 1000 an icon is 260 high: `gy` goes 2, 314, 626, 938, and 938 + 364 is too much, so
        // the fourth icon opens the next column.
        if (gy + 2 * h / 5 + h >= scope_.H()) {
            gy = top;
            gx += w / 5 + w;
            scrolls |= gx + w / 5 + gx > scope_.W();
        }
        icon.moveTo({gx + w / 5, gy + h / 5});
        gy = icon.y() + h;
        if (entry.complete) icon.child("down").hide();
        scope_.onTap(icon, [this, name = entry.name] {
            // Clearing the flag in the same step as testing it makes a quick second tap do
            // nothing.
            if (std::exchange(answering_, false)) onIcon_(name);
        });
    }
    if (scrolls) {
        // Takes the place of one more column, which widens the content beyond the last icons. With
        // w = 180 and gx = 432 it stands at 684, where the next column would begin.
        const Clip emptyIcon = iconArt.need("emptyIcon");
        scalingheight(scope_, emptyIcon, iconHeight);
        panel.add(emptyIcon);
        emptyIcon.moveTo({gx + w / 5 + w + w / 5, top + h / 5});
    }
    return scrolls;
}

} // namespace wt
