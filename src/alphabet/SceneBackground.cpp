/*
 * Fits a scene's background to the screen once, then serves two inputs: taps, which play a sound
 * and run the one effect that the scene's rules hold, and the frame check in watch, which stops,
 * rewinds or loops the clips. Either the element or the dolphin is looked up, and the other stays
 * an empty clip.
 */
#include "alphabet/SceneBackground.h"

#include "kit/Fit.h"

namespace wt::alphabet {
namespace {

constexpr std::array<Color, 3> flowerColors = {0xB800B6, 0xFFE000, 0x00E0CD};
constexpr int lastIdleFrame = 66;

} // namespace

SceneBackground::SceneBackground(Scope& scope, const Clip& bg, const SceneRules& rules, SoundClassAbc& sounds)
    : scope_(scope), rules_(rules), sounds_(sounds), backdrop_(bg.need("background")),
      element_(is<Dolphin>() ? Clip() : bg.need("backgroundelem")),
      dolphin_(is<Dolphin>() ? bg.need("dolphin") : Clip()) {
    setAllBgs();
    scope.onTap(bg, [this](const PointerEvent& tap) { playBganimation(tap); });
}

void SceneBackground::setAllBgs() const {
    coverScreen(scope_, backdrop_);
    coverScreen(scope_, element_);
    if (rules_.has(Centred)) element_.moveTo(screenCentre(scope_));
    if (rules_.has(Held)) element_.gotoAndStop(1);
    scalingheight(scope_, dolphin_, 0.1);
    dolphin_.gotoAndStop(1);
    dolphin_.hide();
}

void SceneBackground::watch() const {
    if (rules_.has(Rewound) && element_.onLastFrame()) element_.gotoAndStop(1);
    // Frames 1 to 66 are the idle loop. A tap jumps to 67, past this test, so the rest plays out
    // before the loop is entered again.
    if (is<Replay>() && element_.frame() == lastIdleFrame) element_.gotoAndPlay(1);
    if (!dolphin_.onLastFrame()) return;
    dolphin_.stop();
    // std::get would throw for another effect; a dolphin clip is looked up only when the effect is
    // Dolphin.
    if (std::get<Dolphin>(rules_.effect).stays) return;
    dolphin_.hide();
    dolphin_.gotoAndStop(1);
}

void SceneBackground::release() {
    element_.gotoAndStop(1);
    held_ = false;
}

void SceneBackground::playBganimation(const PointerEvent& tap) {
    // Returns before the sound, so an ignored tap is silent too.
    if (held_ || (is<Transition, ColorToggle, Mirror>() && tap.target.name() == "background")) return;
    sounds_.loadAndPlayBgSounds(rules_.soundName());
    std::visit([&](const auto& effect) { apply(effect, tap); }, rules_.effect);
}

void SceneBackground::apply(const ColorToggle& toggle, const PointerEvent& tap) {
    // One count serves all items: tapping one and then another gives the first colour, then the
    // second.
    tap.target.setColor(ColorTransform::solid(paintings_++ % 2 == 0 ? toggle.first : toggle.second));
}

void SceneBackground::apply(Dolphin, const PointerEvent& tap) {
    dolphin_.show();
    dolphin_.moveTo(tap.at);
    dolphin_.play();
}

void SceneBackground::apply(FlowerCycle, const PointerEvent&) {
    const auto paint = ColorTransform::solid(flowerColors[paintings_++ % flowerColors.size()]);
    element_.setColor(paint);
    backdrop_.setColor(paint);
    backdrop_.setAlpha(0.5);
}

void SceneBackground::apply(Replay, const PointerEvent&) { element_.gotoAndPlay(lastIdleFrame + 1); }

} // namespace wt::alphabet
