/*
 * Builds the mini-games of the space ride. Each builder returns a list of clip names, a reset that
 * restores the panel's opening state, and a function that arms the game on a `Turn`. Jigsaws,
 * sorting and colouring pass their callbacks to the shared mechanics, while feeding, cleaning,
 * tapping and zapping each keep an object in the turn, because its handlers point back to it. A
 * game ends by calling `win` for the praise and `walkOn` to set the world moving, in many cases
 * through `winAndResume`, which puts a pause between the two.
 */
#include "gameASFiles/adventure/SpaceGames.h"

#include "kit/DotStroke.h"
#include "kit/Rubbing.h"

namespace wt::adventure::space {
namespace {

// The time from winning to moving on, in the games that end through `winAndResume`.
constexpr Millis resumeDelay = 2000ms;
// Taken off a spot's alpha on each move of the brush over it. From 1 down to 0 takes about 67
// moves, since 1 / 0.015 = 66.7.
constexpr double wipedPerMove = 0.015;
constexpr double zapperTrack = 1000; // in the panel's units

// The praise starts at once and the world moves two seconds later. The timer belongs to the turn's
// scope and refers to the turn, so the turn must still be there when it fires.
void winAndResume(Turn& turn) {
    turn.scope.after(resumeDelay, [&turn] { turn.walkOn(); });
    turn.win();
}

// Neither waits for the fireworks nor stops them; the reset that `spacePanels` wraps around each
// game rewinds them.
void playFireworks(const Turn& turn) { turn.panel.child("fireworks").gotoAndPlay(1); }

void playStarsAt(Turn& turn, Point place) {
    turn.panel.child("stars").moveTo(place);
    playStars(turn);
}

// Loose pieces play their animation from the start, and `settle` stops each one once it is in
// place.
void resetPieces(const Clip& panel, int pieces) {
    showAll(panel, piecesAndOutlines(pieces));
    for (const Clip& piece : childrenOf(panel, numberedNames("o", pieces))) piece.gotoAndPlay(1);
}

// The jigsaws call this from `onPlace`, when the piece already lies on its outline. The stars are
// raised because a dragged piece is raised too and would otherwise cover them.
void settle(Turn& turn, const Clip& piece, const Clip& outline, SoundName rightSnd) {
    piece.gotoAndStop(1);
    turn.play(rightSnd);
    turn.panel.child("stars").raise();
    playStarsAt(turn, middleOf(outline));
}

// Foods are dragged to an eater that takes one at a time. Must not be moved or copied once built,
// because the drag handler holds `this`.
class Feeding {
public:
    Feeding(Turn& turn, int foods)
        : turn_(turn), eater_(turn.panel.child("_target")), hungryFor_(foods),
          drag_(turn.input, {.raise = true, .onDrop = [this](const Held& food) { drop(food); }}) {
        for (const Clip& food : childrenOf(turn.panel, numberedNames("_obj", foods))) drag_.arm(food);
    }

private:
    void drop(const Held& food) {
        // Has to be read before the food flies home, which changes its position.
        const bool offered = food.piece.overlaps(eater_);
        food.returnHome();
        if (!offered) turn_.play("emotions/UhohLady1");
        // Food offered while the eater is still chewing goes home without the sound of a miss, and
        // can be offered again.
        if (!offered || chewing_) return;
        food.piece.hide();
        turn_.play("vocals/YumLady1");
        chewing_ = true;
        playThrough(turn_.scope, eater_, [this] { swallow(); });
    }

    // Runs when the chewing animation has ended. With six foods, the first five calls only make
    // the eater ready again; the sixth brings `hungryFor_` to 0 and starts the ending.
    void swallow() {
        eater_.gotoAndStop(1);
        chewing_ = false;
        if (--hungryFor_ > 0) return;
        const Clip fireworks = turn_.panel.child("fireworks"), done = turn_.panel.child("_targetDone");
        playThrough(turn_.scope, fireworks, [fireworks] { fireworks.gotoAndStop(1); });
        turn_.play("xtra/Levelup5");
        turn_.hideSkip();
        // `_targetDone` takes the eater's place, and the game is won only when that clip has
        // played through.
        eater_.hide();
        playThrough(turn_.scope, done, [this, done] {
            done.hide();
            winAndResume(turn_);
        });
    }

