/*
 * Asks for a sum before it opens the settings. setParentalLock draws the two numbers and wires up
 * the digit buttons; checkAnswer keeps the first tap in tens_ and judges the answer at the second.
 */
#include "settings/ParentalQuestion.h"

#include "kit/Chance.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"

namespace wt {
namespace {

// The sums stay between 12 and 27, so they have two digits, as an answer of two taps requires.
constexpr int minNum1 = 10, maxNum1 = 20, minNum2 = 2, maxNum2 = 7;
constexpr std::array digitNames = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

} // namespace

void ParentalQuestion::offer() {
    scope_.onTap(addSettingBtn(scope_), [this] { setParentalLock(); });
}

void ParentalQuestion::setParentalLock() {
    // Removes a question that is still open, so that there is one at a time.
    open_.clear();
    const Action close = [this] { backfromsett(); };
    open_.onTap(addbgcover(open_), close);
    const Clip pLock = open_.show("parentalLock");
    scalingwidth(open_, pLock, 0.8);
    pLock.moveTo(screenCentre(open_));
    const Clip box = pLock.need("parental_lock");
    // Without its cancel button or the text field for the sum, the question is closed at once.
    if (!box.needAll({"cancelBtn", "wrongAnsTxt"})) return close();

    addEffect(open_, box.child("cancelBtn"));
    open_.onTap(box.child("cancelBtn"), close);
    app_.overlays.claim(open_, Overlay::ParentalQuestion, close);

    firstNO_ = getRandom(open_.random(), minNum1, maxNum1);
    secondNO_ = getRandom(open_.random(), minNum2, maxNum2);
    // A question closed after one tap leaves its digit behind, which would otherwise count as the
    // tens of this one.
    tens_.reset();
    wrongAnsTxt_ = box.child("wrongAnsTxt");
    showSum("?");
    for (int digit = 0; digit < int(digitNames.size()); ++digit)
        onFeltTap(open_, box.need(digitNames[digit]), [this, digit] { checkAnswer(digit); });
}

void ParentalQuestion::checkAnswer(int digit) {
    if (!tens_) {
        tens_ = digit;
        // A first tap on 1 shows the answer as "1_".
        return showSum(fmt::format("{}_", digit));
    }
    // The question closes whether the answer is right or wrong. For 14 + 5, the taps 1 and 9 make
    // 10 * 1 + 9 = 19 and open the settings.
    backfromsett();
    if (10 * *tens_ + digit == firstNO_ + secondNO_) app_.scenes.goTo(scenes::settings);
}

void ParentalQuestion::showSum(std::string_view answer) const {
    wrongAnsTxt_.setText(fmt::format("{} + {} = {}", firstNO_, secondNO_, answer));
}

} // namespace wt
