#pragma once

#include "content/art/Shape.h"
#include "platform/art/Symbol.h"

#include <set>

namespace wt::content {

class Movie;

/// A finished symbol of any kind, and the shared sounds ("Sfx/Pop") that it needs.
struct Art {
    Art(const Shape& shape);
    Art(const Movie& movie);
    Art(const TextStyle& style, std::string text);

    SymbolRef symbol;
    std::set<std::string> sounds;
};

/// One placement of a movie, to be adjusted by chaining.
class Placed {
public:
    Placed(Symbol& clip, std::size_t index) : clip_(&clip), index_(index) {}

    // Its resting pose. Set these before any keys.
    Placed at(Point position) const;
    Placed scale(double factor) const { return scale(factor, factor); }
    Placed scale(double x, double y) const;
    Placed rotation(double degrees) const;
    Placed alpha(double alpha) const;

    Placed span(int from, int to) const;
    Placed only(int frame) const { return span(frame, frame); }
    Placed hidden() const;
    Placed passesInput() const;

    /// A pose relative to the resting one: offsets are added, scales and alpha multiplied. `blend` leads on to the
    /// next key. Without a key on frame 1, it rests there.
    Placed key(int frame, const Pose& change, Blend blend = Blend::Smooth) const;

private:
    Placement& placement() const { return clip_->placements[index_]; }
    Pose& rest() const;

    Symbol* clip_;
    std::size_t index_;
};

/// A clip under construction. What is added later lies on top.
class Movie {
public:
    explicit Movie(int frames = 1) { clip_.frames = frames; }
    /// A one-frame clip around something, so that it can be tapped or has a name of its own.
    static Movie of(const Art& art, std::string_view name = {});

    int frames() const { return clip_.frames; }

    Placed add(const Art& art, std::string_view name = {});
    /// Makes the clip measure at least this box. It is neither seen nor hit, but it does count as a child.
    Movie& extent(const Rect& box);
    /// Unseen, but hit: it makes a thin or small figure easy to touch.
    Movie& touchArea(const Path& area);

    Movie& label(int frame, std::string_view name);
    Movie& stopAt(int frame);
    Movie& loopAt(int frame, int backTo);
    Movie& raiseAt(int frame, std::string_view event);
    Movie& playAt(int frame, std::string_view path, int fromFrame = 0);
    Movie& soundAt(int frame, std::string mp3, bool inStepWithFrames = false);
    /// Records shared sounds that its labels name or that the code plays with it.
    Movie& needs(const std::vector<std::string>& sharedSounds);

private:
    friend struct Art;
    Movie& act(FrameAction action);

    Symbol clip_;
    std::set<std::string> sounds_;
};

} // namespace wt::content
