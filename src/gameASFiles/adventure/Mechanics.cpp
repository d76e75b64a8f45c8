/*
 * Runs the jigsaw, sorting and colouring mechanics that mini-games share, along with small helpers
 * that show, hide and rewind clips by name. Each arm function moves its rule into the turn, since
 * the handlers it registers refer to that rule long after the call has returned. Progress is kept
 * in the turn too, and the handler that completes the task calls `onComplete`. Sorting and
 * colouring have reset functions that restore the state their arm functions start from; a jigsaw's
 * caller resets its own pieces.
 */
#include "gameASFiles/adventure/Mechanics.h"

#include "kit/Fit.h"
#include "kit/Paint.h"

namespace wt::adventure {
namespace {

// The closing `t` ends the number, so the items of `container1` are not mixed up with those of a
// `container10`.
std::vector<Clip> itemsOf(const Clip& panel, int container) {
    return childrenNamed(panel, numbered("container", container, "t"));
}

} // namespace

// `names` is a copy, so the left operand stays as it was. `Names` is a standard library type, so
// code outside this namespace doesn't find the operator by its arguments.
Names operator+(Names names, const Names& more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

void showAll(const Clip& panel, const Names& names) { std::ranges::for_each(childrenOf(panel, names), &Clip::show); }
void hideAll(const Clip& panel, const Names& names) { std::ranges::for_each(childrenOf(panel, names), &Clip::hide); }

void rewindAll(const Clip& panel, const Names& names) {
    for (const std::string& name : names) panel.child(name).gotoAndStop(1);
}

void putAway(const Clip& panel, const Names& names) {
    hideAll(panel, names);
    rewindAll(panel, names);
}

void playStars(Turn& turn) {
    const Clip stars = turn.panel.child("stars");
    playThrough(turn.scope, stars, [stars] { stars.gotoAndStop(1); });
}

// The cue is tested before the last frame is, so a cue on the last frame still sounds. `then` runs
// after the clip has stopped and may therefore hide or move it.
void playToEnd(Turn& turn, const Clip& clip, std::string cue, SoundName sound, Action then) {
    clip.show();
    clip.play();
    const auto ended = [&turn, clip, cue = std::move(cue), sound] {
        if (clip.label() == cue) turn.play(sound);
        return clip.onLastFrame();
    };
    when(turn.scope, clip, ended, [clip, then = std::move(then)] {
        clip.stop();
        then();
    });
}

// `onPlace` and `onComplete` are called without a test and must be set; `onPickUp` and `onMiss`
// may be left empty.
void armJigsaw(Turn& turn, Jigsaw jigsaw) {
    const Jigsaw& rule = turn.keep<Jigsaw>(std::move(jigsaw));
    int& placed = turn.keep<int>(0);
    for (int k = 1; k <= rule.count; ++k) {
        const Clip piece = turn.panel.child(numbered("o", k)), outline = turn.panel.child(numbered("o", k, "Target"));
        // One scope for each piece, so that a piece that has snapped into place can be disarmed
        // while the others stay loose.
        Scope& loose = turn.keep<Scope>(turn.input);
        const auto pickUp = [&rule, k](const Clip&) {
            if (rule.onPickUp) rule.onPickUp(k);
        };
        const auto drop = [&, k, outline](const Held& held) {
            if (!held.piece.overlaps(outline)) {
                held.returnHome();
                turn.play(missSound);
                if (rule.onMiss) rule.onMiss(k);
                return;
            }
            loose.clear();
            held.piece.moveTo(outline.position());
            rule.onPlace(k, held.piece, outline);
            // With four pieces, the first three drops leave `placed` at 1, 2 and 3 and return
            // here; the fourth goes on to finish.
            if (++placed < rule.count) return;
            hideAll(turn.panel, piecesAndOutlines(rule.count));
            turn.hideSkip();
            rule.onComplete();
        };
        turn.keep<DragAndDrop>(
                loose,
                DragAndDrop::Options{.raise = true, .heldFrame = rule.heldFrame, .onPickUp = pickUp, .onDrop = drop})
            .arm(piece);
    }
}

// `items` is the total over all containers, not the number in each. Both callbacks must be set.
void armSorting(Turn& turn, Sorting sorting) {
    const Sorting& rule = turn.keep<Sorting>(std::move(sorting));
    int& collected = turn.keep<int>(0);
    for (int c = 1; c <= rule.containers; ++c) {
        const auto drop = [&, container = turn.panel.child(numbered("container", c))](const Held& held) {
            if (rule.heldFrame > 0) held.piece.gotoAndStop(1);
            // Measured before the item flies home, because afterwards its position no longer tells
            // where it was dropped.
            const bool inside = held.piece.overlaps(container);
            held.returnHome();
            if (!inside) return;
            held.piece.hide();
            container.nextFrame();
            rule.onCollect(container);
            if (++collected >= rule.items) rule.onComplete();
        };
        // One handler for each container, armed with that container's own items only. An item
        // dropped on another container therefore counts as a miss.
        auto& drag = turn.keep<DragAndDrop>(
            turn.input, DragAndDrop::Options{.raise = true, .heldFrame = rule.heldFrame, .onDrop = drop});
        for (const Clip& item : itemsOf(turn.panel, c)) drag.arm(item);
    }
}

void resetSorting(const Clip& panel, int containers) {
    rewindAll(panel, numberedNames("container", containers));
    for (int c = 1; c <= containers; ++c) {
        for (const Clip& item : itemsOf(panel, c)) {
            item.gotoAndStop(1);
            item.show();
        }
    }
}

std::vector<Clip> swatchesOf(const Clip& panel) {
    auto swatches = panel.children();
    std::erase_if(swatches, [](const Clip& child) { return !child.name().starts_with('x'); });
    return swatches;
}

void armColouring(Turn& turn, Colouring colouring) {
    const Colouring& rule = turn.keep<Colouring>(std::move(colouring));
    // Empty until a swatch is tapped; until then, taps on regions do nothing.
    auto& selectedColour = turn.keep<std::optional<Color>>();
    for (const Clip& swatch : swatchesOf(turn.panel)) {
        turn.input.onTap(swatch, [&, swatch] {
            selectedColour = swatchColor(swatch.name());
            for (const Clip& other : swatchesOf(turn.panel)) {
                other.gotoAndStop(1);
                other.child("inner").gotoAndStop(1);
            }
            swatch.gotoAndStop(2);
        });
    }
    // Apart from the swatches' taps, so that the regions can be disarmed alone.
    Scope& painting = turn.keep<Scope>(turn.input);
    const auto regions = childrenOf(turn.panel, rule.regions);
    for (const Clip& region : regions) {
        painting.onTap(region, [&, region, regions] {
            if (!selectedColour) return;
            paint(region, *selectedColour);
            turn.play(rule.sound);
            // Looks at the regions themselves instead of counting taps, so painting one region
            // twice doesn't bring the end nearer.
            if (!std::ranges::all_of(regions, isPainted)) return;
            painting.clear();
            rule.onComplete();
        });
    }
}

void resetColouring(const Clip& panel, const Names& regions) {
    for (const Clip& region : childrenOf(panel, regions)) paint(region, unpainted);
    for (const Clip& swatch : swatchesOf(panel)) {
        swatch.gotoAndStop(1);
        // Left playing until the first tap on a swatch, which stops the `inner` of each swatch on
        // frame 1.
        swatch.child("inner").gotoAndPlay(1);
    }
}

} // namespace wt::adventure
