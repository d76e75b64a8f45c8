#pragma once

#include "platform/art/Drawing.h"
#include "platform/art/TextStyle.h"

#include <array>

namespace wt {

constexpr std::string_view artExtension = ".art";

struct Symbol;
using SymbolRef = std::shared_ptr<const Symbol>;

struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    double alpha = 1;
    Color tint{0, 0}; ///< its alpha is the amount

    friend bool operator==(const Pose&, const Pose&) = default;
};

/// How a placement gets from one key to the next.
enum class Blend { Linear, In, Out, Smooth, Hold };
constexpr std::array<std::string_view, 5> blendNames = {"linear", "in", "out", "smooth", "hold"};

struct Key {
    int frame = 1;
    Pose pose;
    Blend blend = Blend::Linear;
};

struct Placement {
    SymbolRef symbol;
    std::string name;
    int depth = 0;
    int from = 1, to = 1; ///< the span of frames, both included
    bool hidden = false;
    bool passesInput = false;
    std::vector<Key> keys; ///< at least one, in frame order

    bool spans(int frame) const { return frame >= from && frame <= to; }
    Pose poseAt(int frame) const;
};

struct Label {
    int frame = 1;
    std::string name;
};

/// All that a timeline can do by itself.
struct FrameAction {
    enum class Kind {
        Stop,
        GoTo,   ///< go to frame `target` and play on
        Play,   ///< play the clip at the path `text`, from frame `target` if that is not 0
        Raise,  ///< raise the stage event `text`
        Sound,  ///< start `sound`
        Stream, ///< `sound` runs in step with the frames from here on
    };
    int frame = 1;
    Kind kind = Kind::Stop;
    int target = 0;
    std::string text;
    SymbolRef sound;
};
constexpr std::array<std::string_view, 6> actionNames = {"stop",  "goto",        "play",
                                                         "raise", "start-sound", "stream-sound"};

/// The unchanging description that display objects are made from. See docs/art-format.md.
struct Symbol {
    enum class Kind { Shape, Text, Clip, Sound };

    Kind kind = Kind::Clip;
    std::string id;

    DrawingRef drawing; ///< of a shape
    TextStyle style;    ///< of a text
    std::string text;   ///< of a text
    std::shared_ptr<const std::string> mp3;

    int frames = 1;
    std::vector<Label> labels;         ///< in frame order
    std::vector<Placement> placements; ///< bottom first
    std::vector<FrameAction> actions;
};

} // namespace wt
