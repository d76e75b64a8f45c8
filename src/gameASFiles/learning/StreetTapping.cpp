/*
 * Builds the rules for panels that are solved by tapping. Each Rule carries lists of clip names, a
 * reset that puts the panel back to its starting look, and an arm that hooks up the taps for one
 * stay. Counters, jobs and the card game are kept in the Stay, because the callbacks that use them
 * run after arm has returned. The right answers and the cards listen through stay.input, which can
 * be cleared on its own, while timers and the ends of animations go through stay.scope and so
 * outlive such a clearing.
 */
#include "gameASFiles/learning/Rules.h"

namespace wt::learning {
namespace {

/// Answers one tap, unless a skip comes first.
void onFirstTap(Stay& stay, const Clip& clip, Action handler) {
    // The job lives in the stay because the callback refers to it, and is created before the job
    // has been assigned.
    Job& tap = stay.keep<Job>();
    tap = stay.input.onTap(clip, [&tap, handler = std::move(handler)] {
        // Cancelling comes first, so a second tap can't run the handler again while its animation
        // plays.
        tap.cancel();
        handler();
    });
}

// The right object has to be last: offerSet tells it from the wrong ones by its place at the back.
std::vector<Clip> objectsOfSet(const Clip& panel, int set) {
    auto objects = childrenNamed(panel, numbered("wrong", set));
    objects.push_back(panel.child(numbered("right", set)));
    return objects;
}

void hideAllSets(const Clip& panel) {
    for (const char* kind : {"wrong", "right"}) setVisible(childrenNamed(panel, kind), false);
    putAway(childrenNamed(panel, "finalAnimation"));
}

// Shows one set and calls itself for the next once the praise has played. With 3 sets, the right
// taps on 1 and 2 lead on to 2 and 3, and the one on 3 solves the panel as its praise starts. The
// callbacks copy the clips but refer to the stay, so it has to outlive them.
void offerSet(Stay& stay, int set, int sets) {
    const auto objects = objectsOfSet(stay.panel, set);
    for (const Clip& object : objects) {
        // The first set is already in view after a reset, so it is only shown; later sets make an
        // entrance.
        set == 1 ? object.show() : showAndPlay(object);
        if (object != objects.back()) stay.scope.onTap(object, [&stay] { stay.wrongAns(); });
    }
    onFirstTap(stay, objects.back(), [=, &stay] {
        const Clip praise = stay.panel.child(numbered("finalAnimation", set));
        stay.playRightSnd();
        stay.playStars(praise.position());
        setVisible(objects, false);
        showAndPlay(praise);
        if (set == sets) return stay.solve();
        whenLastFrame(stay.scope, praise, [=, &stay] {
            putAway({praise});
            offerSet(stay, set + 1, sets);
        });
    });
}

class FlashCards {
public:
    FlashCards(Stay& stay, int pairs) : stay_(stay), cards_(childrenNamed(stay.panel, "obj")), pairsLeft_(pairs) {
        fn_flashCardReset();
    }

private:
    // The values are frame numbers of a card, counted from 1.
    enum Look { FaceDown = 1, FaceUp, Mismatch, Match };

    void fn_flashCardReset() {
        rewind(cards_);
        firstCard_ = {};
        for (const Clip& card : cards_) stay_.input.onTap(card, [this, card] { fn_flashCardsClick(card); });
    }
    void fn_flashCardsClick(const Clip& card) {
        // A second tap on the card that is already face up must not pair it with itself.
        if (card == firstCard_) return;
        card.gotoAndStop(FaceUp);
        stay_.play("whistle/WhistleShort12");
        if (!firstCard_) return void(firstCard_ = card);
        // With two cards up, no third may be turned. The taps come back in fn_flashCardReset, and
        // firstCard_ can't change before the timer reads it.
        stay_.input.clear();
        stay_.scope.after(500ms, [this, card] { fn_flashCardDelay({firstCard_, card}); });
    }
    void fn_flashCardDelay(const std::vector<Clip>& pair) {
        // Cards pair by the part of their names before the first underscore: obj2_a and obj2_b
        // both give obj2.
        if (split(pair[0].name(), "_")[0] != split(pair[1].name(), "_")[0]) {
            stay_.playMiss();
            for (const Clip& card : pair) card.gotoAndStop(Mismatch);
            stay_.scope.after(500ms, [this] { fn_flashCardReset(); });
            return;
        }
        stay_.play("Sfx/SfxWindChime4");
        for (const Clip& card : pair) card.gotoAndPlay(Match);
        // Only the first card of the pair is watched, and its last frame puts both away. With
        // pairsLeft_ at 2, this match leaves 1 and deals again; the next leaves 0 and solves.
        whenLastFrame(stay_.scope, pair[0], [this, pair] {
            putAway(pair);
            --pairsLeft_ > 0 ? fn_flashCardReset() : stay_.solve();
        });
    }

