/*
 * Turns a letter and a scene number into the rules of that scene: how its picture stops and
 * sounds, its size and place, how the background element behaves, and what a background tap does.
 * The helpers at the top name recurring values, so that a table row reads as a line of choices.
 * Nothing here acts: SceneBackground, for one, keeps a reference to its row and carries out the
 * element and effect columns.
 */
#include "alphabet/SceneRules.h"

namespace wt::alphabet {
namespace {

using enum PictureRule::Special;
using enum Transition::Kind;
using enum Transition::Direction;

// Rests on frame 1, so a sound on frame 2 comes as soon as the picture starts to move. With no
// stops it runs through to its last frame before it rewinds.
constexpr PictureRule rewind{.sounds = {2}, .rewinds = true};
// Rests at both ends and does not rewind. Frame 2 is passed on the way from the first to the last,
// so that is the run that is heard. lastFrame spares the rule from knowing the picture's length.
constexpr PictureRule toggle{.stops = {1, PictureRule::lastFrame}, .sounds = {2}};
constexpr PictureRule airplane{.sounds = {2}, .rewinds = true, .special = Airplane};
constexpr PictureRule holdsBackground{.sounds = {2}, .rewinds = true, .special = HoldsBackground};
constexpr PictureRule fairy{.sounds = {2}, .rewinds = true, .special = Fairy};
constexpr PictureRule rooster{.sounds = {31}, .rewinds = true, .special = Rooster};
// No sound frames are listed, because Lamp ties the sound to the tap and not to a frame.
constexpr PictureRule lamp{.stops = {1, PictureRule::lastFrame}, .special = Lamp};
// Runs from the start of the scene to `stop` and waits there. entrance(26, 27) halts on 26 and
// sounds on 27, so the sound waits until the picture moves on. A sound frame before the stop is
// heard during the entrance: entrance(101, 69, 102) sounds on 69 as the picture comes in and on
// 102 after the stop. A second sound left at 0 means none.
constexpr PictureRule entrance(int stop, int sound, int secondSound = 0) {
    return {.stops = {stop}, .sounds = {sound, secondSound}, .enters = true};
}
// Splits the picture into two runs. twoTaps(30) waits on 1 and 30 and sounds on 2 and 31, the
// first frame after each stop.
constexpr PictureRule twoTaps(int stop) { return {.stops = {1, stop}, .sounds = {2, stop + 1}}; }

// Each of these takes one share, or one for wide screens and one for the others.
constexpr PictureSize wide(auto... share) { return {true, Share(share...)}; }
// high(0.55, 0.5) is 0.55 of the height on a 1920 by 1080 screen, 594, and 0.5 on 1024 by 768,
// 384.
constexpr PictureSize high(auto... share) { return {false, Share(share...)}; }
// Takes off the margin and the whole of the picture's own size: on a width of 1000, a picture 300
// wide with right(0.05) has its origin at 950 - 300 = 650 and, if that is its left edge, ends at
// 950. A negative margin pushes it past the edge: right(-0.05) ends at 1050.
constexpr PicturePlace right(auto... margin) { return {1, -1, Share(margin...), -1}; }
// Takes off only half the size: the same picture starts at 950 - 150 = 800, so its middle is on
// the margin line and its end, at 1100, is off the screen.
constexpr PicturePlace straddling(auto... margin) { return {1, -1, Share(margin...), -0.5}; }
// Leaves the size out, so the origin itself is on the margin line, 950 in the example, however
// large the picture is.
constexpr PicturePlace edge(auto... margin) { return {1, -1, Share(margin...)}; }
// Counts from the middle, so a negative offset moves left or up. middle(0.1) puts the origin at
// 600 of 1000.
constexpr PicturePlace middle(auto... offset) { return {0.5, 1, Share(offset...)}; }
// Adds half the picture's size, which centres a picture whose origin is on its far edge: on a
// height of 800, one 400 high with centre(0.05) has its origin at 440 + 200 = 640 and reaches up
// to 240, with its middle at 440.
constexpr PicturePlace centre(auto... offset) { return {0.5, 1, Share(offset...), 0.5}; }
// The counterpart for an origin on the near edge: the same picture starts at 440 - 200 = 240 and
// again has its middle at 440.
constexpr PicturePlace hanging(auto... offset) { return {0.5, 1, Share(offset...), -0.5}; }

constexpr Transition flyLeft{Fly, Out, 5s, ease::strongOut};
constexpr Transition flyUp{Fly, Out, 5s, ease::strongOut, 2};
constexpr Transition flyDown{Fly, Out, 5s, ease::strongOut, 8};
constexpr Transition fade{Fade, Out, 2s, ease::strongOut};
constexpr Transition spin{Rotate, Out, 2s, ease::strongOut};
constexpr Transition tilt{.kind = Rotate, .direction = Out, .duration = 2s, .easing = ease::strongOut, .degrees = -35};
constexpr Transition dissolve{.kind = PixelDissolve, .direction = In, .duration = 500ms, .sections = 35};
constexpr Transition squeeze{.kind = Squeeze, .direction = In, .duration = 2s, .vertical = true};
constexpr Transition zoomIn{Zoom, In, 2s, ease::strongOut};
constexpr Transition zoomOut{Zoom, Out, 2s, ease::strongOut};
constexpr Transition wipe{Wipe, Out, 2s, ease::strongOut};
constexpr Transition photo{Photo, Out, 2s, ease::strongOut};
constexpr Transition blinds{Blinds, Out, 2s, ease::strongOut};
constexpr Transition iris{Iris, Out, 2s, ease::strongOut};
// Scenes share these: apple serves A4, L3 and T4 among others, so a new colour shows in all of
// them.
constexpr ColorToggle apple{0xFF0000, 0xE0FF3F}, earth{0x0000FF, 0x7BFFFA}, mouse{0xFFFF00, 0xFAE9B0};
constexpr FlowerCycle flowers;

// Four rows for each letter, A to Z, in scene order. Rows are found by position and the key is not
// checked, so a row out of place compiles and gives a scene another's rules. A missing row does
// not compile, because Share has no default constructor. The flags are bits: Played | Rewound is 7
// and includes Held, while Held | Rewound is 5, for which has(Played) is false.
constexpr std::array<SceneRules, 26 * scenesPerLetter> table = {{
    {"A1", airplane, wide(0.5), edge(0), hanging(0.05), Played, flyLeft},
    {"A2", holdsBackground, wide(0.3), middle(0.1), centre(0.05), Played | Centred, fade},
    {"A3", rewind, wide(0.3), middle(0.1), centre(0.05), Held | Centred, spin},
    {"A4", entrance(26, 27), wide(0.35), middle(0), centre(0.05), Played | Rewound, apple},
    {"B1", entrance(38, 39), wide(0.3, 0.25), middle(0.1), centre(0.05), Played | Rewound, dissolve},
    {"B2", rewind, wide(0.3), middle(0.1), centre(0.05), Held | Rewound, flyUp},
    {"B3", entrance(71, 72), wide(0.3), middle(0.1), centre(0.05), Played | Rewound, squeeze},
    {"B4", rewind, high(0.55, 0.5), middle(0.1), centre(0.05), Played | Rewound, zoomIn},
    {"C1", rewind, wide(0.5), right(0.05), centre(0), Loose, tilt},
    {"C2", entrance(41, 42), high(0.5, 0.45), right(0), centre(0.05, 0), Loose, wipe},
    {"C3", entrance(52, 70), high(0.75), right(0.1), edge(0.05), Loose, spin},
    {"C4", entrance(100, 101), wide(0.4, 0.35), right(0.1), centre(0.1, 0.05), Played, photo},
    {"D1", rewind, wide(0.4), right(0.05), centre(0.05), Loose, wipe},
    {"D2", rewind, high(0.63, 0.55), right(0.05), centre(0, -0.05), Played | Rewound, photo},
    {"D3", rewind, wide(0.35), right(0.1), centre(-0.05), Played | Rewound, flyUp},
    {"D4", entrance(101, 69, 102), wide(0.45, 0.4), right(0.05), centre(0.05, 0), Loose, Dolphin{.stays = false}},
    {"E1", entrance(40, 41), high(0.55, 0.5), edge(0.05), centre(-0.05, -0.1), Played | Rewound, flyLeft},
    {"E2", rewind, high(0.55, 0.5), right(0.1), centre(0.05, 0), Rewound, earth},
    {"E3", rewind, high(0.65, 0.6), right(0.25), centre(0.05, 0), Played | Rewound, flyUp},
    {"E4", rewind, wide(0.3), right(0.1), centre(0.05), Played | Rewound | Centred, fade},
    {"F1", fairy, high(0.62, 0.55), right(0.2), centre(0.05, 0), Played | Rewound | Centred, photo},
    {"F2", entrance(70, 71), high(0.48, 0.4), right(0.1), centre(0.05, 0), Loose, Dolphin{.stays = true}},
    {"F3", rewind, high(0.63, 0.55), right(0.05), centre(0.05, 0), Loose, flowers},
    {"F4", rewind, wide(0.4), right(0.05), centre(0.1), Centred, fade},
    {"G1", rewind, high(0.68, 0.6), right(0.05), centre(0.05, 0), Played | Rewound | Centred, blinds},
    {"G2", rewind, high(0.75, 0.7), right(0.1), centre(0.05, 0), Played | Rewound, spin},
    {"G3", twoTaps(30), high(0.57, 0.5), right(0.05), centre(0.05, 0), Loose, spin},
    {"G4", rewind, high(0.7), right(0.15), edge(0.15), Rewound, Mirror{}},
    {"H1", rewind, high(0.53, 0.45), right(0.1), centre(0.05, 0), Played | Rewound | Centred, fade},
    {"H2", entrance(98, 99), high(0.57, 0.5), right(0.05), centre(0, -0.05), Played | Rewound, flyLeft},
    {"H3", entrance(50, 51), high(0.65, 0.6), right(0.05), centre(0.05), Played | Rewound | Centred, fade},
    {"H4", rewind, wide(0.4), right(0.05), centre(0.15), Played | Rewound, spin},
    {"I1", rewind, high(0.65, 0.55), right(0.05), centre(0.05, 0), Played | Rewound, iris},
    {"I2", rewind, high(0.5), right(0.05), centre(0), Rewound, flyUp},
    {"I3", rewind, wide(0.6, 0.55), right(0), centre(0.05, 0), Played | Rewound, flyUp},
    {"I4", entrance(70, 71), wide(0.35), right(0.05), centre(0), Played | Rewound, flyDown},
    {"J1", rewind, high(0.55, 0.45), right(0.025), centre(0, -0.05), Played | Rewound, zoomOut},
    {"J2", entrance(50, 51), wide(0.55), right(0), centre(-0.05), Loose, wipe},
    {"J3", rewind, wide(0.25), right(0.1), centre(0), Played | Rewound, flyUp},
    {"J4", rewind, high(0.6, 0.5), right(0.1), centre(0.05, 0), Rewound, fade},
    {"K1", entrance(101, 102), high(0.68, 0.6), right(0.1), centre(0.05), Played | Rewound, squeeze},
    {"K2", rewind, wide(0.45), right(0), centre(0), Played | Rewound, spin},
    {"K3", rewind, wide(0.3), right(0.16), centre(0), Played | Rewound, flyLeft},
    {"K4", rewind, high(0.68, 0.55), right(0.1), centre(0), Played | Rewound, iris},
    {"L1", rewind, high(0.73, 0.65), right(0.1), centre(0.1, 0), Played | Rewound, spin},
    {"L2", lamp, high(0.55), right(0.15), centre(0), Played | Rewound, flyUp},
    {"L3", rewind, high(0.58, 0.5), right(0.05), centre(0.05, 0), Played | Rewound, apple},
    {"L4", rewind, high(0.75, 0.7), right(0.1), centre(0.05), Played | Rewound, apple},
    {"M1", entrance(39, 40), high(0.68, 0.6), right(0.05), centre(0.05, 0), Played | Rewound, flyUp},
    {"M2", rewind, high(0.58, 0.5), right(0.05), centre(0.05, 0), Played | Rewound, flyUp},
    {"M3", rewind, high(0.58, 0.5), right(0.05), centre(0.05, 0), Played | Rewound, mouse},
    {"M4", rewind, wide(0.5, 0.45), edge(0), middle(0.05, 0), Played | Rewound, dissolve},
    {"N1", rewind, wide(0.6), right(0), centre(0), Played | Rewound, iris},
    {"N2", entrance(29, 83), wide(0.58, 0.55), right(0.05), centre(0, -0.05), Played | Rewound, zoomOut},
    {"N3", rewind, high(0.78, 0.75), right(0.1), centre(0.05), Played | Rewound | Centred, photo},
    {"N4", rewind, high(0.5), right(0), centre(0), Played | Rewound, zoomIn},
    {"O1", rewind, wide(0.5), right(0), centre(0.05), Played | Rewound, flyUp},
    {"O2", rewind, wide(0.45), right(0.05), centre(-0.05), Held | Rewound, flowers},
    {"O3", rewind, high(0.7, 0.65), right(0.05), centre(0.05, 0), Played | Rewound, spin},
    {"O4", entrance(40, 41), high(0.5, 0.45), right(-0.05), centre(0, -0.05), Played | Rewound, flyLeft},
    {"P1", rewind, high(0.8), right(0.1), centre(0.05), Played | Rewound, flyUp},
    {"P2", entrance(47, 48), high(0.6), right(-0.05), centre(0.05), Loose, wipe},
    {"P3", rewind, high(0.65), right(0.05), centre(0), Played | Rewound, iris},
    {"P4", rewind, wide(0.4), right(0), centre(-0.05), Played | Rewound, dissolve},
    {"Q1", entrance(31, 32), high(0.5, 0.45), straddling(0.05), centre(0.05, 0), Played | Rewound, spin},
    {"Q2", entrance(95, 96), high(0.8), right(0.05), centre(0), Played | Rewound | Centred, photo},
    {"Q3", rewind, high(0.65, 0.6), right(0.05, 0.1), centre(0), Played | Rewound, iris},
    {"Q4", rewind, high(0.45), right(0), centre(-0.05), Played | Rewound, flyUp},
    {"R1", rewind, high(0.7, 0.65), right(0.05), centre(0.05, 0), Played | Rewound, zoomOut},
    {"R2", entrance(36, 37), high(0.4), edge(0), centre(0), Played | Rewound, flyLeft},
    {"R3", twoTaps(62), high(0.7, 0.65), right(0.1), centre(0, -0.05), Loose, earth},
    {"R4", rooster, wide(0.4), right(0), centre(0.05), Rewound, tilt},
    {"S1", entrance(50, 52), high(0.58, 0.5), edge(0.05), centre(0, -0.05), Loose, Dolphin{.stays = true}},
    {"S2", rewind, wide(0.35), right(0.2), centre(-0.15), Centred, fade},
    {"S3", rewind, high(0.63, 0.55), right(0.05), centre(0.05, 0), Played | Rewound, spin},
    {"S4", rewind, high(0.6), right(0), centre(0.05), Loose, earth},
    {"T1", rewind, high(0.58, 0.5), right(0.05), centre(0.1, 0.05), Played | Rewound | Centred, fade},
    {"T2", rewind, wide(0.45), right(0), centre(0), Rewound, spin},
    {"T3", entrance(75, 76), high(0.4), edge(0), centre(0.1), Loose, wipe},
    {"T4", rewind, wide(0.4), right(0.05), centre(0.05), Played | Rewound, apple},
    {"U1", rewind, high(0.7), right(0.05), edge(0.1), Loose, Mirror{}},
    {"U2", rewind, wide(0.4), right(0.05), centre(0.1), Loose, iris},
    {"U3", entrance(34, 35), high(0.63, 0.55), edge(0), centre(0.05, 0), Played | Rewound, spin},
    {"U4", entrance(45, 46), high(0.6, 0.55), right(0.025), centre(0.1, 0.05), Played | Rewound, flyUp},
    {"V1", entrance(40, 41), high(0.43, 0.35), edge(0), centre(0.05, 0), Loose, wipe},
    {"V2", rewind, high(0.68, 0.6), right(0.15), centre(0.1, 0.05), Played | Rewound, apple},
    {"V3", rewind, high(0.73, 0.7), right(0.1), edge(0.1, 0.15), Rewound, Mirror{}},
    {"V4", rewind, high(0.4, 0.35), right(0.1), centre(0.15, 0.1), Played | Rewound | Centred, blinds},
    {"W1", entrance(86, 87), high(0.6, 0.5), edge(0.05), centre(0.05, 0), Played | Rewound, dissolve},
    {"W2", rewind, wide(0.45), right(0.05), centre(0.05), Loose, spin},
    {"W3", rewind, wide(0.55), right(0), centre(0.05), Loose, Dolphin{.stays = false}},
    {"W4", rewind, high(0.65, 0.6), right(0.1), centre(0.05, 0), Played | Rewound, flyUp},
    {"X1", entrance(50, 51), high(0.53, 0.45), edge(0.05), centre(0, -0.05), Played | Rewound, photo},
    {"X2", rewind, high(0.7, 0.65), right(0.05), centre(0.05), Loose, Replay{}},
    {"X3", rewind, high(0.7), right(0.1), centre(0.05), Played | Rewound, apple},
    {"X4", rewind, high(0.52, 0.45), right(0.05), centre(0, -0.05), Loose, Mirror{}},
    {"Y1", entrance(80, 81), high(0.6, 0.55), edge(0.05), centre(0.05, 0), Played | Rewound, flyUp},
    {"Y2", entrance(82, 83), wide(0.45), edge(0.05), centre(0), Loose, tilt},
    {"Y3", toggle, high(0.53, 0.45), right(0), centre(0.05, 0), Played | Rewound, flyDown},
    {"Y4", rewind, high(0.7, 0.6), right(0.2), centre(0, -0.05), Played | Rewound, flyUp},
    {"Z1", entrance(99, 100), high(0.65, 0.6), edge(0.05), centre(0.1, 0.05), Loose, fade},
    {"Z2", rewind, wide(0.4), right(0.1), centre(0), Played | Rewound, dissolve},
    {"Z3", rewind, high(0.55, 0.5), right(0.1), centre(0.1, 0.05), Played | Rewound, spin},
    {"Z4", rewind, high(0.63, 0.55), right(0), centre(0.05), Played | Rewound, tilt},
}};

} // namespace

const SceneRules& rulesOf(const Letter& letter, int scene) {
    // C2 gives 2 * 4 + 2 - 1 = 9, the tenth row. `scene` has to be 1 to 4: at() checks only the
    // ends of the table, so A with scene 5 would give the row of B1.
    return table.at((letter.character - 'A') * scenesPerLetter + scene - 1);
}

} // namespace wt::alphabet
