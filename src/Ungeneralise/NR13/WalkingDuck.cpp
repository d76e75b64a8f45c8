/*
 * Walks a duck to its goal with a check on every frame, then swaps it for its twin at the same
 * place.
 */
#include "Ungeneralise/NR13/WalkingDuck.h"

namespace wt {

void WalkingDuck::addTo(SongScene& scene, const Clip& marker, const Clip& goal, bool absent) const {
    using namespace deeds;
    const std::string twinName = std::string(name) + "_R";
    const Clip duck = scene.figure(name), twin = scene.figure(twinName), measure = scene.figure(widthOf);
    // An empty clip stands for no gate, which lets the duck step on every frame at rest.
    const Clip legs = gate.clip.empty() ? Clip() : scene.figure(gate.clip);

    scene.prepare({rewind(name), rewind(twinName), hide(twinName)});
    if (absent) duck.hide();
    duck.setX(marker.x() - startsBehind * duck.width());
    const Deed stepBack = [duck, by = recoil] { duck.moveBy({-by, 0}); };
    scene.taps({{name, {play}}, {twinName, {stepBack, play}}}, Pointer::TouchTap);

    scene.eachFrame([=, row = *this] {
        const bool striding = !legs || (legs.frame() >= row.gate.from && legs.frame() <= row.gate.to);
        if (duck.frame() == 1 && striding) duck.moveBy({row.step, 0});
        for (const Clip& clip : {duck, twin})
            if (clip.onLastFrame()) clip.gotoAndStop(1);
        // With the goal at 500, a width of 80 and `stopsShort` 1.5, the swap comes at 380. It then
        // repeats each frame without harm, as the hidden duck is off frame 1 and stands still.
        if (absent || duck.x() < goal.x() - row.stopsShort * measure.width()) return;
        duck.gotoAndStop(row.swapFrame);
        duck.hide();
        twin.moveTo(duck.position());
        twin.show();
    });
}

} // namespace wt
