#pragma once

#include "platform/display/Clip.h"

#include <functional>

namespace wt {

class SongScene;

/// Names of a scene's clips, parted by blanks: "man1 man2". A name is looked for at any depth, the shallowest first,
/// and "walker3/hat" is the `hat` of that walker.
using ClipNames = std::string_view;

/// What a row of a scene's tables does. By itself it acts on the clip that the row is about, and `play("cat dog")` on
/// those named instead. Any function of a clip, or of nothing, is one too.
struct Deed {
    using Act = std::function<void(SongScene&, const Clip&)>;

    template <std::invocable<SongScene&, const Clip&> F> Deed(F f) : act(std::move(f)) {}
    template <std::invocable<const Clip&> F>
    Deed(F f) : act([f = std::move(f)](SongScene&, const Clip& clip) { f(clip); }) {}
    template <std::invocable<> F> Deed(F f) : act([f = std::move(f)](SongScene&, const Clip&) { f(); }) {}

    Deed operator()(ClipNames names) const {
        Deed aimed = *this;
        aimed.targets = names;
        return aimed;
    }

    Act act;
    ClipNames targets;
};
using Deeds = std::vector<Deed>;

namespace deeds {

extern const Deed play, stop, show, hide;
extern const Deed rewind;  ///< to frame 1, stopped
extern const Deed restart; ///< to frame 1, playing
/// Whether the clip's rows in `SongScene::taps` answer. They are armed to begin with.
extern const Deed arm, disarm;

Deed playFrom(int frame);
Deed stopOn(int frame);
Deed placeAt(Point position);
/// Multiplies the step of the clip's mover.
Deed speedUp(double x, double y);

} // namespace deeds
} // namespace wt
