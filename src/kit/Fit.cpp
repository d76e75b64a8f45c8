/*
 * Scales both axes by one ratio, wanted size over present size; only `stretchOverScreen` sets them
 * apart.
 */
#include "kit/Fit.h"

namespace wt {
namespace {

void scaleBy(const Clip& clip, double wanted, double size) {
    // A clip without size keeps its scale. One 50 wide at scale 0.5, wanted 200 wide, gets 0.5 *
    // 200 / 50 = 2.
    if (size <= 0) return;
    clip.setScaleX(clip.scaleX() * wanted / size);
    clip.setScaleY(clip.scaleY() * wanted / size);
}

} // namespace

void fitHeight(const Clip& clip, double height) { scaleBy(clip, height, clip.height()); }
void fitWidth(const Clip& clip, double width) { scaleBy(clip, width, clip.width()); }

void coverScreen(const Scope& scope, const Clip& clip, double widthFactor, double heightFactor) {
    scalingwidth(scope, clip, widthFactor);
    if (clip.height() < scope.H()) scalingheight(scope, clip, heightFactor);
}

void fitAcrossScreen(const Scope& scope, const Clip& clip, double factor) {
    scalingwidth(scope, clip, factor);
    // Needs the scaled height: at H 600, a band 400 high goes to y 100.
    clip.moveTo({0, (scope.H() - clip.height()) / 2});
}

void stretchOverScreen(const Scope& scope, const Clip& clip) {
    clip.setWidth(scope.W());
    clip.setHeight(scope.H());
    clip.moveTo(screenCentre(scope));
}

} // namespace wt
