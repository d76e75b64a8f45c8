/*
 * Holds the mini-games that are played by tapping: matching cards, whacking moles, bursting
 * targets, a band that plays on request and a jar-filling animation. Each start function finds and
 * checks its clips, then keeps its state in the visit, because the tap handlers and timers refer
 * to it later. Progress lives in small pieces of state, such as the cards turned up or the targets
 * already tapped, and these also decide which taps are ignored. When the last item is done, the
 * game hands over to the visit for its ending.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/worldwalk/MiniGames.h"
#include "kit/Burst.h"

namespace wt::worldwalk {
namespace {

class MemoryCards {
public:
    // `pairs` has to agree with the number of card pairs on the board, since the game ends by this
    // count and not by looking at which cards are left.
    MemoryCards(DoorVisit& visit, const Clip& board, int pairs)
        : visit_(visit), cards_(childrenNamed(board, "obj")),
          pairsLeft_(pairs), stars_{Burst(visit.scope, board.child("stars1")),
                                    Burst(visit.scope, board.child("stars2"))} {
        for (const Clip& card : cards_) visit.scope.onTap(card, [this, card] { fn_flashCardsClick(card); });
        fn_flashCardReset();
    }

private:
    // These are frame numbers of a card's clip. The first three are shown as still frames; Match
    // is where an animation starts that runs to the clip's last frame.
    enum Look { FaceDown = 1, FaceUp, Mismatch, Match };
    // The part of the name before the first underscore says which cards belong together: "obj2_1"
    // and "obj2_2" both give "obj2".
    static std::string keyOf(const Clip& card) { return split(card.name(), "_").front(); }

    void fn_flashCardReset() {
        rewind(cards_);
        turned_.clear();
    }
    void fn_flashCardsClick(const Clip& card) {
        // `turned_` doubles as a lock: it keeps its two cards until fn_flashCardReset(), so taps
        // during the delays and animations do nothing. The second test stops a card from being
        // tapped twice and matched with itself.
        if (turned_.size() == 2 || std::ranges::count(turned_, card) > 0) return;
        card.gotoAndStop(FaceUp);
        visit_.play("whistle/WhistleShort1");
        turned_.push_back(card);
        if (turned_.size() == 2)
            visit_.scope.after(500ms, [this] { keyOf(turned_[0]) == keyOf(turned_[1]) ? match() : mismatch(); });
    }
    // Shows both cards as wrong for another 500 ms; only then are new taps accepted.
    void mismatch() {
        visit_.play("whistle/WhistleShort2");
        for (const Clip& card : turned_) card.gotoAndStop(Mismatch);
        visit_.scope.after(500ms, [this] { fn_flashCardReset(); });
    }
    void match() {
        for (const int i : {0, 1}) {
            stars_[i].clip().moveTo(turned_[i].position());
            stars_[i].play();
            turned_[i].gotoAndPlay(Match);
        }
        visit_.play("Sfx/SfxWindChime4");
        // Both cards start the same animation together, so only the first is watched.
        whenLastFrame(visit_.scope, turned_[0], [this] {
            rewind(turned_);
            for (const Clip& card : turned_) card.hide();
            // After the last pair `turned_` is left full, which keeps the board locked while the
            // praise runs.
            --pairsLeft_ > 0 ? fn_flashCardReset() : visit_.endWithPraise();
        });
    }

    DoorVisit& visit_;
    std::vector<Clip> cards_, turned_;
    int pairsLeft_;
    std::array<Burst, 2> stars_;
};

// One mole at a time plays its clip; if it is not hit by the end, another is drawn. Hit moles
// leave the list, and the game ends when the list is empty.
class WhackAMole {
public:
    static constexpr int totalWhack = 4;

    WhackAMole(DoorVisit& visit, const Clip& scene)
        : visit_(visit), allMoles_(numberedChildren(scene, "mole", totalWhack)) {
        rewind(allMoles_);
        for (int k = 1; k <= totalWhack; ++k) {
            const Clip splash = scene.child(numbered("whack", k));
            splash.hide();
            // The index is used only here, while the list is complete. Later the list shrinks, so
            // the handler identifies the mole by the clip that was tapped and not by its number.
            visit.scope.onTap(allMoles_[k - 1],
                              [this, splash](const PointerEvent& tap) { onWhack(tap.listener, splash); });
        }
        popNext();
    }

private:
    // Must not be called with an empty list, as there would be nothing to draw. The draw is from
    // all the remaining moles, so the one that has just gone down may come up again.
    void popNext() {
        mole_ = anyOf(visit_.scope.random(), allMoles_);
        popping_ = playThrough(visit_.scope, mole_, [this] {
            mole_.gotoAndStop(1);
            popNext();
        });
    }
    void onWhack(const Clip& mole, const Clip& splash) {
        if (mole != mole_) return;
        // Cancelled first: otherwise the end of this mole's clip would call popNext() a second
        // time, alongside the call below.
        popping_.cancel();
        mole.hide();
        splash.show();
        std::erase(allMoles_, mole);
        visit_.play("boing/Boing5");
        allMoles_.empty() ? visit_.endWithPraise() : popNext();
    }

    DoorVisit& visit_;
    std::vector<Clip> allMoles_;
    Clip mole_;
    Job popping_;
};

/// Each target bursts at its first tap. `everyFrame` moves them; `finale` may test false.
void popTargets(DoorVisit& visit, const std::vector<Clip>& targets, std::string_view burstSound, const Clip& finale,
                Action everyFrame) {
    visit.say("Tapping_Time");
    auto& tapped = visit.keep<std::vector<Clip>>();
    rewind(targets);
    for (const Clip& target : targets) {
        visit.scope.onTap(target, [&visit, &tapped, target, burstSound] {
            // A target is listed once, so the size of `tapped` is the number of different targets
            // hit.
            if (std::ranges::count(tapped, target) > 0) return;
            tapped.push_back(target);
            target.gotoAndPlay(1);
            visit.play(burstSound);
        });
    }
    finale.gotoAndStop(1);
    finale.hide();
    visit.scope.everyFrame(
        [=, &visit, &tapped] {
            everyFrame();
            for (const Clip& target : targets)
                if (target.onLastFrame()) target.stop();
            if (tapped.size() < targets.size()) return;
            // Reached as soon as all the targets have been tapped, while the last bursts may still
            // be playing; the ending waits for those.
            visit.hideHomeButton();
            if (!std::ranges::all_of(targets, &Clip::onLastFrame)) return;
            // Without this the handler would run again in the next frame and give the praise once
            // more.
            visit.scope.cancel("onFishEnter");
            finale.show();
            finale.play();
            visit.endWithPraise();
        },
        "onFishEnter");
}

class BeeBand {
public:
    // The order is that of the bees: bee k plays entry k - 1. The size also sets how many bees are
    // looked up.
    static constexpr std::array instruments = {"instruments/accordion1", "instruments/Guitar6", "vocals/LaLaLaGirl2",
                                               "instruments/Drum9", "instruments/Trumpet3"};

    BeeBand(DoorVisit& visit, const Clip& band) : visit_(visit), band_(band), card_(band.child("whatToPlay")) {
        const auto bees = numberedChildren(band, "bee", instruments.size());
        rewind(bees);
        for (int k = 1; k <= int(bees.size()); ++k) {
            visit.scope.onTap(bees[k - 1], [this, k](const PointerEvent& tap) { playInstrument(tap.listener, k); });
            // Frame k of the card asks for bee k. The card's last frame is left out, so with five
            // frames only bees 1 to 4 are asked for.
            if (k < card_.frameCount()) asks_.push_back(k);
        }
        asks_ = shuffled(visit.scope.random(), asks_);
        card_.show();
        ask();
        // Has to come after ask(), which sets the card to the frame that tells the arrow where to
        // go.
        band.child("tapArrow").moveTo(band.child(numbered("bee", card_.frame())).position());
        band.child("tapArrow").show();
    }

private:
    void ask() {
        playing_ = false;
        if (answered_ < asks_.size()) return card_.gotoAndStop(asks_[answered_]);
        card_.hide();
        visit_.cheer();
        visit_.playFinalAnimation(band_.child("finalAnimation"));
    }
    void playInstrument(const Clip& bee, int k) {
        // Ignores taps while a bee is playing, and bees the card does not ask for. After the last
        // answer the hidden card still stands on its old frame, so the middle test is what keeps
        // that bee from playing again.
        if (playing_ || answered_ == asks_.size() || k != card_.frame()) return;
        playing_ = true;
        ++answered_;
        band_.child("tapArrow").hide();
        visit_.play(instruments[k - 1]);
        playThrough(visit_.scope, bee, [this, bee] {
            bee.gotoAndStop(1);
            ask();
        });
    }

    DoorVisit& visit_;
    Clip band_, card_;
    std::vector<int> asks_;
    std::size_t answered_ = 0;
    bool playing_ = false;
};

} // namespace

bool startMatchFish(DoorVisit& visit, const Cards& cards) {
    const Clip board = visit.centred("ccontent", cards.height);
    if (!board.needAll({"stars1", "stars2"})) return false;
    // The second phrase starts when the first has ended, so the two are heard as one sentence.
    visit.scope.onComplete(visit.scope.play(gameWord("find the")), [&visit] { visit.say("Matching cards"); });
    visit.keep<MemoryCards>(visit, board, cards.pairs);
    return true;
}

bool startWhackAMole(DoorVisit& visit) {
    const Clip scene = visit.centred("ccontent", 1.2);
    for (const char* kind : {"mole", "whack"})
        if (!scene.needAll(numberedNames(kind, WhackAMole::totalWhack))) return false;
    visit.say("Tapping_Time");
    visit.keep<WhackAMole>(visit, scene);
    return true;
}

bool startRemoveFish(DoorVisit& visit) {
    constexpr int count = 10;
    const Clip scene = visit.root.need("ccontent");
    if (!scene.needAll(numberedNames("obj", count, "_empty")) || !scene.need("final")) return false;
    scalingwidth(visit.scope, scene, 1.01);
    const auto bubbles = numberedChildren(scene, "obj", count, "_empty");
    for (const Clip& bubble : bubbles) bubble.setY(600);
    popTargets(visit, bubbles, "y_activities/win", scene.child("final"), [bubbles] {
        for (int i = 0; i < count; ++i) {
            // The first five bubbles rise 10 a frame from 600 to 80, which takes 52 frames; the
            // other five rise 5 a frame to 300, which takes 60.
            const auto [top, step] = i < count / 2 ? std::pair(80, 10.0) : std::pair(300, 5.0);
            if (bubbles[i].y() > top) bubbles[i].moveBy({0, -step});
        }
    });
    return true;
}

bool startTapRock(DoorVisit& visit) {
    constexpr int count = 7;
    const Clip scene = visit.centred("ccontent", 1.1);
    if (!scene.needAll(numberedNames("obj", count))) return false;
    // These rocks have no finale and are not moved here. The action is called every frame without
    // a test, so an empty lambda is passed to do nothing.
    popTargets(visit, numberedChildren(scene, "obj", count), "other sounds/BlastSingle3", {}, [] {});
    return true;
}

bool setBeeBand(DoorVisit& visit) {
    const Clip band = visit.gardenScene("beeBandMain", 1);
    if (!band.needAll({"whatToPlay", "tapArrow", "finalAnimation"}) ||
        !band.needAll(numberedNames("bee", BeeBand::instruments.size())))
        return false;
    visit.say("music-time");
    scalingwidth(visit.scope, band, 1);
    band.moveTo({0, visit.scope.H() - band.height()});
    band.child("finalAnimation").gotoAndStop(1);
    band.child("finalAnimation").setInput(false);
    visit.keep<BeeBand>(visit, band);
    return true;
}

bool setBeeFactory(DoorVisit& visit) {
    const Clip factory = visit.gardenScene("myContent", 1.01);
    if (!factory) return false;
    visit.say("fill-all-the-jars-with-honey");
    factory.gotoAndStop(1);
    Job& segment = visit.keep<Job>();
    // Runs each frame while the clip plays and takes its cues from the frame labels. At "stop" it
    // halts the clip and cancels its own job; the next tap then starts both again.
    const auto fn_tapToProgress = [&visit, &segment, factory] {
        const std::string label = factory.label();
        if (label == "stop") {
            factory.stop();
            segment.cancel();
        }
        if (label == "sound") visit.play("Sfx/SfxWoodenHit2");
        if (label == "sound2") visit.cheer();
        if (label == "end") visit.praiseTheBee();
        if (factory.onLastFrame()) visit.returnAndReport();
    };
    visit.scope.onTap(factory, [=, &visit, &segment] {
        factory.play();
        // A tap during a segment only repeats play(), so the sound and the watcher are not started
        // twice.
        if (segment) return;
        visit.play("water/WaterVesselFilling3");
        segment = visit.scope.everyFrame(fn_tapToProgress);
    });
    return true;
}

} // namespace wt::worldwalk
