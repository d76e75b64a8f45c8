#pragma once

#include "platform/Scope.h"

namespace wt {

/// Runs a clip along x, again and again, by the clock: from the start once more, or turning about at each end.
class Shuttle : public std::enable_shared_from_this<Shuttle> {
public:
    struct Run {
        double from, to;
        Millis time;
        bool turns = false; ///< mirrored at each end, and back
    };
    static std::shared_ptr<Shuttle> start(Scope& scope, const Clip& clip, const Run& run);

    /// Where it is.
    void stop() const { leg_.stop(); }
    void resume() const { leg_.resume(); }

private:
    Shuttle(Scope& scope, const Clip& clip, const Run& run) : scope_(scope), clip_(clip), run_(run) {}
    void leg();

    Scope& scope_;
    Clip clip_;
    Run run_;
    TweenJob leg_;
};

/// Along a smooth path through the markers and back to the first, again and again, upright; the markers are read
/// afresh for each round.
void circle(Scope& scope, const Clip& clip, std::vector<Clip> markers, Millis time);

} // namespace wt
