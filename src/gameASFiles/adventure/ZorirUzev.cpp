// Under the sea: fifty jigsaw puzzles, without a spoken word.

#include "gameASFiles/adventure/Adventures.h"
#include "gameASFiles/adventure/Mechanics.h"
#include "kit/Fit.h"

namespace wt::adventure {
namespace {

/// Of `activity1` to `activity50`.
constexpr std::array puzzleNames = {"Shark Ice Cream",
                                    "King Crab",
                                    "Crocodile Headphones",
                                    "Cowboy Shark",
                                    "Green Fish Lipstick",
                                    "Green Starfish",
                                    "Hammerhead Orange",
                                    "Octopus Tambourine",
                                    "Orange fish Red tail",
                                    "Sting Ray",
                                    "Purple Blow Fish",
                                    "Seal Circus",
                                    "Shark Saxophone",
                                    "Treasure Chest",
                                    "Turtle Pogo stick",
                                    "Yellow Oyster",
                                    "Blue & Orange with Saxophone",
                                    "Pink Fish with Hat",
                                    "Crab with Drums",
                                    "Crocodile Skates",
                                    "Blue Yellow Pout fish",
                                    "Pink Lady Fish",
                                    "Baby Crocodile",
                                    "Pink Fish Yellow Fins",
                                    "Turtle Skate Board",
                                    "Walrus Saxophone",
                                    "Yellow Fish with Mike",
                                    "Glow Fish",
                                    "Yellow Submarine Cat",
                                    "Tiger Fish",
                                    "Gold Fish",
                                    "Clown Fish",
                                    "Yellow Fish Green Hat",
                                    "Grey Shark",
                                    "Hammerhead blue white",
                                    "Pink Jellyfish",
                                    "Pink Octopus",
                                    "Purple Submarine",
                                    "Pink Shark",
                                    "Red and Green Fish",
                                    "Lobster",
                                    "Red Pink Salmon",
                                    "Conch",
                                    "Evil Shark",
                                    "Green Submarine",
                                    "Yellow Starfish",
                                    "Snake Fish",
                                    "Orange Submarine Squirrel",
                                    "Whale",
                                    "Sea Horse"};
// Puzzle numbers count from 1, as the clips do: 8 is the octopus with the tambourine and 12 the
// seal circus. The others have four pieces.
constexpr std::array fivePieces = {8, 12};
/// The end animations of the others run on while they scroll away.
constexpr std::array heldEndings = {6, 10, 15, 20, 25, 28, 29, 31, 32, 40, 44};

/// With their speeds, in the units of `bg` a frame.
constexpr std::pair<const char*, double> layers[] = {{"bg/floor", 19.2}, {"bg/weed", 1.6}, {"bg/stone", 25.6}};
// The tiles are numbered from 1, as in `bg/floor1` to `bg/floor3`, and `layOut` fails if one of
// them is absent.
constexpr int tilesPerLayer = 3;
// Frames of the character. It is held still on the first two, while the third starts an animation
// that runs to the clip's last frame.
constexpr int swimming = 1, waiting = 2, celebrating = 3;
constexpr double outlineAlpha = 0.6;

// Called by `armJigsaw` after it has hidden the pieces and outlines, which leaves the stage to the
// final animation. The win is announced at once, but the world waits for the ending.
void finishPuzzle(Turn& turn, bool holdsEnding) {
    const Clip ending = turn.panel.child("finalAnimation"), character = turn.character();
    turn.panel.child("incompletePiece").hide();
    turn.play("emotions/Cheerkids2");
    turn.win();
    ending.show();
    ending.gotoAndPlay(1);
    character.gotoAndPlay(celebrating);
    // The character and the ending are watched apart, since their animations may differ in length.
    // Only the ending decides when the world moves on.
    whenLastFrame(turn.scope, character, [character] { character.gotoAndStop(swimming); });
    whenLastFrame(turn.scope, ending, [&turn, ending, holdsEnding] {
        // Has to be asked for: without the stop, the clip keeps playing after its last frame while
        // the panel scrolls off.
        if (holdsEnding) ending.stop();
        turn.walkOn();
    });
}

// One jigsaw with its reset. `holdsEnding` only matters after the last piece, when it is handed to
// `finishPuzzle`.
MiniGame puzzle(int pieces, bool holdsEnding) {
    return {piecesAndOutlines(pieces) + Names{"finalAnimation"},
            [=](const Clip& panel, Random&) {
                showAll(panel, piecesAndOutlines(pieces) + Names{"incompletePiece"});
                putAway(panel, {"finalAnimation"});
                // Done here because the panels of this adventure have no shared reset around their
                // own.
                rewindAll(panel, {"stars"});
            },
            [=](Turn& turn) {
                const auto place = [&turn](int, const Clip& piece, const Clip&) {
                    const Clip stars = turn.panel.child("stars");
                    stars.raise();
                    // The piece has already been moved onto its outline when this runs, so its
                    // middle is where the stars belong. They are raised first, to show above a
                    // piece that was itself raised for the drag.
                    stars.moveTo(middleOf(piece));
                    playStars(turn);
                    turn.play("xtra/Ding2");
                };
                armJigsaw(turn, {.count = pieces, .onPlace = place, .onComplete = [&turn, holdsEnding] {
                                     finishPuzzle(turn, holdsEnding);
                                 }});
            }};
}

// Builds the panels from the tables above, so a new puzzle needs a name in `puzzleNames` and, if
// it differs from the rest, its number in the other two lists.
std::vector<Panel> puzzles() {
    std::vector<Panel> panels;
    for (int n = 1; n <= int(puzzleNames.size()); ++n) {
        // Puzzle 8 gets five pieces, the name at index 7 and an ending that runs on; puzzle 10
        // gets four pieces and an ending that is held.
        const int pieces = std::ranges::count(fivePieces, n) > 0 ? 5 : 4;
        panels.push_back(
            {numbered("activity", n), puzzleNames[n - 1], puzzle(pieces, std::ranges::count(heldEndings, n) > 0)});
    }
    return panels;
}

// Unlike the space ride, this one shuffles its panels and gives them no title words. What it adds
// to the strip game is the layout and the character's frames.
class ZorirUzev : public strip::StripGame {
public:
    explicit ZorirUzev(Scope& own)
        : StripGame(own, {.levelPrefix = "Zorir Uzev-",
                          .music = sharedSound("instruments/Banjo1"),
                          .titleScreen = "homeScreen",
                          .character = "character",
                          .startPanel = "homepg",
                          .needs = {"bg"},
                          .speed = 0.03,
                          .shuffled = true,
                          .quitsInBackground = true,
                          .panels = puzzles()}) {}

private:
    bool layOut(const Clip& root, const Clip& titleScreen) override {
        // The background is scaled and placed before its tiles are made into layers further down,
        // as the tiles are children of `bg`.
        scalingheight(scope, root.child("bg"), 1);
        root.child("bg").moveTo({});
        character.gotoAndStop(swimming);
        scalingheight(scope, character, 0.6);
        // Comes after the scaling, as it uses the scaled width: a character 300 wide gets x = 100,
        // halfway down the screen.
        character.moveTo({character.width() / 3, 0.5 * scope.H()});
        fitAcrossScreen(scope, titleScreen, 1.01);
        // The start panel `homepg` is treated like the fifty puzzles. The transparency is set once
        // here, and the puzzles' own resets leave it alone.
        for (const Clip& panel : childrenOf(root, numberedNames("activity", puzzleNames.size()) + Names{"homepg"})) {
            panel.child("frameBorder").hide();
            for (const Clip& outline : childrenNamed(panel, "Target")) outline.setAlpha(outlineAlpha);
        }
        for (const auto& [tile, speed] : layers) {
            // Tested before the layer is added, so a layer with a missing tile is not set up in
            // part. Returning false gives up the layout; layers from earlier rounds have been
            // added by then.
            if (!root.needAll(numberedNames(tile, tilesPerLayer))) return false;
            // The table holds plain amounts; the minus sign here gives the direction.
            addLayer({childrenOf(root, numberedNames(tile, tilesPerLayer)), {.speed = -speed}});
        }
        return true;
    }

    // Also cuts the celebration short if it is still playing when the world starts to move.
    void onSetOff() override { character.gotoAndStop(swimming); }
    // Holds the waiting frame until `finishPuzzle` starts the celebration or the world sets off
    // again.
    void onArrival(const Panel&, Turn&) override { character.gotoAndStop(waiting); }
    void onWon() override { levelComplete(); }
};

} // namespace

std::unique_ptr<Game> makeZorirUzev(Scope& scope) { return std::make_unique<ZorirUzev>(scope); }

} // namespace wt::adventure
