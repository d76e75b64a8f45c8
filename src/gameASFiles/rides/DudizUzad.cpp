/*
 * Describes a ride as one table of panels plus the settings of its scenery. Each row joins a clip
 * with a kind of game, its rules and an animal, and the loop at the end turns the rows into panels
 * in the order they are written.
 */
#include "gameASFiles/rides/Setup.h"
#include "platform/core/Strings.h"

namespace wt::rides {
namespace {

struct Kind {
    // The title is the name of a sound or text shared by all panels of the kind, and `level` is
    // the front half of the level's name.
    const char *title, *level;
    Millis resumeAfter;
};

constexpr Kind puzzle{"Complete_the_Puzzle", "Drag-", 2000ms};
constexpr Kind shadows{"Match_them_with_their_shadows", "Drag-", 2000ms};
constexpr Kind shapes{"Match_the_shapes", "Drag-", 2000ms};
constexpr Kind dots{"Join_the_dots", "Join Dot-", 4000ms};
constexpr Kind tapping{"Tapping_Time", "Tap-", 2000ms};
constexpr Kind feeding{"Feeding_Time", "Feed-", 4000ms};
constexpr Kind colouring{"Coloring_time", "Coloring-", 2000ms};

/// The pieces are numbered from 1, and each says its animal.
Rules shadowsOf(std::string_view pieces, const std::vector<std::string>& animals) {
    // For "_drag_r" and parrot, ostrich, owl this gives _drag_r1 to _drag_r3. The keys must equal
    // the clip names, since the puzzle looks up a dropped piece by its name.
    Puzzle rules{.piecesComeAlive = true};
    for (int n = 1; const std::string& animal : animals) rules.words[numbered(pieces, n++)] = animal;
    return setDragDrop(rules);
}

Rules feed(int chews) { return setFeedAnim({.heldFrame = 3, .oneAtATime = true, .chews = chews}); }

} // namespace

Setup DudizUzad() {
    // Made once and shared by the five rows of each kind.
    const Rules jigsaw = setDragDrop({.hideAtEnd = true}), dotToDot = setDotToDot(true);
    const struct {
        std::string clip;
        Kind kind;
        Rules rules;
        std::string animal;
    } rows[] = {
        {"letter_b", puzzle, jigsaw, "gorilla"},
        {"letter_h", dots, dotToDot, "fox"},
        {"letter_m", feeding, feed(5), "rabbit"},
        {"letter_a", puzzle, jigsaw, "deer"},
        {"letter_i", dots, dotToDot, "kangaroo"},
        {"letter_l", shapes, setDragDrop({.piecesComeAlive = true}), "peacock"},
        {"letter_o", colouring, setColoring(), "dinosaur"},
        {"letter_c", puzzle, jigsaw, "hyena"},
        {"letter_r", shadows, shadowsOf("_drag_r", {"parrot", "ostrich", "owl"}), ""},
        {"letter_j", dots, dotToDot, "panda"},
        {"letter_e", puzzle, jigsaw, "rhino"},
        {"letter_q", shadows, shadowsOf("_drag_q", {"panda", "fox", "tiger"}), ""},
        {"letter_n", feeding, feed(1), "monkey"},
        {"letter_f", dots, dotToDot, "bear"},
        {"letter_k", tapping, setTapToProgress(), "alligator"},
        {"letter_d", puzzle, jigsaw, "lion"},
        {"letter_p", colouring, setColoring(), "horse"},
        {"letter_s", shadows, shadowsOf("_drag_s", {"zebra", "donkey", "goat"}), ""},
        {"letter_g", dots, dotToDot, "duck"},
    };

    Setup setup{.levelPrefix = "Dudiz Uzad-",
                .music = "Soft BG 1",
                .ridingSound = "Train",
                .playerHeight = 0.4,
                .playerCentre = 0.755,
                .layerHeight = 0.4,
                .layerBottom = 0.6,
                .layerShiftPixels = -20,
                .wheelTurn = 0.045,
                .levelWithSound = true};
    // An empty animal falls back on the clip's name: letter_b becomes Drag-gorilla, but letter_r
    // becomes Drag-letter_r.
    for (const auto& [clip, kind, rules, animal] : rows)
        setup.panels.push_back(
            {clip, rules, kind.title, animal, kind.level + (animal.empty() ? clip : animal), kind.resumeAfter});
    return setup;
}

} // namespace wt::rides
