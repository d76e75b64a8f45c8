/*
 * Shows a loading screen on which objects float upwards in an endless loop and can be popped by a
 * tap, with a home button to leave. Everything is set up once the art has loaded; after that, taps
 * and a per-frame closure for each object do the work.
 */
#include "activities/Activities_files/LoadingActScreen.h"

#include "activities/wall/ActivityRow.h"
#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Sounds.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

constexpr double risePerFrame = 3;

void floatUp(const Clip& object, double startLine) {
    // With a start line of 400 and a height of 50, an object rises 3 a frame until it is above
    // -450, then starts again at 400, back on frame 1 and ready to pop.
    if (object.y() < -startLine - object.height()) {
        object.gotoAndStop(1);
        object.setY(startLine);
    } else {
        object.moveBy({0, -risePerFrame});
    }
    // A popped object holds its last frame while it rises on, until the return to the start line
    // resets it.
    if (object.onLastFrame()) object.stop();
}

} // namespace

void showLoadingActScreen(Scope& scope, Action onHome) {
    scope.loadArt(wallArt("loadingScreen"), [&scope, onHome](const Clip& root) {
        const Clip loadingAnim = root.need("loadingAnim");
        scope.stage().add(root);
        scalingheight(scope, loadingAnim, 1.01);
        loadingAnim.moveTo(screenCentre(scope));
        for (const Clip& object : childrenNamed(loadingAnim, "obj")) {
            object.gotoAndStop(1);
            scope.onTap(object, [&scope, object] {
                object.play();
                scope.play(sharedSound("zz_Games/Pop"));
            });
            // The line is read once here and kept by value, so floatUp does not search for lowerMc
            // on each frame.
            scope.everyFrame([object, line = loadingAnim.need("lowerMc").y()] { floatUp(object, line); });
        }
        scope.onTap(addFeltHomeButton(scope), onHome);
    });
}

} // namespace wt
