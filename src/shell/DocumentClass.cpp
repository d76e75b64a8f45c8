/*
 * Owns the running program: it turns the scene table into entry actions, shows the splash, and
 * reacts to the device. Entering a scene may close the old screen, set the idle mode and sound,
 * run a script and open a new screen, in that order. The scene manager, the open screen and the
 * frame that opened it together decide who gets the back key. Scenes have to be defined before the
 * first goTo(), which is why the constructor does that first.
 */
#include "shell/DocumentClass.h"

#include "kit/Chance.h"
#include "kit/Fit.h"
#include "packs/FirstRunCopy.h"
#include "platform/display/Input.h"
#include "settings/CleanUp.h"
#include "shell/SceneTable.h"

namespace wt {

DocumentClass::DocumentClass(Scope& parent, Addresses addresses) : app_(parent, std::move(addresses)) {
    defineScenes();
    displaySettings();
    entryLogo();
    copyCommonSnds(app_.scope);
    deleteContentFirstTime(app_);
    app_.scenes.goTo(scenes::start);
}

void DocumentClass::defineScenes() {
    for (const SceneRow& row : sceneTable()) {
        // The row is captured by reference, so sceneTable() must return rows that outlive this
        // controller. A row without a screen leaves the open one in place, and screenFrame_ then
        // still names the earlier frame.
        app_.scenes.define(row.where, [this, &row] {
            if (row.screen) screen_.close();
            if (row.idle) app_.scope.device().setIdleMode(*row.idle);
            if (row.sound == EntrySound::Silence || row.sound == EntrySound::SilenceThenMusic)
                app_.scope.sound().stopAll();
            if (row.sound == EntrySound::Music || row.sound == EntrySound::SilenceThenMusic)
                app_.music.playInstrumental();
            if (row.script) row.script(app_);
            if (!row.screen) return;
            screenFrame_ = row.where;
            screen_.openWith([&](Scope& scope) { return row.screen(scope, app_); });
        });
    }
}

void DocumentClass::displaySettings() {
    Scope& scope = app_.scope;
    scope.input().setMode(InputMode::Gesture);
    Device& device = scope.device();
    // On other processors none of these listeners is attached, so activation, deactivation and
    // keys do nothing there.
    if (!device.isArm()) return;
    scope.listen(device.deactivated, [this] { handleDeactivate(); });
    scope.listen(device.activated, [this] { handleActivate(); });
    scope.listen(device.keyPressed, [this](DeviceKey key) { handleKeys(key); });
}

void DocumentClass::entryLogo() {
    Scope& scope = app_.scope;
    const Clip companylogo = scope.show(getRandom(scope.random(), 1, 2) == 1 ? "entrylogo" : "entrylogo2");
    scalingheight(scope, companylogo, 1);
    // Fitting the height can leave bars at the sides; fitting the width instead then closes them.
    if (companylogo.width() < scope.W()) scalingwidth(scope, companylogo, 1);
    companylogo.moveTo(screenCentre(scope));
    scope.play(appFile("library/rhymes_logo.mp3"));

    const auto logoanimationcompleted = [this, companylogo] {
        // Both the art's event and the timer below call this. The first call sets the flag and the
        // second returns, so the menu is not entered again later, from whatever scene is showing
        // by then.
        if (std::exchange(logocomplete_, true)) return;
        companylogo.unload();
        app_.scenes.goTo(scenes::menuLoad);
    };
    scope.on("logoanimcomplete", logoanimationcompleted);
    // Splash art that is missing, or never raises the event, must not keep the menu away.
    scope.after(frameTime * (companylogo.frameCount() + 1), logoanimationcompleted);
}

// The program quits in the background except on the settings and shared-sounds scenes, during a
// download, or while the device may sleep as normal. Sound stops in either case.
void DocumentClass::handleDeactivate() {
    app_.scope.sound().stopAll();
    const SceneFrame scene = app_.scenes.current();
    const bool stays = scene == scenes::settings || scene == scenes::sharedSounds || app_.downloads.downstarted() ||
                       app_.scope.device().idleMode() == IdleMode::Normal;
    if (!stays) app_.scope.device().quit();
}

void DocumentClass::handleActivate() {
    constexpr std::array menuScenes = {scenes::start, scenes::loadButtons, scenes::mainPanel, scenes::panelHop};
    // Compares only the scene part, so every frame of a menu scene counts as the menu.
    const bool onMenu = std::ranges::count(menuScenes, app_.scenes.current().scene, &SceneFrame::scene) > 0;
    app_.scope.device().setIdleMode(onMenu ? IdleMode::Normal : IdleMode::KeepAwake);
    // Coming back during the splash must not start the music over the logo's own sound.
    if (logocomplete_) app_.music.playInstrumental();
}

// Keys other than Back only silence the sound. For Back the order matters, as the first taker ends
// the chain: a running download or an open download box swallows the key without acting on it. The
// screen gets it only while its own frame is current, so one left open under a later scene does
// not react.
void DocumentClass::handleKeys(DeviceKey key) {
    if (key != DeviceKey::Back) return app_.scope.sound().stopAll();
    Overlays& overlays = app_.overlays;
    const bool taken = overlays.offerBackKey(Overlay::LoadingText) || app_.downloads.downstarted() ||
                       overlays.offerBackKey(Overlay::Dialog) || overlays.offerBackKey(Overlay::ParentalQuestion) ||
                       app_.downloads.boxShown();
    if (!taken && screen_ && screenFrame_ == app_.scenes.current()) screen_->backKey();
}

} // namespace wt
