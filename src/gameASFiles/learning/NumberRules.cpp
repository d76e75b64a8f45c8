/*
 * Builds rules for panels of letters and numbers: jigsaws, spelling, dragging objects to their
 * targets, choosing the right button and collecting a wanted number of things. Each public
 * function returns a Rule whose needs are checked at load, whose reset restores the panel and
 * whose arm binds the moves to one Stay. The drag rules go through armPieces, so their drop
 * handlers return false for a miss and true for a piece that is done with. The last right move
 * calls solve, which hides the skip button and reports the success.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/learning/Rules.h"
#include "kit/DragAndDrop.h"

namespace wt::learning {
namespace {

/// The rule of the pieces `o1`... and their targets, where `accept` says what a drop does.
Rule piecesAndTargets(int count, std::function<bool(Stay&, const Clip& piece, int& placed)> accept) {
    // A rule is armed anew for each stay, so the count of placed pieces is kept in the stay and
    // not in the rule.
    const auto arm = [=](Stay& stay) {
        armPieces(
            stay, numberedChildren(stay.panel, "o", count),
            [accept, &stay, &placed = stay.keep<int>()](const Clip& piece) { return accept(stay, piece, placed); });
    };
    return {{numberedNames("o", count), numberedNames("o", count, "Target")},
            [count](const Clip& panel) { resetDragDrop(panel, count); },
            arm};
}

// The rule holds `letters` as a view, so the characters must outlive it. An empty view makes a
// plain puzzle, which plays the panel's right sound in place of a letter.
Rule jigsaw(int count, std::string_view letters) {
    const bool repeatLetter = letters.size() > 1 && letters[0] == letters[1];
    return piecesAndTargets(count, [=](Stay& stay, const Clip& piece, int& placed) {
        const auto pieces = numberedChildren(stay.panel, "o", count),
                   outlines = numberedChildren(stay.panel, "o", count, "Target");
        const auto index = std::size_t(std::ranges::find(pieces, piece) - pieces.begin());
        // With letters "oobk", `o1` and `o2` carry the same letter, so each may lie on the other's
        // outline, though its own is tried first. A filled outline is hidden and no longer fits:
        // if `o1` took the second, `o2` can still go to the first.
        const auto fits = [&](const Clip& outline) { return outline.visible() && piece.overlaps(outline); };
        const Clip outline =
            repeatLetter && index < 2 && !fits(outlines[index]) ? outlines[1 - index] : outlines[index];
        if (!fits(outline)) return false;

        piece.moveTo(outline.position());
        outline.hide();
        stay.playStars(middleOf(piece));
        letters.empty() ? stay.playRightSnd() : stay.play(gameWord(letters.substr(index, 1)));
        if (++placed < count) return true;
        // The picture is optional, as `needs` does not list it. Without one, the joined pieces
        // stay on show.
        if (const Clip picture = stay.panel.child("finalAnimation")) {
            hidePiecesAndOutlines(stay.panel, count);
            showAndPlay(picture);
        }
        stay.panel.child("incompletePiece").hide();
        stay.solve();
        return true;
    });
}

} // namespace

Rule numberPuzzle(int pieces) { return jigsaw(pieces, {}); }
Rule spelling(std::string_view letters) { return jigsaw(int(letters.size()), letters); }

Rule cntDragObject(int objNum) {
    return piecesAndTargets(objNum, [objNum](Stay& stay, const Clip& object, int& placed) {
        const Clip target = stay.panel.child(object.name() + "Target");
        if (!object.overlaps(target)) return false;
        object.hide();
        // Each object has a target of its own, which steps on one frame to show it filled; the
        // reset rewinds it.
        target.nextFrame();
        stay.playStars(middleOf(object));
        stay.playRightSnd();
        if (++placed < objNum) return true;
        showAndPlay(stay.panel.child("finalAnimation"));
        stay.solve();
        return true;
    });
}

Rule cntObject() {
    const auto reset = [](const Clip& panel) {
        putAway({panel.child("finalAnimation")});
        rewind({panel.child("right_btn")});
    };
    const auto arm = [](Stay& stay) {
        const Clip right = stay.panel.child("right_btn");
        for (const Clip& wrong : numberedChildren(stay.panel, "wrong_btn", 2))
            stay.input.onTap(wrong, [&stay] { stay.wrongAns(); });
        stay.input.onTap(right, [&stay, right] {
            right.nextFrame();
            stay.playStars(middleOf(right));
            stay.stopTitle();
            // The wrong buttons are tapped through `input` as well, so this turns them off
            // together with the right one.
            stay.input.clear();
            showAndPlay(stay.panel.child("finalAnimation"));
            stay.solve();
        });
    };
    return {{{"right_btn"}}, reset, arm};
}

Rule draggingObj(int totalObj, int wanted) {
    const auto reset = [=](const Clip& panel) {
        setVisible(numberedChildren(panel, "o", totalObj), true);
        rewind({panel.child("Target")});
        // Of the cards, the one with the wanted number shows: for 3 that is `btn3`.
        for (const Clip& card : childrenNamed(panel, "btn")) card.setVisible(card.name() == numbered("btn", wanted));
    };
    const auto arm = [=](Stay& stay) {
        armPieces(stay, numberedChildren(stay.panel, "o", totalObj),
                  [wanted, &stay, &collected = stay.keep<int>()](const Clip& item) {
                      const Clip container = stay.panel.child("Target");
                      if (!item.overlaps(container)) return false;
                      item.hide();
                      container.nextFrame();
                      stay.playStars();
                      stay.stopTitle();
                      stay.play(numberWord(++collected));
                      if (collected < wanted) return true;
                      // With 5 things and 3 wanted, the third drop ends the input, so the other
                      // two can no longer be dragged in. `wanted` must not exceed `totalObj`, or
                      // the panel cannot be solved.
                      stay.input.clear();
                      stay.solve();
                      return true;
                  });
    };
    return {{numberedNames("o", totalObj), {"Target"}}, reset, arm};
}

} // namespace wt::learning