    Turn& turn_;
    Clip eater_;
    // Foods still to be swallowed. It drops at the end of the chewing, not when the food is handed
    // over.
    int hungryFor_;
    bool chewing_ = false;
    DragAndDrop drag_;
};

// A brush is rubbed over spots until they have faded. The lather shows only while the brush is
// held.
class Cleaning {
public:
    Cleaning(Turn& turn, int spots)
        : turn_(turn), brush_(turn.panel.child("_source")),
          spots_(childrenOf(turn.panel, numberedNames("_target", spots))),
          drag_(turn.input, {.onPickUp = [this](const Clip&) { brush_.child("lather").show(); },
                             .onMove = [this](const Held&) { rub(); },
                             .onDrop = [this](const Held&) { brush_.child("lather").hide(); }}) {
        // Lets touches through to the brush beneath, so the lather doesn't get in the way of the
        // drag.
        brush_.child("lather").setPassesInput(true);
        drag_.arm(brush_);
    }

private:
    void rub() {
        // The drag can go on after the last spot has faded. The hidden brush marks the game as
        // finished, so further moves don't win it again.
        if (!brush_.visible()) return;
        brushing_.play();
        // A brush that lies over two spots wipes both in the same move.
        for (const Clip& spot : spots_)
            if (brush_.overlaps(spot)) spot.setAlpha(spot.alpha() - wipedPerMove);
        if (!allFaded(spots_)) return;
        brush_.hide();
        playStars(turn_);
        winAndResume(turn_);
    }

    Turn& turn_;
    Clip brush_;
    std::vector<Clip> spots_;
    // Initialised from `turn_`, which must therefore stay declared above it.
    SoloSound brushing_{turn_.solo("xtra/Chalk")};
    DragAndDrop drag_;
};

// Each tapped object plays on to its next frame labelled `stop`, or to its last frame, where it is
// done. An object with stops on frames 10 and 20 and an end on frame 30 takes three taps.
class Progress {
public:
    struct Sounds {
        SoundName rightSnd, finalSnd, animSnd;
    };

    Progress(Turn& turn, int objects, Sounds sounds) : turn_(turn), sounds_(sounds), left_(objects) {
        for (const Clip& object : childrenOf(turn.panel, numberedNames("obj", objects)))
            turn.input.onTap(
                object, [this, object] { push(object); }, tapOf(object));
    }

private:
    // The tap is registered as `tap obj1` and the frame watch as `obj1`, so that each can be
    // cancelled by its own name.
    static std::string tapOf(const Clip& object) { return "tap " + object.name(); }

    // The label of the frame where the object now rests picks the sound, so this has to be read
    // before the clip plays on.
    void push(const Clip& object) {
        if (object.label() == "stop") turn_.play(sounds_.rightSnd);
        if (object.label() == "sound") turn_.play(sounds_.finalSnd);
        object.play();
        turn_.scope.everyFrame(
            object, [this, object] { watch(object); }, object.name());
    }

    // Runs on each frame while the object moves. A stop ends only this watch and leaves the tap
    // armed for the next stretch; the last frame also takes the tap away and counts the object as
    // done.
    void watch(const Clip& object) {
        const bool stops = object.label() == "stop";
        if (stops) object.stop();
        if (stops || object.onLastFrame()) turn_.scope.cancel(object.name());
        if (object.label() == "sound") turn_.play(sounds_.finalSnd);
        if (!object.onLastFrame()) return;
        turn_.input.cancel(tapOf(object));
        if (--left_ == 0) finish();
    }

    // Without an `animSnd` the world moves at once, with no pause. With one, the skip button goes
    // first, and the win waits until `mainObject` has played to its end.
    void finish() {
        if (sounds_.animSnd.empty()) {
            turn_.walkOn();
            return turn_.win();
        }
        turn_.play(sounds_.finalSnd);
        turn_.hideSkip();
        playToEnd(turn_, turn_.panel.child("mainObject"), "sound", sounds_.animSnd, [this] { winAndResume(turn_); });
    }

    Turn& turn_;
    Sounds sounds_;
    int left_;
};

// A zapper slides along a fixed line and hits targets with its beam, one at a time.
class Zapping {
public:
    Zapping(Turn& turn, int targets)
        : turn_(turn), zapper_(turn.panel.child("zapper")),
          targets_(childrenOf(turn.panel, numberedNames("zap", targets))), left_(targets),
          drag_(turn.input, {.drag = {.lockCentre = true, .bounds = Rect{0, zapper_.y(), zapperTrack, 0}},
                             .onMove = [this](const Held&) { aim(); },
                             .onDrop = [](const Held&) {}}) {
        drag_.arm(zapper_);
    }

private:
    // Runs on each move. Hit targets are hidden, and the test for visibility keeps them from being
    // hit again.
    void aim() {
        const auto target = std::ranges::find_if(
            targets_, [this](const Clip& clip) { return clip.visible() && zapper_.child("beam").overlaps(clip); });
        // While the zapper's animation runs, the beam passes over further targets without effect.
        if (zapping_ || target == targets_.end()) return;
        zapping_ = true;
        target->hide();
        turn_.play("Sfx/Sfx8");
        // `left_` falls only when the animation ends, so 1 means that this hit is the last.
        // Skipping is ruled out from here and not only from the win.
        if (left_ == 1) turn_.hideSkip();
        playThrough(turn_.scope, zapper_, [this] {
            zapping_ = false;
            if (--left_ > 0) return;
            turn_.play("xtra/Levelup1");
            playFireworks(turn_);
            winAndResume(turn_);
        });
    }

