/*
 * Wraps the flower's art as numbered petals with an animation for each, and offers free play on
 * it. In free play, touching a petal moves the marker, sounds the note and starts the animation,
 * while a per-frame job rewinds the animations that have finished.
 */
#include "gameASFiles/flowerpiano/Keys.h"

#include "kit/Fit.h"
#include "platform/core/Strings.h"

namespace wt::flowerpiano {

// The class declares flower before tapMe, and must, because tapMe is looked up in it.
Keys::Keys(Scope& scope, const Clip& root, std::string_view flowerName)
    : flower(root.child(flowerName)), tapMe(flower.child("tapMe")) {
    tapMe.gotoAndStop(1);
    restPetals();
    restPlayed();
    for (int n = 1; n <= petalCount; ++n) {
        // The petal itself receives the touch, not its parts, and the animation lets touches
        // through to the petal.
        petal(n).setChildrenInput(false);
        played(n).setPassesInput(true);
    }

    const Clip bg = root.need("bg"), down = root.need("down");
    scalingheight(scope, bg, 4);
    bg.moveTo({});
    scalingheight(scope, down, 1.51);
    down.moveTo({(scope.W() - down.width()) / 2, 0.48 * scope.H()});
    scalingheight(scope, flower, 0.9);
    flower.moveTo(screenCentre(scope) - Point{flower.width(), flower.height()} * 0.5);
}

bool Keys::complete(const Clip& root, std::string_view flowerName) {
    std::vector<std::string> names{"tapMe"};
    for (int n = 1; n <= petalCount; ++n)
        names.insert(names.end(), {numbered("note", n), numbered("note", n, "played")});
    const Clip flower = root.need(flowerName);
    // A missing flower ends the test here, before its children are asked for.
    return flower && flower.needAll(names);
}

Clip Keys::petal(int number) const { return flower.child(numbered("note", number)); }
Clip Keys::played(int number) const { return flower.child(numbered("note", number, "played")); }

void Keys::restPetals() const {
    for (int n = 1; n <= petalCount; ++n) petal(n).gotoAndStop(1);
}

void Keys::restPlayed() const {
    for (int n = 1; n <= petalCount; ++n) played(n).gotoAndStop(1);
}

void Keys::rewindFinished() const {
    // Rewinding on the last frame makes each animation play once and rest at its start.
    for (int n = 1; n <= petalCount; ++n)
        if (played(n).onLastFrame()) played(n).gotoAndStop(1);
}

void playRandom(Scope& screen, Scope& game, const Clip& root) {
    const Keys keys(screen, root, "flower4");
    screen.everyFrame([keys] { keys.rewindFinished(); });
    for (int n = 1; n <= petalCount; ++n) {
        // The handlers outlive this function, so they copy keys; game is held by reference and
        // must outlive the screen.
        screen.on(keys.petal(n), Pointer::TouchOver, [keys, n, &game] {
            keys.tapMe.gotoAndStop(n);
            game.play(noteSound(n));
            keys.played(n).play();
        });
    }
}

} // namespace wt::flowerpiano