    Stay& stay_;
    std::vector<Clip> cards_;
    Clip firstCard_;
    int pairsLeft_;
};

} // namespace

// Every right object has to be tapped, in any order. Taps and finished animations are counted
// apart: the last tap hides the skip button, but the panel is solved only when the last animation
// is over.
Rule colSelect(int rObj, int wObj, bool wrongOnesStay) {
    const auto reset = [=](const Clip& panel) {
        rewind(numberedChildren(panel, "right", rObj));
        for (const Clip& wrong : numberedChildren(panel, "wrong", wObj)) showAndPlay(wrong);
    };
    const auto arm = [=](Stay& stay) {
        const auto wrongOnes = numberedChildren(stay.panel, "wrong", wObj);
        reset(stay.panel);
        for (const Clip& wrong : wrongOnes) stay.scope.onTap(wrong, [&stay] { stay.wrongAns(); });
        // The callback is copied for each right object, so the count is held by reference and all
        // copies add to the same one.
        const auto colAnimComplete = [=, &stay, &totClicked = stay.keep<int>()](const Clip& right) {
            right.gotoAndStop(right.frameCount());
            if (++totClicked < rObj) return;
            setVisible(wrongOnes, wrongOnesStay);
            stay.solve();
        };
        int& currentClicked = stay.keep<int>();
        for (const Clip& right : numberedChildren(stay.panel, "right", rObj)) {
            onFirstTap(stay, right, [=, &stay, &currentClicked] {
                right.gotoAndPlay(2);
                when(
                    stay.scope, right, [right] { return right.frame() >= right.frameCount() - 1; },
                    [=] { colAnimComplete(right); });
                stay.playRightSnd();
                if (++currentClicked == rObj) stay.hideSkip();
            });
        }
    };
    return {{numberedNames("right", rObj), numberedNames("wrong", wObj)}, reset, arm};
}

Rule ObjSelect(int sets) {
    const auto reset = [](const Clip& panel) {
        hideAllSets(panel);
        setVisible(objectsOfSet(panel, 1), true);
    };
    return {{numberedNames("right", sets), numberedNames("finalAnimation", sets)}, reset, [sets](Stay& stay) {
                offerSet(stay, 1, sets);
            }};
}

Rule yellowBalloon() {
    Rule rule = ObjSelect(1);
    // The panel is empty until it first arrives.
    rule.reset = [showFirstSet = rule.reset, atLoad = true](const Clip& panel) mutable {
        // The exchange gives true on the first call only, so the first reset hides everything and
        // later ones show the set.
        std::exchange(atLoad, false) ? hideAllSets(panel) : showFirstSet(panel);
    };
    rule.arm = [](Stay& stay) {
        const Clip caption = stay.panel.child("insText");
        offerSet(stay, 1, 1);
        // Set 1 isn't started by offerSet, so an object that is running is just held at its last
        // frame instead of looping.
        for (const Clip& object : objectsOfSet(stay.panel, 1))
            whenLastFrame(stay.scope, object, [object] { object.stop(); });
        caption.hide();
        stay.scope.after(2000ms, [caption] { caption.show(); });
    };
    return rule;
}

Rule setFlashCards(int pairs) {
    const auto reset = [](const Clip& panel) {
        rewind(childrenNamed(panel, "obj"));
        setVisible(childrenNamed(panel, "obj"), true);
    };
    return {{numberedNames("obj", pairs, "_a"), numberedNames("obj", pairs, "_b")}, reset, [pairs](Stay& stay) {
                stay.keep<FlashCards>(stay, pairs);
            }};
}

Rule setPop(int totBub) {
    const auto reset = [totBub](const Clip& panel) {
        putAway(numberedChildren(panel, "bub", totBub));
        setVisible(numberedChildren(panel, "bub", totBub, "/bub"), true);
    };
    const auto arm = [totBub](Stay& stay) {
        int& popped = stay.keep<int>();
        for (const Clip& bubble : numberedChildren(stay.panel, "bub", totBub)) {
            putAway({bubble.child("blast")});
            playThrough(stay.input, bubble);
            onFirstTap(stay, bubble, [=, &stay, &popped] {
                // Only the inner bubble is hidden here. The blast is a child of the outer clip,
                // which must stay visible until the blast has played.
                bubble.child("bub").hide();
                playThrough(stay.scope, bubble.child("blast"), [bubble] { bubble.hide(); });
                stay.playRightSnd();
                if (++popped == totBub) stay.solveLeavingSkip();
            });
        }
    };
    return {{numberedNames("bub", totBub, "/bub"), numberedNames("bub", totBub, "/blast")}, reset, arm};
}

} // namespace wt::learning
