/*
 * Scales before it places, because `x`, `y` and `lift` measure the scaled clip. `lift` overrides
 * `y`, `fromCentre` overrides all three, and `cover` checks the height last.
 */
#include "Ungeneralise/SceneLayout.h"

#include "kit/Fit.h"

namespace wt {

void SceneLayout::apply(const Scope& scope, const Clip& scene) const {
    if (width) scalingwidth(scope, scene, *width);
    if (height) scalingheight(scope, scene, *height);
    if (x) scene.setX((scope.W() - scene.width()) * *x);
    if (y) scene.setY((scope.H() - scene.height()) * *y);
    if (lift) scene.setY(-scene.height() * *lift);
    if (fromCentre) scene.moveTo(screenCentre(scope) + *fromCentre);
    if (cover && scene.height() < scope.H()) scalingheight(scope, scene, *cover);
}

} // namespace wt
