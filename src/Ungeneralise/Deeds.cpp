/*
 * Defines the ready-made deeds that fill a scene's tables. Each does nothing until its row calls
 * it; most need just the clip, while arming and changing a mover's step go through the scene.
 */
#include "Ungeneralise/SongScene.h"

namespace wt::deeds {

const Deed play = [](const Clip& clip) { clip.play(); };
const Deed stop = [](const Clip& clip) { clip.stop(); };
const Deed show = [](const Clip& clip) { clip.show(); };
const Deed hide = [](const Clip& clip) { clip.hide(); };
const Deed rewind = stopOn(1);
const Deed restart = playFrom(1);
const Deed arm = [](SongScene& scene, const Clip& clip) { scene.setArmed(clip, true); };
const Deed disarm = [](SongScene& scene, const Clip& clip) { scene.setArmed(clip, false); };

Deed playFrom(int frame) {
    return [frame](const Clip& clip) { clip.gotoAndPlay(frame); };
}

Deed stopOn(int frame) {
    return [frame](const Clip& clip) { clip.gotoAndStop(frame); };
}

Deed placeAt(Point position) {
    return [position](const Clip& clip) { clip.moveTo(position); };
}

// Calls compound: a step of -3 doubled twice is -12, so a row that may run once only has to disarm
// itself.
Deed speedUp(double x, double y) {
    return [x, y](SongScene& scene, const Clip& clip) { scene.multiplyStep(clip, x, y); };
}

} // namespace wt::deeds
