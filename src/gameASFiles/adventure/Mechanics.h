#pragma once

#include "gameASFiles/strip/StripGame.h"
#include "kit/DragAndDrop.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

/// What the mini-games of the three adventures have in common.
namespace wt::adventure {

using strip::MiniGame;
using strip::Panel;
using strip::Turn;
using Names = std::vector<std::string>;
using SoundName = std::string_view;

constexpr SoundName missSound = "xtra/Wrong3";

Names operator+(Names names, const Names& more);

// These pass over a child that the panel lacks.
void showAll(const Clip& panel, const Names& names);
void hideAll(const Clip& panel, const Names& names);
/// Stopped on frame 1.
void rewindAll(const Clip& panel, const Names& names);
/// Hidden, and stopped on frame 1.
void putAway(const Clip& panel, const Names& names);

/// Plays the panel's `stars` once.
void playStars(Turn& turn);
/// Plays a clip on from where it stands, and holds it on its last frame. On each frame labelled `cue`, `sound` plays.
void playToEnd(Turn& turn, const Clip& clip, std::string cue, SoundName sound, Action then);

/// Pieces `o1`... that snap onto their own outlines `o1Target`..., and fly back from anywhere else.
struct Jigsaw {
    int count = 0;
    int heldFrame = 0;
    std::function<void(int)> onPickUp, onMiss;
    std::function<void(int, const Clip& piece, const Clip& outline)> onPlace;
    Action onComplete; ///< pieces and outlines are hidden by then
};
void armJigsaw(Turn& turn, Jigsaw jigsaw);
inline Names piecesAndOutlines(int count) { return numberedNames("o", count) + numberedNames("o", count, "Target"); }

/// Items `container2t1`... that belong in `container2`, which shows one more on each of its frames. A miss is silent.
struct Sorting {
    int containers = 0, items = 0;
    int heldFrame = 0;
    std::function<void(const Clip& container)> onCollect;
    Action onComplete;
};
void armSorting(Turn& turn, Sorting sorting);
void resetSorting(const Clip& panel, int containers);

/// Swatches, whose names give their colours, and regions to tap. White counts as uncoloured.
struct Colouring {
    Names regions;
    SoundName sound;
    Action onComplete; ///< the regions are disarmed by then
};
void armColouring(Turn& turn, Colouring colouring);
void resetColouring(const Clip& panel, const Names& regions);
std::vector<Clip> swatchesOf(const Clip& panel);

} // namespace wt::adventure
