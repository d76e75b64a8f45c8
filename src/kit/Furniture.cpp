/*
 * Puts the shared buttons, covers and backgrounds on the stage, sized by the screen's W and H, and
 * gives controls their press effects. The buttons go through `showAt`, which scales before it
 * places, and both effects share `onPressUntilRelease`. Clips and listeners hang on the scope that
 * the caller passes.
 */
#include "kit/Furniture.h"

#include "kit/Fit.h"

namespace wt {
namespace {

Clip addCornerButton(Scope& scope, const std::string& name) {
    // Both margins are shares of H, so the gap at the left equals the gap at the top.
    return showAt(scope, name, 0.12, {0.02 * scope.H(), 0.02 * scope.H()});
}

void onPressUntilRelease(Scope& scope, const Clip& control, Action pressed, Action released) {
    // The release is listened for only while the control is down, so nothing stays behind a control that has gone.
    scope.onPress(
        control,
        [&scope, pressed, released, down = std::make_shared<Job>()] {
            pressed();
            // Holds the release listener while one is waiting, so a second press before the
            // release adds no other.
            if (*down) return;
            *down = scope.onRelease(scope.stage(), [released, down] {
                // Empties `down`, so that the next press can listen again.
                down->cancel();
                released();
            });
        },
        "press effect");
}

} // namespace

Clip showAt(Scope& scope, const std::string& libraryName, double height, Point at) {
    Clip clip = scope.show(libraryName);
    scalingheight(scope, clip, height);
    clip.moveTo(at);
    return clip;
}

Clip addNRHomeButton(Scope& scope) {
    Clip button = addCornerButton(scope, "btnhome");
    addEffect(scope, button);
    return button;
}

Clip addFeltHomeButton(Scope& scope) {
    Clip button = addCornerButton(scope, "btnhome");
    addFeel(scope, button);
    return button;
}

Clip addBackButton(Scope& scope) { return addCornerButton(scope, "btnBack"); }

Clip addBtnToSkip(Scope& scope) {
    Clip button = showAt(scope, "skipbutton", 0.1, {});
    // The width is known only after the scaling, hence the second move. On a screen of 1000 by
    // 600, a button of 120 by 60 goes to 870, 530.
    button.moveTo({scope.W() - button.width() - 10, scope.H() - button.height() - 10});
    return button;
}

Clip addSettingBtn(Scope& scope) {
    Clip button = showAt(scope, "SettingButton", 0.09, {0, 0.01 * scope.H()});
    button.setX(scope.W() - button.width() - 0.02 * scope.H());
    addEffect(scope, button);
    return button;
}

Clip addCover(Scope& scope) {
    Clip cover = scope.show("cover");
    stretchOverScreen(scope, cover);
    return cover;
}

Clip addbgcover(Scope& scope) {
    Clip cover = scope.show("cover");
    coverScreen(scope, cover);
    cover.moveTo(screenCentre(scope));
    return cover;
}

Clip addMenuAndReplayButton(Scope& scope) {
    // Goes up first, so that the buttons lie over it. The caller gets only the buttons' clip; the
    // cover stays until the scope ends.
    addbgcover(scope);
    return showAt(scope, "finishVw", 0.25, screenCentre(scope));
}

void addBacking(Scope& scope) {
    const Clip backing = scope.create("loadingCover");
    stretchOverScreen(scope, backing);
    // Added to the base layer by hand, since `show` would put it on top of the stage.
    scope.baseLayer().add(backing);
}

void addScroll(Scope& scope) {
    coverScreen(scope, scope.show("main_bg"));
    const Clip cloudstar = scope.show("cloudAndStar");
    coverScreen(scope, cloudstar);
    cloudstar.moveTo({scope.W() / 2, scope.H()});
}

void addEffect(Scope& scope, const Clip& button) {
    onPressUntilRelease(
        scope, button, [button] { button.gotoAndStop(2); }, [button] { button.gotoAndStop(1); });
}

// The release sets a default color transform and not the earlier one, so this suits controls that
// have no tint of their own.
void addFeel(Scope& scope, const Clip& control) {
    onPressUntilRelease(
        scope, control, [control] { control.setColor(ColorTransform::multiplied(0.5)); },
        [control] { control.setColor({}); });
}

// Place and size lose their fractions: a box of 99.9 by 50 at 10.7, 20.2 becomes 99 by 50 at 10,
// 20. The alpha goes on the inner fill, and the outer sprite keeps its own.
Clip RectangleSprite(Scope& scope, Color color, const Rect& box, double alpha) {
    Clip sprite = scope.newClip();
    const Clip fill = scope.newClip();
    fill.drawRect({0, 0, std::trunc(box.width), std::trunc(box.height)}, color);
    fill.setAlpha(alpha);
    fill.setInput(false);
    sprite.add(fill);
    sprite.moveTo({std::trunc(box.x), std::trunc(box.y)});
    return sprite;
}

Job freezeShortly(Scope& scope) {
    const Job onPause = scope.after(50ms, [&scope] { scope.setFrameRate(0); });
    return scope.onEnd([&scope, onPause] {
        // Comes first: if the pause ends within 50 ms, the timer would otherwise still stop the
        // frame loop, with nothing left to start it again.
        onPause.cancel();
        scope.setFrameRate(normalFrameRate);
    });
}

} // namespace wt
