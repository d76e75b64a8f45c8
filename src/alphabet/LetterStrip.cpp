/*
 * The constructor does all the work: it adds the pieces to the parent, sizes them as shares of the
 * screen, hands the row of letters to the scroll controller, ties the buttons to the caller's
 * actions, and scrolls to the current letter if it is a paid one. Sizes come before positions,
 * because the row fills the width that the scaled covers leave.
 */
#include "alphabet/LetterStrip.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"

namespace wt::alphabet {
namespace {

constexpr double barHeight = 0.15, rowHeight = 0.13, coverHeight = 0.16; // of H

/// A letter's x in the row, divided by this, is where the row is scrolled to.
double scrollDivisor(const Scope& scope, const Letter& letter) {
    // Matched by exact height, and only for W to Z on wide screens; any other height gets 1.36. A
    // smaller divisor scrolls further: x = 2600 gives 2000 at 1.3.
    constexpr std::pair<double, double> byScreenHeight[] = {{1200, 1.3}, {800, 1.3}, {480, 1.32}, {600, 1.34}};
    const bool nearTheEnd = letter.character >= 'W';
    if (!isWide(scope)) return nearTheEnd ? 1.32 : 1.2;
    if (!nearTheEnd) return 1.4;
    for (const auto& [height, divisor] : byScreenHeight)
        if (scope.H() == height) return divisor;
    return 1.36;
}

} // namespace

LetterStrip::LetterStrip(Scope& scope, const Clip& parent, const Letter& current, bool allLetters, const Taps& taps)
    : scope_(scope), scrollAlpha_(scope.create(scope.W() / scope.H() < 1.5 ? "scrollAlphabets" : "scrollAlphabets2")) {
    const Clip scrollbarBg = scope.create("scrollbar");
    const Clip lettercontainer = RectangleSprite(scope, 0, {0, 0, scope.W(), rowHeight * scope.H()}, 0);
    const Clip scrollcover1 = scope.create("scrollbarcover1"), scrollcover2 = scope.create("scrollbarcover2");
    for (const Clip& part : {scrollbarBg, lettercontainer, scrollcover1, scrollcover2}) parent.add(part);
    scrollbarBg.setWidth(scope.W());
    scrollbarBg.setHeight(barHeight * scope.H());
    scalingheight(scope, scrollcover1, coverHeight);
    scalingheight(scope, scrollcover2, coverHeight);
    scrollcover2.setX(scope.W());
    layOutRow(lettercontainer, scrollcover1.width());

    addButton(scrollcover1.need("homeBtn"), taps.home);
    addButton(scrollcover2.need("pausebtn"), taps.pause);
    for (const Letter& letter : letters) {
        const Clip button = scrollAlpha_.need(letter.name());
        button.setVisible(allLetters || letter.isFree());
        // Compares addresses, so `current` has to be the element of `letters` itself; a copy would
        // get no border.
        button.need("bordermc").setVisible(&letter == &current);
        // `letter` can be held by reference since the table outlives the strip, but `taps` belongs
        // to the caller, so its action is copied.
        scope.onTap(button, [&letter, choose = taps.letter] { choose(letter); });
    }
    const Clip badge = scrollAlpha_.need("indownbtnpaid");
    badge.setVisible(!allLetters);
    scope.onTap(badge, taps.download);
    scrollAlpha_.child("indownbtnfree").hide();
    if (!current.isFree()) scrollTo(current);
}

void LetterStrip::addButton(const Clip& button, const Action& action) const {
    addEffect(scope_, button);
    scope_.onTap(button, action);
}

void LetterStrip::layOutRow(const Clip& container, double coverWidth) {
    const double W = scope_.W(), H = scope_.H();
    scalingheight(scope_, scrollAlpha_, W == 2048 ? 0.132 : rowHeight);
    container.add(scrollAlpha_);
    scrollAlpha_.setY((barHeight * H - scrollAlpha_.height()) / 2 - (H == 1200 || H == 1536 ? 12 : 10));
    scroll_.verticalScrollingEnabled = false;
    // The window is what two covers leave: with W at 1000 and covers of 100 it is 800 wide and
    // starts at 100.
    scroll_.addScrollControll(scrollAlpha_, container, {0, 0, W - 2 * coverWidth, rowHeight * H});
    container.setX(coverWidth);
}

void LetterStrip::scrollTo(const Letter& letter) {
    scroll_.scrollTo({scrollAlpha_.child(letter.name()).x() / scrollDivisor(scope_, letter), 0});
}

} // namespace wt::alphabet
