/*
 * Switches the phonics page between its strip of buttons and the group of one letter. In each
 * range of slots, a pack shows either its download button or its letters. A tapped letter puts its
 * number in framenum and opens the group at that frame; a tapped item there fills in the
 * navigation fields that PhonicsPlaylist starts from, and changes the scene.
 */
#include "activities/phonics/PhonicsPage.h"

#include "activities/phonics/PhonicsList.h"
#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

// Three download buttons, the unused slot and 26 letters make up the 30.
constexpr std::size_t slotsPerRange = 30, unusedSlot = 3;
/// A letter button's name is this many characters and then the letter's number.
constexpr std::size_t letterPrefix = 7;

} // namespace

PhonicsPage::PhonicsPage(Scope& scope, App& app, ScrollManageDocClass& scroll, const Clip& menu, int ranges,
                         Clip backBtn)
    : scope_(scope), app_(app), scroll_(scroll), ranges_(ranges), contents_(menu.child("contents")),
      boingAnimation_(contents_.child("boingAnimation")), backBtn_(std::move(backBtn)) {
    scope.onTap(boingAnimation_, [this](const PointerEvent& tap) { openPhonics(tap); });
    scope.listen(app.sharedSounds.phonicsPackReady, [this] { checkDownload(); });
    checkDownload();
    addForeground(0.25);
}

void PhonicsPage::checkDownload() {
    for (int range = 0; range < ranges_; ++range) showPhonicsPackButtons(range * slotsPerRange);
    // The exchange clears the flag, so coming back from the playlist reopens the letter's group
    // once, and a later pass caused by a finished pack does not.
    if (std::exchange(app_.nav.backfromPhonics, false)) _btnClicked3();
}

void PhonicsPage::showPhonicsPackButtons(std::size_t start) {
    // A slot past the end of the array yields an empty Clip instead of an out-of-bounds read.
    const auto slot = [&, &buttons = scroll_.getBtnArr()](std::size_t offset) {
        return start + offset < buttons.size() ? buttons[start + offset] : Clip();
    };
    slot(unusedSlot).hide();
    for (std::size_t i = 0; const PhonicsPack& pack : phonicsPacks) {
        const Clip download = slot(i++);
        const bool complete = app_.downloads.checkingFileInDevice(download.name());
        download.setVisible(!complete);
        const auto fetch = [this, download] { app_.downloadFiles(download.name()); };
        scope_.onTap(download, fetch, "download");

        for (int n = 0; n < pack.letters; ++n) {
            const Clip letter = slot(pack.firstSlot + n);
            letter.setVisible(complete);
            const auto open = [this, name = letter.name()] {
                // The min keeps substr from throwing on a name shorter than the prefix. Text that
                // is not a number opens letter 1.
                app_.nav.framenum = toInt(name.substr(std::min(letterPrefix, name.size()))).value_or(1);
                _btnClicked3();
            };
            scope_.onTap(letter, open, "letter");
        }
    }
}

void PhonicsPage::_btnClicked3() {
    foreground_.unload();
    contents_.show();
    // The position has to be read before the strip is removed; openPhonics stores it in the
    // navigation state.
    scroll_.innerContScrollPos = scroll_.stripPosition();
    scroll_.removeStrip();
    boingAnimation_.gotoAndStop(app_.nav.framenum);
    // Without a close button, the back button is the only way out of the group.
    backBtn_.setVisible(!boingAnimation_.need("cancelBtn"));
}

void PhonicsPage::openPhonics(const PointerEvent& tap) {
    // The tap can land on a nested clip, so this climbs to the direct child of boingAnimation_,
    // whose name says what was tapped.
    Clip button = tap.target;
    while (button && button.parent() != boingAnimation_) button = button.parent();
    if (button.name() == "cancelBtn" || button.name() == "cancelBtn2") return closeGroup();

    // The name holds item, place and position: "a_for_apple$3$2" is the third item of its letter
    // and index 2 of phonicsArray.
    const auto parts = split(button.name(), "$");
    if (parts.size() != 3) return;
    // The defaults 0 and -1 fall outside the ranges tested next, so parts that are not numbers are
    // turned away there too.
    const int place = toInt(parts[1]).value_or(0), position = toInt(parts[2]).value_or(-1);
    if (place < 1 || place > itemsPerLetter || position < 0 || position >= std::ssize(phonicsArray)) return;

    Navigation& nav = app_.nav;
    nav.currPage = scroll_.getPage();
    nav.phonScrollPos = *scroll_.innerContScrollPos;
    nav.rhyme_name = parts[0];
    nav._songPos = place;
    nav.mainSongPos = position;
    app_.scenes.goTo(scenes::phonics);
}

void PhonicsPage::closeGroup() {
    scroll_.addStrip();
    contents_.hide();
    addForeground(0.17);
    backBtn_.show();
    backBtn_.raise();
}

void PhonicsPage::addForeground(double sunk) {
    foreground_.unload();
    foreground_ = scope_.show("phonForeground");
    scalingwidth(scope_, foreground_, 1);
    // With sunk at 0.25, a foreground 200 high gets y = H + 50 on a wide screen, and y = H on
    // others.
    foreground_.setY(scope_.H() + (isWide(scope_) ? sunk * foreground_.height() : 0));
}

} // namespace wt
