/*
 * Keeps clips moving by letting the end of each tween start the next, through `leg` for a run
 * along x and through `circle` calling itself for a closed path.
 */
#include "Ungeneralise/christmas/jingle/Shuttle.h"

namespace wt {

std::shared_ptr<Shuttle> Shuttle::start(Scope& scope, const Clip& clip, const Run& run) {
    // The constructor is private, so `make_shared` can't reach it. The first `leg` has to wait
    // until this pointer owns the object, because it calls `shared_from_this`.
    std::shared_ptr<Shuttle> shuttle(new Shuttle(scope, clip, run));
    clip.setX(run.from);
    shuttle->leg();
    return shuttle;
}

void Shuttle::leg() {
    // The tween holds the shuttle, and ends with the scope that runs it.
    leg_ = scope_.tween(clip_, {.x = run_.to, .duration = run_.time, .onEnd = [self = shared_from_this()] {
                                    if (self->run_.turns) {
                                        // After a leg from 0 to 100 the ends change places, so the
                                        // next leg runs back to 0.
                                        std::swap(self->run_.from, self->run_.to);
                                        self->clip_.setScaleX(-self->clip_.scaleX());
                                    } else {
                                        self->clip_.setX(self->run_.from);
                                    }
                                    self->leg();
                                }});
}

void circle(Scope& scope, const Clip& clip, std::vector<Clip> markers, Millis time) {
    // `front` below needs at least one marker.
    if (markers.empty()) return;
    std::vector<Point> through;
    for (const Clip& marker : markers) through.push_back(marker.position());
    const Point home = through.front();
    scope.tween(clip, {.x = home.x,
                       .y = home.y,
                       .through = std::move(through),
                       .duration = time,
                       .onEnd = [&scope, clip, markers = std::move(markers), time] {
                           scope.cancelTweens(clip);
                           circle(scope, clip, markers, time);
                       }});
}

} // namespace wt
