/*
 * Builds the jungle's mini-games of tapping and choosing. Each factory returns a list of child
 * names, a step that puts the panel back to its start, and a step that arms the taps for one Turn.
 * What the reset step draws at random is left in the art, as a board's frame or a visible house,
 * and the arming step reads it from there. Counters and helpers are kept in the turn, because the
 * callbacks refer to them after the arming step has returned. Every game ends in turn.win().
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/adventure/JungleGames.h"
#include "kit/Chance.h"

namespace wt::adventure::jungle {
namespace {

constexpr int highestBoard = 9, houses = 3;

/// In the middle of the screen, wherever the panel has stopped.
void showPrompt(const Turn& turn, const std::string& name) {
    const Clip prompt = turn.panel.child(name);
    // The middle of the stage is converted to the panel's coordinates and just its x is used, so
    // the prompt keeps the height it has in the art. With an unscaled panel 100 to the right of
    // the stage's origin and a screen 1000 wide, x is 400.
    prompt.setX(turn.panel.fromStage({turn.scope.W() / 2, turn.scope.H() / 10}).x);
    prompt.show();
}

void askFor(Turn& turn, int number) {
    // The number is left in the turn for whoever speaks the title, and its written form is shown
    // here.
    turn.wantedNumber = number;
    showPrompt(turn, numbered("txt", number));
}

/// A tap handler for wrong answers that plays one miss sound at a time.
Action guardedMiss(Turn& turn) {
    // The sound is kept in the turn and the handler holds a reference to it. Each call makes a new
    // one, so wrong answers have to share one handler for their sounds not to overlap.
    return [&miss = turn.keep<SoloSound>(turn.solo(missSound))] { miss.play(); };
}

// A game of pairs in rounds. deal arms the cards, two taps of turnOver fill first_ and second_,
// and after a short look match or mismatch leads back to deal, or to the win after the last pair.
// An empty first_ means that no card is up.
class FlashCards {
public:
    // The frames of a card, in the order of the art. The animation of a found pair runs from the
    // fourth to the last.
    enum Frame { faceDown = 1, faceUp, noPair, pairAnimation };

    // Dealing at once means that creating the object starts the game. The callbacks hold its
    // address, so it has to stay where the turn keeps it.
    FlashCards(Turn& turn, int pairs) : turn_(turn), pairsLeft_(pairs) { deal(); }

private:
    static constexpr Millis look = 500ms;
    // The two cards of a pair share what stands before the underscore: obj3_a and obj3_b both give
    // obj3.
    static std::string keyOf(const Clip& card) { return split(card.name(), "_").front(); }

    void deal() {
        // Without this, the card that was turned first in the last round would count as still up
        // and ignore its tap.
        first_ = {};
        for (const Clip& card : childrenNamed(turn_.panel, "obj")) {
            card.gotoAndStop(faceDown);
            turn_.input.onTap(card, [this, card] { turnOver(card); });
        }
    }

    void turnOver(const Clip& card) {
        // A second tap on the same card must not make a pair of it with itself.
        if (card == first_) return;
        card.gotoAndStop(faceUp);
        turn_.play("whistle/WhistleShort1");
        if (!first_) {
            first_ = card;
            return;
        }
        second_ = card;
        // With one pair left, the second card is bound to match, so the skip button can go before
        // the cards are compared.
        if (pairsLeft_ == 1) turn_.hideSkip();
        // No third card can be turned during the look; deal arms the cards again.
        turn_.input.clear();
        turn_.scope.after(look, [this] { keyOf(first_) == keyOf(second_) ? match() : mismatch(); });
    }

    // The cards show the noPair frame for another 500 ms, so a wrong pair costs a second in all
    // before the next deal.
    void mismatch() {
        for (const Clip& card : {first_, second_}) card.gotoAndStop(noPair);
        turn_.play("whistle/WhistleShort2");
        turn_.scope.after(look, [this] { deal(); });
    }

    void match() {
        for (const Clip& card : {first_, second_}) card.gotoAndPlay(pairAnimation);
        turn_.play("Sfx/SfxWindChime4");
        // Both animations start together, and the first card's end stands for both.
        whenLastFrame(turn_.scope, first_, [this] {
            putAway(turn_.panel, {first_.name(), second_.name()});
            // The count drops before it is tested: 4 pairs give 3, 2 and 1, which deal again, and
            // then 0, which wins.
            --pairsLeft_ > 0 ? deal() : turn_.win();
        });
    }

    Turn& turn_;
    int pairsLeft_;
    Clip first_, second_;
};

// One tap plays the story up to its next "stop" label or its end. At a stop it arms itself for the
// next tap, so the art alone decides how many taps are needed.
void armStep(Turn& turn, const Clip& story) {
    turn.input.onTap(story, [&turn, story] {
        // Taps are off while the story moves, so a step cannot be started twice.
        turn.input.clear();
        story.play();
        turn.play("other sounds/Crack1");
        // This test also plays the bird's sound as the story passes that label, so it does more
        // than answer yes or no.
        const auto stepEnded = [&turn, story] {
            if (story.label() == "bird") turn.play("birds/BirdChirp9");
            return story.label() == "stop" || story.onLastFrame();
        };
        when(turn.scope, story, stepEnded, [&turn, story] {
            story.stop();
            story.onLastFrame() ? turn.win() : armStep(turn, story);
        });
    });
}

// The board lies two levels down: board 1 is o1Complete, then o1/board. Its frame is the number it
// shows.
Clip numberOn(const Clip& panel, int board) {
    return panel.child(numbered("o", board, "Complete")).child(numbered("o", board, "/board"));
}

} // namespace

MiniGame flashCards(int pairs) {
    const Names cards = numberedNames("obj", pairs, "_a") + numberedNames("obj", pairs, "_b");
    return {cards,
            [=](const Clip& panel, Random&) {
                rewindAll(panel, cards);
                showAll(panel, cards);
            },
            [=](Turn& turn) { turn.keep<FlashCards>(turn, pairs); }};
}

MiniGame oddManOut() {
    return {{"odd"},
            [](const Clip& panel, Random&) {
                hideAll(panel, {"txt"});
                rewindAll(panel, {"odd"});
            },
            [](Turn& turn) {
                showPrompt(turn, "txt");
                // A single handler for all the wrong ones, so that they share one sound.
                const Action miss = guardedMiss(turn);
                for (const Clip& same : childrenNamed(turn.panel, "same")) turn.input.onTap(same, miss);
                turn.input.onTap(turn.panel.child("odd"), [&turn](const PointerEvent& tap) {
                    turn.play("birds/Parrot4");
                    turn.hideSkip();
                    playThrough(turn.scope, tap.listener, [&turn] { turn.win(); });
                    // The animation runs in the turn's scope, so clearing the input stops further
                    // taps but not the way to the win.
                    turn.input.clear();
                });
            }};
}

MiniGame tapToProgress() {
    return {{"finalAnimation"},
            [](const Clip& panel, Random&) { rewindAll(panel, {"finalAnimation"}); },
            [](Turn& turn) { armStep(turn, turn.panel.child("finalAnimation")); }};
}

MiniGame tapOnNumber(int balloons) {
    return {numberedNames("obj", balloons),
            [=](const Clip& panel, Random&) {
                rewindAll(panel, numberedNames("obj", balloons));
                hideAll(panel, numberedNames("txt", balloons));
            },
            [=](Turn& turn) {
                const int wanted = getRandom(turn.scope.random(), 1, balloons - 1); // never the last
                askFor(turn, wanted);
                const Clip target = turn.panel.child(numbered("obj", wanted));
                // The taps stay on until the balloon has burst. The kept job lets a second tap on
                // the target replace the first watch, so the win comes once.
                const Action miss = guardedMiss(turn), burst = [&turn, &watch = turn.keep<Job>(), target, wanted] {
                    turn.character().gotoAndStop(walking);
                    turn.play("other sounds/BalloonBurst2");
                    watch.cancel();
                    watch = playThrough(turn.scope, target, [&turn, wanted] {
                        turn.input.clear();
                        turn.play(numberWord(wanted));
                        turn.win();
                    });
                };
                // The handler is chosen while arming: the wanted balloon gets the burst and the
                // others share the miss.
                for (const Clip& balloon : childrenOf(turn.panel, numberedNames("obj", balloons)))
                    turn.input.onTap(balloon, balloon == target ? burst : miss);
            }};
}

MiniGame whack(int holes) {
    return {numberedNames("whack", holes),
            [=](const Clip& panel, Random&) {
                rewindAll(panel, numberedNames("whack", holes) + numberedNames("whack", holes, "/mole"));
            },
            [=](Turn& turn) {
                int& left = turn.keep<int>(holes);
                for (const Clip& hole : childrenOf(turn.panel, numberedNames("whack", holes))) {
                    // The moles were held on their first frame by the reset and start moving when
                    // the turn begins.
                    hole.child("mole").gotoAndPlay(1);
                    turn.input.onTap(hole, [&turn, &left, hole] {
                        // Frame 1 means not yet hit. Without this test, repeated taps on one hole
                        // would count down for the others.
                        if (hole.frame() != 1) return;
                        turn.play("boing/Boing8");
                        hole.gotoAndStop(2);
                        if (--left == 0) turn.win();
                    });
                }
            }};
}

MiniGame colouring(int regions) {
    const Names names = numberedNames("obj", regions);
    return {names, [=](const Clip& panel, Random&) { resetColouring(panel, names); },
            [=](Turn& turn) {
                // Further taps must not colour anything once the win is under way.
                const auto finish = [&turn] {
                    turn.input.clear();
                    turn.win();
                };
                armColouring(turn, {names, "whistle/WhistleShort9", finish});
            }};
}

MiniGame greaterNo() {
    return {{"o1Complete/o1/board", "o2Complete/o2/board"},
            [](const Clip& panel, Random& random) {
                const int no1 = 1 + roundedIndex(random, highestBoard);
                // The second number is drawn until it differs from the first, since with equal
                // boards there would be no greater one.
                int no2 = no1;
                while (no2 == no1) no2 = 1 + roundedIndex(random, highestBoard);
                rewindAll(panel, numberedNames("o", 2, "Complete"));
                numberOn(panel, 1).gotoAndStop(no1);
                numberOn(panel, 2).gotoAndStop(no2);
                hideAll(panel, numberedNames("txt", highestBoard));
            },
            [](Turn& turn) {
                // The numbers drawn in the reset are read back from the boards' frames, so the
                // boards must not move in between. With 3 and 7 the prompt asks for 7 and the
                // right board is o2Complete.
                const int no1 = numberOn(turn.panel, 1).frame(), no2 = numberOn(turn.panel, 2).frame();
                askFor(turn, std::max(no1, no2));
                const Clip greater = turn.panel.child(no1 > no2 ? "o1Complete" : "o2Complete");
                for (const Clip& board : childrenOf(turn.panel, numberedNames("o", 2, "Complete"))) {
                    turn.input.onTap(board, [&turn, board, greater] {
                        turn.play(board == greater ? rightBeep : missSound);
                        // A wrong board leaves the taps on, so the player can try again.
                        if (board != greater) return;
                        turn.input.clear();
                        playThrough(turn.scope, board, [&turn] { turn.win(); });
                    });
                }
            }};
}

MiniGame correctNo() {
    return {numberedNames("house", houses) + numberedNames("o", houses),
            [](const Clip& panel, Random& random) {
                showAll(panel, numberedNames("o", houses));
                hideAll(panel, numberedNames("house", houses) + numberedNames("o", houses, "right"));
                // The one visible house is the question, and also the record of the right answer.
                panel.child(numbered("house", getRandom(random, 1, houses))).show();
            },
            [](Turn& turn) {
                for (int k = 1; k <= houses; ++k) {
                    const Clip answer = turn.panel.child(numbered("o", k));
                    turn.input.onTap(answer, [&turn, answer, k] {
                        // Answer k is right when house k is showing: with house2 visible, o2 wins
                        // while o1 and o3 play the miss sound.
                        const bool right = turn.panel.child(numbered("house", k)).visible();
                        turn.play(right ? rightBeep : missSound);
                        if (!right) return;
                        answer.hide();
                        turn.panel.child(numbered("o", k, "right")).show();
                        turn.win();
                    });
                }
            }};
}

MiniGame rightOnes(int right, int wrong) {
    const Names rightBirds = numberedNames("right", right), wrongBirds = numberedNames("wrong", wrong);
    return {rightBirds,
            [=](const Clip& panel, Random&) {
                hideAll(panel, {"txt"});
                rewindAll(panel, rightBirds);
            },
            [=](Turn& turn) {
                showPrompt(turn, "txt");
                for (const Clip& bird : childrenOf(turn.panel, wrongBirds)) {
                    bird.gotoAndPlay(1);
                    turn.input.onTap(bird, [&turn] { turn.play(missSound); });
                }
                // Two counts, because birds can be tapped while others are still moving. The last
                // tap hides the skip button; the last animation to end brings the win.
                int &untapped = turn.keep<int>(right), &unfinished = turn.keep<int>(right);
                for (const Clip& bird : childrenOf(turn.panel, rightBirds)) {
                    const auto tapped = [&, bird] {
                        // Each right bird's tap is registered under its name, so this one can be
                        // taken off alone and is counted once.
                        turn.input.cancel(bird.name());
                        bird.gotoAndPlay(2);
                        turn.play("whistle/WhistleShort12");
                        if (--untapped == 0) turn.hideSkip();
                        // The bird is caught one frame before its end and then set on the last, so
                        // it cannot run past it and start over. With 20 frames the test holds from
                        // frame 19.
                        when(
                            turn.scope, bird, [bird] { return bird.frame() >= bird.frameCount() - 1; },
                            [&, bird] {
                                bird.gotoAndStop(bird.frameCount());
                                if (--unfinished == 0) turn.win();
                            });
                    };
                    turn.input.onTap(bird, tapped, bird.name());
                }
            }};
}

} // namespace wt::adventure::jungle
