/*
 * Builds the jungle's dragging and drawing mini-games. Each factory returns a list of child names,
 * a step that puts the panel's art back to its start, and a step that arms the input for one Turn.
 * Counters are kept in the turn, so callbacks can refer to them after the arming step has
 * returned. dressUp and feeding share the drag in armStandIn, while jigsaw, sorting and dotToDot
 * leave the pointer to armJigsaw, armSorting and DotStroke. Every game ends by calling turn.win().
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/adventure/JungleGames.h"
#include "kit/DotStroke.h"

namespace wt::adventure::jungle {
namespace {

constexpr int available = 1, taken = 2; // frames of an item
constexpr double lineWidth = 10;

// The skip button goes before the ending starts, so that the player cannot skip a panel that is
// already solved while its win is still to come.
void playEnding(Turn& turn, std::string cue, SoundName sound) {
    turn.hideSkip();
    playToEnd(turn, turn.panel.child("finalAnimation"), std::move(cue), sound, [&turn] { turn.win(); });
}

/// The item stays where it is while a picture of it follows the finger. `onGiven` runs if that is let go over the
/// panel's `_target`.
void armStandIn(Turn& turn, const Clip& item, const Clip& standIn, const Action& onGiven) {
    turn.input.onPress(item, [=, &turn](const PointerEvent& press) {
        // The frame is the item's state. One that is being dragged or has been given stays on the
        // taken frame and ignores further presses.
        if (item.frame() != available) return;
        item.gotoAndStop(taken);
        turn.play(pickUpBeep);
        // The picture is placed in the panel's coordinates while the event carries the stage's,
        // hence the conversion.
        const auto follow = [&turn, standIn](const PointerEvent& event) {
            standIn.moveTo(turn.panel.fromStage(event.at));
        };
        // Moving the picture to the finger before showing it keeps it from appearing for a moment
        // where the last drag ended.
        follow(press);
        standIn.show();
        // The stage is listened to, not the item, since the finger soon leaves the item. The names
        // let the release cancel just these two listeners.
        turn.scope.onMove(turn.scope.stage(), follow, "hold");
        const auto release = [=, &turn] {
            turn.scope.cancel("hold");
            turn.scope.cancel("release");
            standIn.hide();
            // The picture, not the finger, is tested against the target. A hit leaves the item on
            // its taken frame; a miss makes it available again.
            if (standIn.overlaps(turn.panel.child("_target"))) return onGiven();
            item.gotoAndStop(available);
            turn.play(missSound);
        };
        turn.scope.onRelease(turn.scope.stage(), release, "release");
    });
}

// Arms all the foods for one bite and calls itself after each, with eaten one higher. Foods
// already given are armed again too, but their taken frame makes them ignore the press. With 4
// foods the calls have eaten at 0, 1, 2 and 3, and the last of them wins because 3 + 1 == 4.
void offerFood(Turn& turn, int foods, int eaten) {
    const Clip eater = turn.panel.child("_target");
    const auto eat = [=, &turn] {
        const bool last = eaten + 1 == foods;
        // No other food can be picked up during the chewing; the next call of offerFood arms them
        // again.
        turn.input.clear();
        if (last) turn.hideSkip();
        playToEnd(turn, eater, "sound", "eating/Chew5", [=, &turn] {
            eater.gotoAndStop(1);
            last ? turn.win() : offerFood(turn, foods, eaten + 1);
        });
    };
    for (const Clip& food : childrenOf(turn.panel, numberedNames("obj", foods)))
        armStandIn(turn, food, turn.panel.child("og"), eat);
}

} // namespace

// The list of placing sounds also sets the number of pieces, so the two cannot disagree.
MiniGame jigsaw(const JigsawSounds& sounds) {
    const int pieces = int(sounds.placed.size());
    return {piecesAndOutlines(pieces) + Names{"finalAnimation"},
            [=](const Clip& panel, Random&) {
                showAll(panel, piecesAndOutlines(pieces));
                rewindAll(panel, numberedNames("o", pieces));
                hideAll(panel, numberedNames("o", pieces, "Mirror"));
                putAway(panel, {"finalAnimation"});
            },
            [=](Turn& turn) {
                const auto pickUp = [=, &turn](int k) {
                    turn.play(sounds.pickedUp);
                    showAll(turn.panel, {numbered("o", k, "Mirror")});
                };
                const auto miss = [&turn](int k) {
                    rewindAll(turn.panel, {numbered("o", k)});
                    hideAll(turn.panel, {numbered("o", k, "Mirror")});
                };
                // Pieces count from 1, as in their names, so piece 1 plays placed[0].
                armJigsaw(turn,
                          {.count = pieces,
                           .heldFrame = taken,
                           .onPickUp = pickUp,
                           .onMiss = miss,
                           .onPlace = [=, &turn](int k, const Clip&, const Clip&) { turn.play(sounds.placed[k - 1]); },
                           .onComplete = [=, &turn] { playEnding(turn, "sound", sounds.ending); }});
            }};
}

MiniGame dotToDot(int dots, SoundName chirp) {
    const Names names = numberedNames("btn", dots);
    return {names + Names{"finalAnimation"},
            [=](const Clip& panel, Random&) {
                putAway(panel, {"finalAnimation"});
                rewindAll(panel, names);
                showAll(panel, names);
            },
            [=](Turn& turn) {
                // The stroke's callbacks need a reference to it before it exists, so an empty
                // optional is kept first and filled below.
                auto& stroke = turn.keep<std::optional<DotStroke>>();
                int& currDot = turn.keep<int>(1);
                // The first number is spoken on a press only while no further dot has been
                // reached. Once dot 2 has set currDot to 2, a later press is silent.
                const auto press = [&] {
                    if (currDot == 1) turn.play(numberWord(1));
                };
                const auto reach = [&](int dot) { turn.play(numberWord(currDot = dot)); };
                // turn and stroke refer to things that outlast this call, so they may be captured
                // by reference; the sound is copied.
                const auto finish = [&, chirp] {
                    stroke->hide();
                    playEnding(turn, "chirp", chirp);
                };
                stroke.emplace(
                    turn.scope, turn.panel, childrenOf(turn.panel, names),
                    DotStroke::Options{.width = lineWidth, .onPress = press, .onReach = reach, .onJoined = finish});
                // The stroke works on the turn's scope and not on turn.input, so the end of the
                // input has to disarm it explicitly.
                turn.input.onEnd([&stroke] { stroke->disarm(); });
            }};
}

// Each item has three clips: obj1 to pick up, obj1drag to follow the finger and obj1fix to appear
// on the target.
MiniGame dressUp(int items) {
    const Names standIns = numberedNames("obj", items, "drag"), worn = numberedNames("obj", items, "fix");
    return {numberedNames("obj", items) + standIns + Names{"_target", "finalAnimation"},
            [=](const Clip& panel, Random&) {
                rewindAll(panel, numberedNames("obj", items));
                hideAll(panel, standIns + worn);
                showAll(panel, {"_target"});
                putAway(panel, {"finalAnimation"});
            },
            [=](Turn& turn) {
                int& left = turn.keep<int>(items);
                for (int k = 0; k < items; ++k) {
                    // k counts from 0 for the lists and the names count from 1, so k = 0 pairs
                    // obj1 with standIns[0], which is obj1drag.
                    armStandIn(turn, turn.panel.child(numbered("obj", k + 1)), turn.panel.child(standIns[k]),
                               [=, &turn, &left] {
                                   showAll(turn.panel, {worn[k]});
                                   turn.play("whistle/WhistleShort9");
                                   if (--left > 0) return;
                                   const Clip ending = turn.panel.child("finalAnimation");
                                   // The ending takes the place of the target and the clothes, so
                                   // these are hidden before it is shown.
                                   hideAll(turn.panel, worn + Names{"_target"});
                                   turn.hideSkip();
                                   ending.show();
                                   ending.gotoAndPlay(1);
                                   whenLastFrame(turn.scope, ending, [&turn] { turn.win(); });
                               });
                }
            }};
}

// One picture, "og", stands in for whichever food is held, so a single drag at a time is assumed.
MiniGame feeding(int foods) {
    return {numberedNames("obj", foods) + Names{"_target", "og"},
            [=](const Clip& panel, Random&) {
                rewindAll(panel, numberedNames("obj", foods) + Names{"_target"});
                hideAll(panel, {"og"});
            },
            [=](Turn& turn) { offerFood(turn, foods, 0); }};
}

MiniGame sorting(int containers, int items, SoundName rightSnd) {
    return {numberedNames("container", containers),
            [=](const Clip& panel, Random&) {
                resetSorting(panel, containers);
                hideAll(panel, {"finalAnimation"});
            },
            [=](Turn& turn) {
                armSorting(turn, {.containers = containers,
                                  .items = items,
                                  .onCollect = [=, &turn](const Clip&) { turn.play(rightSnd); },
                                  .onComplete = [&turn] { turn.win(); }});
            }};
}

} // namespace wt::adventure::jungle
