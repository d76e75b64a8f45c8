/*
 * Steers the settings by pointer: it reads the parental sum off the screen, taps the answer digit
 * by digit, closes a prompt that is in the way and picks a tab. The other helpers look clips up by
 * the text or name they show at that moment. A sum or a box that is not as expected ends in
 * `Stuck`.
 */
#include "drive/ParentArea.h"

namespace wt::drive {

int askParentalQuestion(Driver& driver) {
    awaitMainPanel(driver);
    driver.tap(driver.find("SettingButton"));
    const std::string sum = driver.find("wrongAnsTxt").text();
    const auto words = split(sum, " ");
    // "3 + 4 = ?" gives five words, with the numbers in the first and the third.
    if (words.size() != 5 || words[1] != "+") throw Stuck("the parental question reads \"" + sum + "\"");
    return toInt(words[0]).value_or(0) + toInt(words[2]).value_or(0);
}

void tapDigit(Driver& driver, int digit) {
    driver.tap(driver.find(split("zero one two three four five six seven eight nine", " ").at(digit)));
}

void enterSettings(Driver& driver) {
    const int answer = askParentalQuestion(driver);
    // Two digits are tapped even for a small sum: 7 goes in as zero, seven. From 100 on, the first
    // would be 10 or more, and `at` throws.
    tapDigit(driver, answer / 10);
    tapDigit(driver, answer % 10);
    driver.awaitScene(scenes::settings);
}

void openSettingsTab(Driver& driver, const std::string& tab) {
    enterSettings(driver);
    if (driver.find("RateUs")) driver.tap(driver.find("cancelBtn"));
    driver.tap(driver.find(tab));
}

Clip findText(const Driver& driver, std::string_view text) {
    const auto found = driver.findAll([text](const Clip& clip) { return clip.isText() && clip.text() == text; });
    return found.empty() ? Clip() : found.back();
}

Clip downloadRow(const Driver& driver, std::string_view name) { return findText(driver, name).parent(); }

void tapOption(Driver& driver, std::string_view label) { driver.tap(findText(driver, label).parent()); }

void typeInBox(Driver& driver, std::size_t box, std::string_view text) {
    const auto boxes = driver.findAll([](const Clip& clip) { return clip.name() == "answerBox"; });
    if (box >= boxes.size()) throw Stuck(fmt::format("the page has no box {}", box));
    driver.tap(boxes[box]);
    driver.type(text);
}

} // namespace wt::drive
