/*
 * Holds the rules played by dragging on the street: shadow and picture puzzles, sorting trash,
 * joining dots and scrubbing dirt, with drag helpers that other rules share. Each arm puts its
 * state in the Stay through keep, so that callbacks which run after arm has returned can refer to
 * it. Drags and rubbing hang on `stay.input`, which a skip can end, while the watchers of
 * animations hang on `stay.scope` and go on until the stay closes. A rule ends in solve, once its
 * count is full, its picture has played or its dirt has faded.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/learning/Rules.h"
#include "kit/DotStroke.h"
#include "kit/DragAndDrop.h"
#include "kit/Rubbing.h"

namespace wt::learning {
namespace {

void finishPuzzle(Stay& stay, const Puzzle& puzzle) {
    const Clip picture = stay.panel.child("finalAnimation");
    hidePiecesAndOutlines(stay.panel, puzzle.pieces);
    stay.panel.child("incompletePiece").hide();
    // Both branches need the same type, so the result of playThrough is cast to void to match
    // showAndPlay.
    puzzle.holdsPicture ? void(playThrough(stay.scope, picture)) : showAndPlay(picture);
    // These watchers are on the stay's scope and not on `input`, so the whistles at `f1`, `f2` and
    // `f3` still sound after a skip.
    if (puzzle.flowerWhistles)
        for (const std::string& label : numberedNames("f", 3))
            whenLabel(stay.scope, picture, label, [&stay] { stay.play("whistle/WhistleShort12"); });
    stay.solve();
}

} // namespace

void armPieces(Stay& stay, const std::vector<Clip>& pieces, std::function<bool(const Clip&)> accept) {
    // The optional is kept empty at first, because onDrop needs a reference to the very tool that
    // its options help to build.
    auto& drag = stay.keep<std::optional<DragAndDrop>>();
    const auto onDrop = [&stay, &drag, accept = std::move(accept)](const Held& held) {
        // `accept` has moved or hidden the piece itself by now. Disarming it keeps the same piece
        // from being dropped and counted twice.
        if (accept(held.piece)) return drag->disarm(held.piece);
        held.returnHome();
        stay.playMiss();
    };
    drag.emplace(stay.input, DragAndDrop::Options{.raise = true, .onDrop = onDrop});
    for (const Clip& piece : pieces) drag->arm(piece);
}

// Positions are not touched here: resetActivity has moved the children home before it calls the
// rule's reset.
void resetDragDrop(const Clip& panel, int pieces) {
    for (const char* suffix : {"", "Target"}) {
        rewind(numberedChildren(panel, "o", pieces, suffix));
        setVisible(numberedChildren(panel, "o", pieces, suffix), true);
    }
    putAway(childrenNamed(panel, "finalAnimation"));
    panel.child("incompletePiece").show();
}

void hidePiecesAndOutlines(const Clip& panel, int pieces) {
    for (const char* suffix : {"", "Target"}) setVisible(numberedChildren(panel, "o", pieces, suffix), false);
}

Rule streetPuzzle(Puzzle puzzle) {
    const auto arm = [puzzle](Stay& stay) {
        armPieces(stay, numberedChildren(stay.panel, "o", puzzle.pieces),
                  [puzzle, &stay, &placed = stay.keep<int>()](const Clip& piece) {
                      const Clip outline = stay.panel.child(piece.name() + "Target");
                      if (!piece.overlaps(outline)) return false;
                      piece.moveTo(outline.position());
                      // A piece with an animation of its own, such as `o1finalAnimation`, gives
                      // way to it together with its outline.
                      if (const Clip alive = stay.panel.child(piece.name() + "finalAnimation")) {
                          setVisible({piece, outline}, false);
                          showAndPlay(alive);
                      }
                      // For a piece of 80 by 60 placed at (200, 100), the stars go to (240, 130),
                      // or to (160, 70) with `starsUpLeft`.
                      stay.playStars(piece.position() +
                                     Point{piece.width(), piece.height()} * (puzzle.starsUpLeft ? -0.5 : 0.5));
                      stay.playRightSnd();
                      if (++placed == puzzle.pieces) finishPuzzle(stay, puzzle);
                      return true;
                  });
    };
    return {{numberedNames("o", puzzle.pieces), numberedNames("o", puzzle.pieces, "Target")},
            [puzzle](const Clip& panel) { resetDragDrop(panel, puzzle.pieces); },
            arm};
}

Rule collectTrash(int totalObj1, int totalObj2) {
    const auto itemsOf = [=](const Clip& panel) {
        auto items = numberedChildren(panel, "o1_", totalObj1);
        std::ranges::copy(numberedChildren(panel, "o2_", totalObj2), std::back_inserter(items));
        return items;
    };
    const auto reset = [itemsOf](const Clip& panel) {
        // The 2 covers the bins, `o1Target` and `o2Target`. The items have names such as `o1_3`,
        // which this does not reach, so they are shown separately.
        resetDragDrop(panel, 2);
        setVisible(itemsOf(panel), true);
    };
    const auto arm = [=](Stay& stay) {
        // Items still to be sorted, by group: collectTrash(4, 3) starts at {4, 3}, and seven right
        // drops bring the sum to 0.
        auto& left = stay.keep<std::array<int, 2>>(std::array{totalObj1, totalObj2});
        armPieces(stay, itemsOf(stay.panel), [&stay, &left](const Clip& item) {
            // The name decides the bin: `o1_2` belongs to `o1Target`, and a drop on the other bin
            // alone is a miss.
            const int group = item.name().starts_with("o1") ? 1 : 2;
            const Clip bin = stay.panel.child(numbered("o", group, "Target"));
            if (!item.overlaps(bin)) return false;
            item.hide();
            bin.nextFrame();
            --left[group - 1];
            stay.playStars(middleOf(bin));
            stay.playRightSnd();
            for (const int full : {1, 2}) {
                if (left[full - 1] > 0) continue;
                stay.panel.child(numbered("o", full, "Target")).hide();
                showAndPlay(stay.panel.child(numbered("o", full, "finalAnimation")));
            }
            if (left[0] + left[1] == 0) stay.solve();
            return true;
        });
    };
    return {{numberedNames("o1_", totalObj1), numberedNames("o2_", totalObj2), numberedNames("o", 2, "Target")},
            reset,
            arm};
}

Rule setDotToDot(int numOfDots) {
    const auto reset = [numOfDots](const Clip& panel) {
        putAway({panel.child("finalAnimation")});
        for (const Clip& dot : numberedChildren(panel, "btn", numOfDots)) {
            dot.show();
            dot.gotoAndStop(1);
        }
    };
    const auto arm = [numOfDots](Stay& stay) {
        const auto dots = numberedChildren(stay.panel, "btn", numOfDots);
        auto& stroke = stay.keep<std::optional<DotStroke>>();
        int& currDot = stay.keep<int>(1);
        const auto onPress = [&stay, &currDot] {
            // `currDot` stays 1 until the stroke reaches a further dot, so a press before that
            // says "one", while a press after dot 4 is silent.
            if (currDot == 1) stay.play(numberWord(1));
        };
        const auto onJoined = [&stay, &stroke] {
            const Clip picture = stay.panel.child("finalAnimation");
            stroke->hide();
            // The skip button goes before the picture plays. solve comes at the picture's end, and
            // a skip in between would already start the walk.
            stay.hideSkip();
            whenLabel(stay.scope, picture, "playStar", [&stay] { stay.play("Sfx/SfxWindChime4"); });
            playThrough(stay.scope, picture, [&stay] { stay.solve(); });
        };
        stroke.emplace(
            stay.scope, stay.panel, dots,
            DotStroke::Options{.onPress = onPress,
                               .onReach = [&stay, &currDot](int dot) { stay.play(numberWord(currDot = dot)); },
                               .onJoined = onJoined});
        // The stroke is built on the stay's scope, so the end of `input` would not reach it; this
        // disarms it when a skip clears the input.
        stay.input.onEnd([&stroke] { stroke->disarm(); });
    };
    return {{numberedNames("btn", numOfDots), {"finalAnimation"}}, reset, arm};
}

Rule setCleaning(int marks) {
    const auto reset = [marks](const Clip& panel) {
        rewind({panel.child("finalAnimation")});
        rewind(childrenNamed(panel, "_fall"));
        for (const Clip& mark : numberedChildren(panel, "_target", marks)) mark.setAlpha(1);
        panel.child("_source/lather").hide();
        showAndPlay(panel.child("_source"));
    };
    const auto arm = [marks](Stay& stay) {
        const Clip brush = stay.panel.child("_source"), picture = stay.panel.child("finalAnimation");
        const auto dirt = numberedChildren(stay.panel, "_target", marks),
                   falling = numberedChildren(stay.panel, "_fall", marks);
        auto& tool = stay.keep<std::optional<RubbingTool>>();
        // One SoloSound is kept for the whole stay, since it must last from move to move to know
        // whether it is still playing.
        const auto onMoveCleaning = [=, &stay, &tool, &scrub = stay.keep<SoloSound>(stay.soloRightSnd())] {
            constexpr double fadePerMove = 0.015;
            scrub.play();
            for (int k = 0; k < marks; ++k) {
                // A mark starts at alpha 1 and loses 0.015 with each move over it, so about 67
                // moves bring it to 0 (1 / 0.015 = 66.7). Marks that lie under the brush together
                // fade together.
                if (brush.overlaps(dirt[k])) dirt[k].setAlpha(dirt[k].alpha() - fadePerMove);
                if (brush.overlaps(falling[k])) falling[k].play();
            }
            if (!allFaded(dirt)) return;
            tool->retire();
            stay.playStars(picture.position());
            picture.gotoAndPlay(1);
            stay.solve();
        };
        tool.emplace(stay.input, brush, brush.child("lather"),
                     RubbingTool::Options{.onPickUp = [brush] { brush.gotoAndStop(1); },
                                          .onRub = onMoveCleaning,
                                          .onPutDown = [brush] { brush.gotoAndPlay(1); }});
        // The brush plays its animation while it lies ready and stands on frame 1 while in hand;
        // the pick-up and put-down callbacks switch between the two.
        brush.gotoAndPlay(1);
        // A clip that was set playing would start over after its last frame, so it is stopped
        // there. On the stay's scope this goes on after a skip, and a piece already falling still
        // comes to rest.
        stay.scope.everyFrame([falling] {
            for (const Clip& fall : falling)
                if (fall.onLastFrame()) fall.stop();
        });
    };
    return {{numberedNames("_target", marks), {"_source/lather", "finalAnimation"}}, reset, arm};
}

} // namespace wt::learning
