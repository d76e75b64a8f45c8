#pragma once

#include "alphabet/Letters.h"
#include "platform/display/Transition.h"

#include <variant>

namespace wt::alphabet {

/// When a scene's picture stops and sounds. Frame 0 is none.
struct PictureRule {
    static constexpr int lastFrame = -1;
    enum class Special {
        None,
        Airplane,        ///< flies in, and otherwise as the next
        HoldsBackground, ///< while it plays, the background takes no taps
        Fairy,           ///< the rule is that of its child `fairyanim`
        Lamp,            ///< sounds at every tap
        Rooster,         ///< crows on frame 2
    };

    std::array<int, 2> stops{};
    std::array<int, 2> sounds{};
    bool rewinds = false; ///< from its last frame to the first, where it waits
    bool enters = false;  ///< it runs when the scene starts, as far as its stop
    Special special = Special::None;
};

/// A share of the screen, which may differ between screens wider than 3:2 and the others.
struct Share {
    constexpr Share(double both) : Share(both, both) {}
    constexpr Share(double onWide, double onNarrow) : wide(onWide), narrow(onNarrow) {}
    double wide, narrow;
};

struct PictureSize {
    bool byWidth;
    Share share;
};

/// One coordinate of a picture's origin: (`from` + `towards` * `offset`) of the screen, plus `own` of its own size.
struct PicturePlace {
    double from;
    double towards;
    Share offset;
    double own = 0;
};

/// How the background element behaves. With none of these it loops from the start of the scene.
enum ElementFlags : unsigned {
    Loose = 0,
    Held = 1,          ///< it starts stopped
    Played = 2 | Held, ///< and a tap on the picture plays it
    Rewound = 4,       ///< it runs only once at a time
    Centred = 8,
};

// What a tap on the background does. The first three act on the item tapped, and ignore the backdrop.
struct ColorToggle {
    Color first, second;
};
struct Mirror {};
struct Dolphin {
    bool stays;
};
struct FlowerCycle {};
/// The element idles in a loop of its first frames, and a tap plays the rest.
struct Replay {};
using BackgroundEffect = std::variant<Transition, ColorToggle, Mirror, Dolphin, FlowerCycle, Replay>;

struct SceneRules {
    std::string_view key; ///< "A1"
    PictureRule picture;
    PictureSize size;
    PicturePlace x, y;
    unsigned element;
    BackgroundEffect effect;

    bool has(ElementFlags flags) const { return (element & flags) == flags; }
    /// Of its picture sound and its background sound.
    std::string soundName() const { return "letter" + std::string(key); }
};

/// `scene` counts from 1.
const SceneRules& rulesOf(const Letter& letter, int scene);

} // namespace wt::alphabet
