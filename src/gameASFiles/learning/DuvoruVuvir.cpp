/*
 * Sets up one learning game on the shared strip: a table of panels, and a street that scrolls
 * along with them. The constructor hands the table and the settings to LearningStrip, which calls
 * layOut while it prepares the stage and celebrate after a solved panel. layOut places the
 * standing clips and turns five sets of tiles into layers that move on each frame of the walk. A
 * missing tile makes it return false, and the strip then leaves the game.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/learning/LearningStrip.h"
#include "gameASFiles/learning/Rules.h"
#include "kit/Fit.h"

namespace wt::learning {
namespace {

// The numbers have gaps and are out of order because they serve to name the clip: 16 stands for
// `activity16`. A group must not exceed the `.groups = 3` of the constructor, since the strip
// sizes its lists from that. Piece counts must match the art: a streetPuzzle of 4 needs `o1` to
// `o4` and their targets, or the game is left at load.
std::vector<Panel> streetPanels() {
    // These views point at string literals, so they stay valid in the panels after the function
    // returns.
    constexpr std::string_view chime = "Sfx/SfxWindChime4", oddChime = "Sfx/SfxWindChime3", win = "y_activities/win";
    const std::vector shadows{gameWord("Match_them_with_their_shadows")}, puzzle{gameWord("Complete_the_Puzzle")},
        tapping{gameWord("Tapping_Time")};
    const auto findThe = [](const char* what) { return std::vector{gameWord("find the"), gameWord(what)}; };
    // tapOnThe("red") gives three sounds, "tap on the", "red" and "object", which playTitleSnd
    // speaks one after another.
    const auto tapOnThe = [](const char* kind, const char* thing = "object") {
        return std::vector{gameWord("tap on the"), gameWord(kind), gameWord(thing)};
    };
    // An empty `{}` before the cheer leaves `word` unset, so the praise is drawn from `yoWords`.
    // Rows that end earlier keep the default cheer of Panel.
    return {
        {1, 1, "DragDrop - Shoes", streetPuzzle({.pieces = 4, .starsUpLeft = true}), shadows, chime},
        {2, 1, "DragDrop - Lamp, Phone and Book", streetPuzzle({3}), shadows, chime},
        {3,
         1,
         "DragDrop - Truck",
         streetPuzzle({.pieces = 4, .holdsPicture = true}),
         puzzle,
         "whistle/WhistleShort5",
         {},
         "vehicle/EngineTruck1"},
        {4, 1, "DragDrop - Vase", streetPuzzle({.pieces = 4, .holdsPicture = true, .flowerWhistles = true}), puzzle,
         chime},
        {5,
         1,
         "DragDrop - Motorcycle",
         streetPuzzle({.pieces = 5, .holdsPicture = true}),
         puzzle,
         chime,
         {},
         "vehicle/MotorcycleEngine1"},
        {6, 1, "DragDrop - TV", streetPuzzle({4}), puzzle, win},
        {7, 1, "Sorting - Trash", collectTrash(4, 3), {gameWord("Sort_them_correctly")}, chime},
        {16, 1, "DragDrop - Bike, Traffic Cone, Postbox", streetPuzzle({3}), shadows, chime},
        {9, 2, "Red Object", colSelect(4, 3), tapOnThe("red"), "Sfx/SfxWindChime1"},
        {10, 2, "Yellow Object", yellowBalloon(), tapOnThe("Yellow", "balloon"), "y_activities/Right"},
        {11, 2, "Green Object", colSelect(3, 2, true), tapOnThe("green"), "whistle/WhistleShort9"},
        {13, 2, "Selection - Bigger Object", ObjSelect(3), tapOnThe("Bigger"), chime},
        {19, 2, "Selection - Lighter Object", ObjSelect(3), tapOnThe("Lighter"), chime},
        {22, 2, "Selection - Smaller Object", ObjSelect(3), tapOnThe("smaller"), chime},
        {25, 2, "OddOneOut - Things", ObjSelect(3), findThe("odd one out"), oddChime},
        {28, 2, "OddOneOut - Clothes", ObjSelect(3), findThe("odd one out"), oddChime},
        {8, 3, "Flash Cards", setFlashCards(3), findThe("Matching cards")},
        {12, 3, "DotToDot - Hat", setDotToDot(8), {gameWord("Join_the_dots")}},
        {32, 3, "Tapping - Balloon bursting", setPop(9), tapping, "other sounds/BalloonBurst2"},
        {31, 3, "Tapping - Bubble bursting", setPop(6), tapping, win},
        {33,
         3,
         "Cleaning Taxi",
         setCleaning(5),
         {gameWord("Time_to_Clean")},
         "Sfx/SfxSwipeDryLeaves1",
         {},
         "vehicle/CarEngineStart1"},
    };
}

/// A teddy on a city street.
class DuvoruVuvir : public LearningStrip {
public:
    // `movesRight` gives the row of panels a positive speed and measures its exit from the right
    // edge. `skipDisarms` makes a skip turn off the moves of the panel that is leaving.
    explicit DuvoruVuvir(Scope& gameScope)
        : LearningStrip(gameScope,
                        {.levelPrefix = "Duvoru Vuvir-",
                         .music = gameMusic("Games010_Purchase", "DuvoruVuvirBG"),
                         .movesRight = true,
                         .skipDisarms = true,
                         .groups = 3,
                         .yoWords = {"Awesome",        "Bravo",      "Brilliant",    "Excellent",    "Fantastic",
                                     "Good_Going",     "Good_Job",   "Great_effort", "Great_going",  "Great_job",
                                     "Great_work",     "Keep_it_up", "Marvelous",    "Nice_one",     "Nice_work",
                                     "Outstanding",    "Remarkable", "Sensational",  "Spectacular",  "Super",
                                     "Super_Duper",    "Super_job",  "Superb",       "that's_great", "that's_perfect",
                                     "that's_the_way", "very_good",  "way_to_go",    "well_done",    "You_Rock",
                                     "wonderful",      "Terrific"},
                         .panels = streetPanels()}) {}

private:
    bool layOut(const Clip& root) override {
        const double W = scope.W(), H = scope.H();
        const Clip bg = root.child("bg"), teddy = root.child("character"), title = root.child("homeScreen"),
                   skip = root.child("btnMove");
        teddy.gotoAndStop(Standing);
        for (const auto& [clip, height] : {std::pair{bg, 1.0}, {teddy, 0.5}, {title, 1.01}, {skip, 0.12}})
            scalingheight(scope, clip, height);
        bg.moveTo({W, 0});
        teddy.moveTo({W - 0.75 * teddy.width(), 0.75 * H});
        // At 1.01 of the height and centred, the title reaches 0.005 H past the screen at the top
        // and at the bottom.
        title.moveTo(screenCentre(scope) - Point{title.width(), title.height()} * 0.5);
        skip.moveTo({skip.width() + 10, H - skip.height() - 10});

        struct Layer {
            std::string_view tiles;
            double height, speed; ///< of H
            double bottom;
        };
        // With H = 1000 the road begins at 830 and the footpath ends at 840, which is 10 over the
        // road; its height of 120 puts its top at 720. The buildings end at 720 and the grass at
        // 722, so the rows meet or overlap.
        const double roadTop = 0.83 * H, footpathTop = roadTop + 10 - 0.12 * H;
        // The speeds give depth: clouds move 0.0025 H a frame and buildings 0.015 H, while the
        // rows with `speed2` keep pace with the panels, which use the same speed.
        const Layer layers[] = {{"cloud", 0.08, 0.0025, 0.13 * H},
                                {"bldg", 0.5, 0.015, footpathTop},
                                {"grass", 0.3, speed2, footpathTop + 2},
                                {"footpath", 0.12, speed2, roadTop + 10},
                                {"road", 0.17, speed2, H}};
        for (const Layer& layer : layers) {
            if (!root.needAll(numberedNames(layer.tiles, 3))) return false;
            const auto tiles = numberedChildren(root, layer.tiles, 3);
            rewind(tiles);
            for (const Clip& tile : tiles) {
                scalingheight(scope, tile, layer.height);
                tile.setY(layer.bottom - tile.height());
            }
            strip::ScrollingRow row(tiles, {.speed = layer.speed * H, .exit = W, .overlap = 0.99});
            row.layOutFrom(W);
            // The layer keeps its own copy of the row, so the row must be laid out before this.
            addLayer(row);
        }
        return true;
    }

    void celebrate(const Panel& panel, const File& word) override {
        scope.play(sharedSound(panel.cheer));
        // The timer is on the game's scope, so it goes on even if the stay closes within that
        // second. `word` is copied because the caller's belongs to a callback of the stay, while
        // `panel` lives in the strip's setup.
        scope.after(1000ms, [this, &panel, word] {
            scope.play(word);
            events.gameLevelComplete(panel.level);
        });
    }
};

} // namespace

std::unique_ptr<Game> makeDuvoruVuvir(Scope& scope) { return std::make_unique<DuvoruVuvir>(scope); }

} // namespace wt::learning
