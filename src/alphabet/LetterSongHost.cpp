/*
 * Runs the letter songs one after another: it loads a letter's art, opens the controller and the
 * letter strip on it, and answers the events that the controller raises. "unloadInternal" leads to
 * the next or previous letter, or to a dialog when the pack needed is not complete. What belongs
 * to the current letter hangs on `letterScope_`, which is cleared before another letter or the
 * dialog takes over.
 */
#include "alphabet/LetterSongHost.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt::alphabet {

LetterSongHost::LetterSongHost(Scope& scope, App& app) : scope_(scope), app_(app) {
    if (const Letter* letter = letterNamed(app.nav.rhyme_name)) {
        initLoad(*letter, Direction::Forward);
    } else {
        scope.log().line("there is no letter song \"{}\"", app.nav.rhyme_name);
        // Put off until the constructor has finished, as it leaves the scene that is still being
        // built.
        scope.after(0ms, [this] { gotoMain(); });
    }
}

// `letter` is captured by reference in the load and in later handlers, so it must outlive them.
void LetterSongHost::initLoad(const Letter& letter, Direction arrival) {
    letterScope_.clear();
    app_.nav.rhyme_name = letter.name();
    letterScope_.loadArt(artFile(findContent(scope_.files(), letter.pack()) / "AlphabetsSWF" / letter.name()),
                         [this, &letter, arrival](const Clip& root) { loadAlphaCompleted(root, letter, arrival); });
}

void LetterSongHost::loadAlphaCompleted(const Clip& root, const Letter& letter, Direction arrival) {
    if (!AlphabetControllerDocClass::canPlay(root)) return gotoMain();
    scope_.baseLayer().add(root);
    // The handlers must be in place before `loadAlphabets`, whose first scene may raise one of
    // these events at once. A to D belong to `freePack` and E to Z to `paidPack`: the button is
    // hidden where it would lead from one into the other and that pack is incomplete.
    letterScope_.on("unloadInternal", [this, &letter] { unloadfrominside(letter); });
    letterScope_.on("chkinPurchase", [this] { alphabetAS_->prevBtn.setVisible(complete(paidPack)); });
    letterScope_.on("chkindownlettE", [this] { alphabetAS_->prevBtn.setVisible(complete(freePack)); });
    letterScope_.on("chkindownlettZ", [this] { alphabetAS_->nextBtn.setVisible(complete(freePack)); });
    alphabetAS_.open(root, letter).loadAlphabets(arrival);
    strip_.open(root, letter, complete(paidPack),
                LetterStrip::Taps{.home = [this] { gotoMain(); },
                                  .pause = [this] { pauseApp(); },
                                  .download = [this] { showNotDownloaded(); },
                                  .letter = [this](const Letter& tapped) { initLoad(tapped, Direction::Forward); }});
    // `LetterScene` has raised the picture already; this repeats it now that the strip has been
    // opened on the same root.
    root.child("clip").raise();
}

// Going forward, the packs are checked here too, because the song can run past the end of D or Z
// with no button pressed. Going backward relies on the hidden button at A1 and E1.
void LetterSongHost::unloadfrominside(const Letter& letter) {
    if (alphabetAS_->changescbtn == Direction::Backward) return initLoad(letter.previous(), Direction::Backward);
    if (letter.character == 'D' && !complete(paidPack))
        return downloadinside("Songs E to Z are not downloaded.\nDo you wish to download?");
    if (letter.character == 'Z' && !complete(freePack))
        return downloadinside("Songs A to D are not downloaded.\nDo you wish to download?");
    initLoad(letter.next(), Direction::Forward);
}

void LetterSongHost::downloadinside(std::string_view text) {
    const Clip dialogbox = showNotDownloaded();
    // The dialog was scaled to the screen's height; if that leaves it narrower than the screen, it
    // is scaled to the full width instead.
    if (dialogbox.width() < scope_.W()) scalingwidth(scope_, dialogbox, 1);
    dialogbox.need("dialogBox/dialogtext").setText(text);
}

// Ends the letter for good: every way out of the dialog leads to the menus.
Clip LetterSongHost::showNotDownloaded() {
    scope_.setFrameRate(normalFrameRate);
    letterScope_.clear();
    scope_.sound().stopAll();
    const Clip dialogbox = scope_.show("DialogBox");
    dialogbox.gotoAndStop("download");
    scalingheight(scope_, dialogbox, 1);
    dialogbox.moveTo(screenCentre(scope_));
    const Clip closebox = showAt(scope_, "longpopupclose", 0.1, {});
    // Placed in a second step, because the offset from the corner needs the scaled size.
    closebox.moveTo({scope_.W() - closebox.width() / 2 - 10, closebox.height() / 2 + 10});

    // Packs are fetched from the menus, so the download button too only leads there.
    const Action exitfromads = [this] { gotoMain(); };
    scope_.onTap(dialogbox.need("downbtn"), exitfromads);
    scope_.onTap(closebox, exitfromads);
    app_.overlays.claim(scope_, Overlay::Dialog, exitfromads);
    // With neither clip on the screen there would be nothing to tap, so it leaves by itself.
    if (!closebox && !dialogbox) scope_.after(0ms, exitfromads);
    return dialogbox;
}

void LetterSongHost::pauseApp() {
    // A repeated pause replaces the earlier cover and button instead of stacking new ones on them.
    pauseScope_.clear();
    alphabetAS_->pauseSound();
    const Clip pausecover = addCover(pauseScope_), resume = pauseScope_.show("btnResume");
    scalingwidth(scope_, resume, 0.2);
    resume.moveTo(screenCentre(scope_));
    const Action resumeApp = [this] {
        scope_.setFrameRate(normalFrameRate);
        pauseScope_.clear();
        alphabetAS_->resumeSound();
    };
    pauseScope_.onTap(pausecover, resumeApp);
    pauseScope_.onTap(resume, resumeApp);
}

// Returns to the button page if `btn_name` is "ABC", and to the main panel otherwise.
void LetterSongHost::gotoMain() {
    scope_.setFrameRate(normalFrameRate);
    scope_.sound().stopAll();
    app_.scenes.goTo(app_.nav.btn_name == "ABC" ? scenes::buttonPage : scenes::mainPanel);
}

} // namespace wt::alphabet