    Turn& turn_;
    Clip zapper_;
    std::vector<Clip> targets_;
    int left_;
    bool zapping_ = false;
    DragAndDrop drag_;
};

} // namespace

// The sounds are views captured by the returned functions, so their text must outlive the game, as
// string literals do.
MiniGame animatedJigsaw(int pieces, SoundName rightSnd, SoundName finalSnd, SoundName animSnd) {
    return {piecesAndOutlines(pieces) + Names{"finalAnimation"},
            [=](const Clip& panel, Random&) {
                resetPieces(panel, pieces);
                showAll(panel, {"incompletePiece"});
                putAway(panel, {"finalAnimation"});
            },
            [=](Turn& turn) {
                const auto place = [=, &turn](int, const Clip& piece, const Clip& outline) {
                    settle(turn, piece, outline, rightSnd);
                };
                // `armJigsaw` has hidden the pieces and outlines by now; hiding `incompletePiece`
                // clears the rest for the final animation. Both sounds start together.
                const auto finish = [=, &turn] {
                    turn.play(finalSnd);
                    hideAll(turn.panel, {"incompletePiece"});
                    turn.play(animSnd);
                    playThrough(turn.scope, turn.panel.child("finalAnimation"), [&turn] { winAndResume(turn); });
                };
                armJigsaw(turn, {.count = pieces, .onPlace = place, .onComplete = finish});
            }};
}

// The pictures are not among the names that `armJigsaw` hides at the end, so they stay in view
// during the fireworks and the pause.
MiniGame picturesJigsaw(int pieces, SoundName rightSnd) {
    const Names pictures = numberedNames("o", pieces, "TargetComplete");
    return {piecesAndOutlines(pieces) + pictures,
            [=](const Clip& panel, Random&) {
                resetPieces(panel, pieces);
                hideAll(panel, pictures);
            },
            [=](Turn& turn) {
                const auto place = [=, &turn](int k, const Clip& piece, const Clip& outline) {
                    settle(turn, piece, outline, rightSnd);
                    piece.hide();
                    outline.hide();
                    // Pieces count from 1 and the list from 0: piece 1 shows `pictures[0]`, which
                    // is `o1TargetComplete`.
                    turn.panel.child(pictures[k - 1]).show();
                };
                const auto finish = [&turn] {
                    turn.play("vehicle/IceslatePassingBy1");
                    playFireworks(turn);
                    winAndResume(turn);
                };
                armJigsaw(turn, {.count = pieces, .onPlace = place, .onComplete = finish});
            }};
}

MiniGame feeding(int foods) {
    return {numberedNames("_obj", foods) + Names{"_target", "_targetDone"},
            [=](const Clip& panel, Random&) {
                showAll(panel, numberedNames("_obj", foods) + Names{"_target"});
                rewindAll(panel, {"_target"});
                putAway(panel, {"_targetDone"});
            },
            [=](Turn& turn) { turn.keep<Feeding>(turn, foods); }};
}

MiniGame dotToDot(int dots, SoundName finalSnd) {
    constexpr SoundName rightSnd = "xtra/Ding1";
    const Names names = numberedNames("btn", dots);
    return {names + Names{"real"},
            [=](const Clip& panel, Random&) {
                showAll(panel, names);
                rewindAll(panel, names);
                putAway(panel, {"real"});
            },
            [=](Turn& turn) {
                // Made empty first, because the two need each other: `finish` hides the stroke,
                // and the stroke takes `finish` as an option. The reference is valid at once, and
                // the stroke is there by the time `finish` runs.
                auto& stroke = turn.keep<std::optional<DotStroke>>();
                const auto finish = [=, &turn, &stroke] {
                    const Clip real = turn.panel.child("real");
                    turn.play(rightSnd);
                    stroke->hide();
                    playStarsAt(turn, real.position());
                    turn.hideSkip();
                    turn.play(finalSnd);
                    // The finished picture plays through before the praise starts.
                    playThrough(turn.scope, real, [&turn] { winAndResume(turn); });
                };
                stroke.emplace(turn.scope, turn.panel, childrenOf(turn.panel, names),
                               DotStroke::Options{.blinksInStroke = false,
                                                  .onReach = [=, &turn](int) { turn.play(rightSnd); },
                                                  .onJoined = finish});
            }};
}

MiniGame whack(int moles) {
    return {numberedNames("mole", moles) + numberedNames("whack", moles),
            [=](const Clip& panel, Random&) {
                showAll(panel, numberedNames("mole", moles));
                putAway(panel, numberedNames("whack", moles));
            },
            [=](Turn& turn) {
                // Each mole gets a copy of this function, so the count lives in the turn and the
                // copies share it. It falls when a splash ends, not on the tap: three quick taps
                // still win only after the third splash is over.
                const auto splashEnded = [&turn, &left = turn.keep<int>(moles)] {
                    if (--left > 0) return;
                    playStars(turn);
                    winAndResume(turn);
                };
                for (int k = 1; k <= moles; ++k) {
                    const Clip mole = turn.panel.child(numbered("mole", k));
                    turn.input.onTap(mole, [=, &turn] {
                        // Stays hidden until the next reset.
                        mole.hide();
                        turn.play("emotions/OuchMan4");
                        playThrough(turn.scope, turn.panel.child(numbered("whack", k)), splashEnded);
                    });
                }
            }};
}

MiniGame cleaning(int spots) {
    return {numberedNames("_target", spots) + Names{"_source"},
            [=](const Clip& panel, Random&) {
                showAll(panel, numberedNames("_fall", spots) + Names{"_source"});
                rewindAll(panel, numberedNames("_fall", spots));
                // A path: the lather is a child of the brush and not of the panel.
                hideAll(panel, {"_source/lather"});
                // Undoes the fading done by `Cleaning::rub`.
                for (const Clip& spot : childrenOf(panel, numberedNames("_target", spots))) spot.setAlpha(1);
            },
            [=](Turn& turn) { turn.keep<Cleaning>(turn, spots); }};
}

MiniGame tapToProgress(int objects, SoundName rightSnd, SoundName finalSnd, SoundName animSnd) {
    // `mainObject` is listed, and so rewound, only when an `animSnd` asks for it. A panel without
    // that animation doesn't need the clip.
    const Names clips = numberedNames("obj", objects) + (animSnd.empty() ? Names{} : Names{"mainObject"});
    return {clips, [=](const Clip& panel, Random&) { rewindAll(panel, clips); },
            [=](Turn& turn) {
                turn.keep<Progress>(turn, objects, Progress::Sounds{rightSnd, finalSnd, animSnd});
            }};
}

MiniGame sorting(int containers, int items, SoundName rightSnd, SoundName finalSnd) {
    return {
        numberedNames("container", containers) + Names{"fireworks"},
        [=](const Clip& panel, Random&) { resetSorting(panel, containers); },
        [=](Turn& turn) {
            const auto collect = [=, &turn](const Clip& container) {
                playStarsAt(turn, container.position());
                turn.play(rightSnd);
            };
            // Doesn't use `winAndResume`: the praise starts at once, and the world moves when the
            // fireworks have ended, however long they last.
            const auto finish = [=, &turn] {
                const Clip fireworks = turn.panel.child("fireworks");
                playThrough(turn.scope, fireworks, [&turn, fireworks] {
                    fireworks.gotoAndStop(1);
                    turn.walkOn();
                });
                turn.play(finalSnd);
                turn.win();
            };
            // Items show frame 2 while held, and `armSorting` puts them back on frame 1 when they
            // are dropped.
            armSorting(
                turn,
                {.containers = containers, .items = items, .heldFrame = 2, .onCollect = collect, .onComplete = finish});
        }};
}

MiniGame zapping(int targets) {
    return {numberedNames("zap", targets) + Names{"zapper/beam"},
            [=](const Clip& panel, Random&) {
                rewindAll(panel, {"zapper"});
                showAll(panel, numberedNames("zap", targets));
            },
            [=](Turn& turn) { turn.keep<Zapping>(turn, targets); }};
}

MiniGame colouring(int regions) {
    // The regions lie two levels down, so the names are paths such as `mainObj/ccontent/obj1`.
    const Names names = numberedNames("mainObj/ccontent/obj", regions);
    return {names, [=](const Clip& panel, Random&) { resetColouring(panel, names); },
            [=](Turn& turn) {
                const auto finish = [&turn] {
                    turn.play("vocals/YeahBoy1");
                    playStars(turn);
                    winAndResume(turn);
                };
                armColouring(turn, {names, "Sfx/SfxWetHit1", finish});
            }};
}

} // namespace wt::adventure::space
