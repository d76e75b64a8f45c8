/*
 * Writes pose keys on movie placements for named gestures and ready-made effects. A gesture looks
 * up its steps, stretches them over a range of frames and stores them through `Placed::key`, with
 * the resting pose at both ends so that it can repeat without a jump. The clip builders each start
 * a new movie and return it by value, with one moving placement or, for stars and confetti, many
 * small ones.
 */
#include "content/art/Motions.h"

#include "content/art/Palette.h"
#include "platform/core/Random.h"

namespace wt::content {
namespace {

struct Step {
    double at; ///< share of the gesture
    Pose pose; ///< offsets in units of the thing's size
    Blend blend = Blend::Smooth;
};

Pose sized(double x, double y) { return {.scaleX = x, .scaleY = y}; }

// The shares rise and stay strictly between 0 and 1, because `gesture` itself writes the resting
// pose at both ends.
std::vector<Step> stepsOf(Gesture kind) {
    switch (kind) {
    case Gesture::Bounce:
        return {{0.12, {.y = 0.05, .scaleX = 1.08, .scaleY = 0.9}, Blend::Out},
                {0.42, {.y = -0.25}, Blend::In},
                {0.7, {.y = 0.04, .scaleX = 1.06, .scaleY = 0.92}, Blend::Out},
                {0.85, {.y = -0.05}, Blend::In}};
    case Gesture::Wiggle:
        return {{0.15, {.rotation = -12}}, {0.38, {.rotation = 12}}, {0.6, {.rotation = -8}}, {0.82, {.rotation = 5}}};
    case Gesture::Pop: return {{0.25, sized(1.25, 1.25)}, {0.55, sized(0.93, 0.93)}, {0.8, sized(1.06, 1.06)}};
    // Hold keeps the full turn until the closing key, whose 0 degrees looks the same. A blend
    // there would visibly unwind the turn.
    case Gesture::Twirl: return {{0.94, {.rotation = 360}, Blend::Hold}};
    case Gesture::Shake: return {{0.15, {.x = -0.07}}, {0.38, {.x = 0.07}}, {0.6, {.x = -0.05}}, {0.82, {.x = 0.03}}};
    case Gesture::Breathe: return {{0.5, sized(1.025, 1.045)}};
    // With `gesture` starting on Out, the swing is quickest as it passes the resting pose, so a
    // loop shows no pause at its seam.
    case Gesture::Sway: return {{0.25, {.rotation = 3.5}}, {0.75, {.rotation = -3.5}, Blend::In}};
    case Gesture::Bob: return {{0.5, {.y = -0.06}}};
    }
    return {};
}

} // namespace

Placed gesture(const Placed& placed, Gesture kind, int from, int to, double size) {
    placed.key(from, {}, kind == Gesture::Sway ? Blend::Out : Blend::Smooth);
    // From frame 1 to 60, a step at 0.5 lands on 1 + int(29.5) = 30. Only offsets grow with
    // `size`; scales and angles are the same for large and small things.
    for (Step step : stepsOf(kind)) {
        step.pose.x *= size;
        step.pose.y *= size;
        placed.key(from + int(step.at * (to - from)), step.pose, step.blend);
    }
    return placed.key(to, {});
}

Placed popIn(const Placed& placed, int from, int to) {
    // If `from` is 1, the second key replaces the first, as a frame holds one key.
    placed.key(1, sized(0, 0), Blend::Hold).key(from, sized(0, 0), Blend::Out);
    return placed.key(from + (to - from) * 2 / 3, sized(1.15, 1.15)).key(to, {});
}

Placed fadeOut(const Placed& placed, int from, int to) { return placed.key(from, {}).key(to, {.alpha = 0}); }

Movie looping(const Art& art, Gesture kind, int frames, double size) {
    Movie movie(frames);
    gesture(movie.add(art), kind, 1, frames, size);
    return movie;
}

Movie spinning(const Art& art, int frames) {
    Movie movie(frames);
    // Stops one step short of the full turn, since frame 1 follows: 60 frames end at 354 degrees,
    // 6 before the start.
    movie.add(art).key(1, {}, Blend::Linear).key(frames, {.rotation = 360.0 * (frames - 1) / frames});
    return movie;
}

Movie drifting(const Art& art, Point way, int frames) {
    Movie movie(frames);
    movie.add(art).key(frames / 2, {.x = way.x, .y = way.y}).key(frames, {});
    return movie;
}

Movie starBurst(double radius, int frames) {
    constexpr int count = 10;
    Movie movie(frames);
    for (int i = 0; i < count; ++i) {
        // Odd stars fly only 0.7 of the radius, in directions 36 degrees apart.
        const Point end = Matrix::placing({}, 1, 1, 360.0 * i / count).apply(Point{0, radius * (i % 2 ? -0.7 : -1)});
        const Shape star =
            Shape().blob(starPath(radius * 0.16), i % 2 ? brightColor(i / 2) : palette::yellow, radius * 0.03);
        movie.add(star)
            .span(2, frames - 1)
            .passesInput()
            .key(2, sized(0.4, 0.4), Blend::Out)
            .key(frames * 2 / 3, {.x = end.x * 0.9, .y = end.y * 0.9, .rotation = 70}, Blend::Linear)
            .key(frames - 1, {.x = end.x, .y = end.y, .rotation = 100, .alpha = 0.1});
    }
    return movie;
}

Movie confetti(const Rect& box, int frames) {
    const double size = box.height / 28;
    // A fixed seed gives the same confetti on each build. Reordering the draws below changes the
    // picture.
    Random random(7);
    Movie movie(frames);
    for (int i = 0; i < 48; ++i) {
        const Shape bit = i % 3 == 0 ? Shape().blob(starPath(size * 0.8), brightColor(i), size / 8)
                          : i % 3 == 1
                              ? Shape().circle({}, size / 2, brightColor(i))
                              : Shape().box(Rect::around({}, size * 1.3, size * 0.6), brightColor(i), size / 5);
        const int from = 2 + int(random.next() * frames * 0.35),
                  to = std::min(frames - 1, from + int(frames * random.between(0.45, 0.62)));
        const double x = box.x + box.width * random.between(0.06, 0.94),
                     drift = box.width * random.between(-0.04, 0.04);
        movie.add(bit)
            .at({x, box.y + size})
            .span(from, to)
            .passesInput()
            .key(from, {}, Blend::Linear)
            .key(to, {.x = drift, .y = box.height - 2 * size, .rotation = random.between(-400, 400)});
    }
    return movie;
}

} // namespace wt::content
