/*
 * Sets up a strip of 45 number panels in five groups and runs the scenery that scrolls behind
 * them. The panels are built from the tables before the base class is constructed, and their order
 * there gives their numbers. After that the base calls layOut to place the clips and add the
 * moving layers, and celebrate to sound a solved panel.
 */
#include "gameASFiles/GameSounds.h"
#include "gameASFiles/learning/LearningStrip.h"
#include "gameASFiles/learning/Rules.h"
#include "kit/Chance.h"
#include "kit/Fit.h"

namespace wt::learning {
namespace {

constexpr const char* sortings[] = {"Balloons", "Birthday", "Bouquet", "Cherry", "Banana", "Arrows"};
constexpr const char* countings[] = {"Fairy",   "Witch",  "Carrots",         "Paper Planes", "Feather",
                                     "Unicorn", "Planes", "Hot Air Balloon", "Rocket",       "Bees"};
/// The word, and the letters of its pieces.
constexpr std::pair<const char*, const char*> spellings[] = {
    {"ONE", "ONE"}, {"TWO", "TWO"},     {"THREE", "EERHT"}, {"FOUR", "FOUR"}, {"FIVE", "FIVE"},
    {"SIX", "SIX"}, {"SEVEN", "EEVSN"}, {"EIGHT", "EIGHT"}, {"NINE", "NNIE"}, {"TEN", "TEN"}};
struct Collecting {
    const char* level;
    int things;
    // The title takes `one` when a single thing is asked for and `many` otherwise.
    const char *one, *many;
};
// Each row has at least 6 things, so even a request for 5 leaves some over.
constexpr Collecting collectings[] = {
    {"Birds", 7, "bird", "birds"},           {"Umbrella", 6, "umbrella", "umbrellas"},
    {"Ladybug", 7, "bug", "bugs"},           {"Gifts", 6, "gift", "gifts"},
    {"Leaves", 6, "Leaf", "leaves"},         {"Butterfly", 7, "butterfly", "butterflies"},
    {"Kites", 7, "kite", "kites"},           {"Balloons", 7, "balloon", "balloons"},
    {"Planes", 7, "air-plane", "air-planes"}};

// Panels are numbered by their place in the list: puzzles 1 to 10, sorting 11 to 16, counting 17
// to 26, spelling 27 to 36 and collecting 37 to 45. A row added to a table shifts all that follow.
std::vector<Panel> numberPanels(Random& random) {
    constexpr std::string_view magicalSnd = "Sfx/SfxWindChime16";
    const std::vector puzzle{gameWord("Complete_the_Puzzle")};
    std::vector<Panel> panels;
    const auto add = [&](int group, const std::string& level, Rule rule, std::vector<File> title, int numberSaid = 0) {
        panels.push_back({.number = int(panels.size()) + 1,
                          .group = group,
                          .level = level,
                          .rule = std::move(rule),
                          .title = std::move(title),
                          .rightSound = magicalSnd});
        // Zero stands for no number to say, and leaves the word and the delay of the chime at
        // their defaults.
        if (numberSaid == 0) return;
        panels.back().word = numberWord(numberSaid);
        panels.back().chimeDelay = 500ms;
    };
    for (int n = 1; n <= 10; ++n) add(0, numbered("dragAndDrop - ", n), numberPuzzle(n == 10 ? 5 : 4), puzzle, n);
    // Each name is turned into a std::string, as two plain character pointers can't be joined with
    // +.
    for (const std::string level : sortings)
        add(1, "Sorting - " + level, cntDragObject(3), {gameWord("Sort_them_correctly")});
    for (const std::string level : countings)
        add(2, "Counting - " + level, cntObject(), {gameWord("tap-on-the-correct-number")});
    // The number said is the row's position, so ONE has to stay first and TEN tenth.
    for (int n = 1; const auto& [word, letters] : spellings)
        add(3, std::string("dragAndDrop - ") + word, spelling(letters), puzzle, n++);
    for (const Collecting& row : collectings) {
        // Drawn once while the panels are built, so that the rule and the title ask for the same
        // count: 1 gives "bird", 3 gives "birds".
        const int toDrag = getRandom(random, 1, 5);
        add(4, std::string("countDrag - ") + row.level, draggingObj(row.things, toDrag),
            {gameWord("collect"), numberWord(toDrag), gameWord(toDrag == 1 ? row.one : row.many)});
    }
    return panels;
}

// In the units of `bg`, a frame.
constexpr double speedpar2 = 19.2, speedpar3 = 1.6;

/// The last tile never moves by itself, but trails its neighbour at a small gap.
void moveGround(std::vector<Clip>& tiles) {
    for (auto tile = tiles.begin(); tile != tiles.end(); ++tile) {
        tile->moveBy({-speedpar2, 0});
        // A tile that has left on the left goes to the back. With A, B, C the order becomes B, C,
        // A, and the loop goes on with C, so B rests for this frame. C moves 19.2 against its gap
        // of 18.432 and ends up overlapping B by 0.768, which closes the seam.
        if (tile->x() + tile->width() < 0) std::rotate(tile, tile + 1, tiles.end());
        // Needs at least two tiles. Being worked out after every step, it overrides the last
        // tile's own move.
        const Clip& neighbour = tiles[tiles.size() - 2];
        tiles.back().setX(neighbour.x() + neighbour.width() + 0.96 * speedpar2);
    }
}

/// A world of numbers.
class ZuzorirOzerevu : public LearningStrip {
public:
    // The panels need random numbers before the base exists, so they are taken from the parameter
    // and not from the inherited scope.
    explicit ZuzorirOzerevu(Scope& gameScope)
        : LearningStrip(gameScope,
                        {.levelPrefix = "Zuzorir Ozerevu-",
                         .music = gameWord("bg magic"),
                         .groups = 4,
                         .yoWords = {"Excellent", "Awesome", "Amazing", "Fantastic", "Good_Job", "Great_work",
                                     "Marvelous", "You_Rock", "Super_Duper", "Superb", "Nice_work", "Nice_one"},
                         .panels = numberPanels(gameScope.random())}) {
        Device& device = scope.device();
        if (device.isArm()) scope.listen(device.deactivated, [&device] { device.quit(); });
    }

private:
    bool layOut(const Clip& root) override {
        const double W = scope.W(), H = scope.H();
        const Clip bg = root.child("bg"), figure = root.child("character"), title = root.child("homeScreen"),
                   skip = root.child("btnMove");
        // A missing tile fails the layout before anything has been moved or scaled.
        if (!bg.needAll(numberedNames("sky", 3)) || !bg.needAll(numberedNames("ground", 3))) return false;
        figure.gotoAndStop(Walking);
        // Scaling comes before placing, because the positions below are worked out from the scaled
        // widths and heights.
        for (const auto& [clip, height] : {std::pair{bg, 1.0}, {figure, 0.35}, {skip, 0.12}})
            scalingheight(scope, clip, height);
        scalingwidth(scope, title, 1.01);
        bg.moveTo({});
        figure.moveTo({figure.width() / 4, H / 2});
        title.moveTo({0, (H - title.height()) / 2});
        skip.moveTo({W - skip.width() - 10, H - skip.height() - 10});
        addLayer(strip::ScrollingRow(numberedChildren(bg, "sky", 3), {.speed = -speedpar3}));
        // The layer owns its list of tiles and is mutable, since moveGround reorders it and the
        // next frame relies on that order.
        addLayer([tiles = numberedChildren(bg, "ground", 3)]() mutable { moveGround(tiles); });
        return true;
    }

    void celebrate(const Panel& panel, const File& word) override {
        // The word is copied because it is played a second after the chime. With a delay of 500 ms
        // the chime sounds at 500 and the word at 1500; without one they come at 0 and 1000.
        const auto fn_star_snd = [this, word] {
            scope.play(sharedSound("Sfx/SfxWindChime17"));
            scope.after(1000ms, [this, word] { scope.play(word); });
        };
        panel.chimeDelay > 0ms ? void(scope.after(panel.chimeDelay, fn_star_snd)) : fn_star_snd();
        // Reported at once, without waiting for the sounds.
        events.gameLevelComplete(panel.level);
    }
};

} // namespace

std::unique_ptr<Game> makeZuzorirOzerevu(Scope& scope) { return std::make_unique<ZuzorirOzerevu>(scope); }

} // namespace wt::learning
