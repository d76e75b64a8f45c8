/*
 * Plays a transition by changing a clip's pose, colour or mask at each step of a tween. start
 * records the clip in a Subject, apply computes each state from those recorded values and not from
 * the previous step, and restore puts them back at the end or on cancelling. Transitions out run
 * the same effects backwards, then fade the clip in again.
 */
#include "platform/display/Transition.h"

#include "platform/display/Node.h"

namespace wt {
namespace {

using enum Transition::Kind;

constexpr Millis comingBack = 300ms;

/// A clip as it was before its transition, and the mask that some of them draw.
struct Subject {
    // The mask joins the clip's own parent whatever the kind of transition, but takes effect only
    // once showOnly sets it. The recorded fields below read clip, so it must stay declared before
    // them.
    Subject(Scope& scope, const Clip& subject) : clip(subject), mask(scope.newClip()) { clip.parent().add(mask); }

    void restore() const {
        clip.moveTo(position);
        clip.setScaleX(scaleX);
        clip.setScaleY(scaleY);
        clip.setRotation(rotation);
        clip.setAlpha(alpha);
        clip.setColor(color);
        clip.setMask({});
        mask.unload();
    }

    void showOnly(const std::vector<Path>& parts) const {
        // restore unloads the mask, after which there is nothing to draw into.
        if (!mask) return;
        const auto drawing = std::make_shared<Drawing>();
        for (const Path& part : parts) drawing->add({.path = part, .fill = Color(0)});
        mask.node()->setDrawing(drawing);
        clip.setMask(mask);
    }

    Clip clip, mask;
    Point position = clip.position();
    double scaleX = clip.scaleX(), scaleY = clip.scaleY(), rotation = clip.rotation(), alpha = clip.alpha();
    ColorTransform color = clip.color();
};

/// Where the clip's origin must go, in its parent's units, to be just off the screen on that side.
Point offScreen(const Scope& scope, const Clip& clip, int startPoint) {
    // Cells run from 0 to 8, with the column in cell % 3 and the row in cell / 3. Start point 4 is
    // cell 3, column 0 and row 1: a clip whose right edge is at 200 moves 200 to the left and
    // stays level. Point 5 gives no movement.
    const Rect box = clip.stageBounds();
    const int cell = std::clamp(startPoint, 1, 9) - 1;
    const Point way{std::array{-box.right(), 0.0, scope.W() - box.x}[cell % 3],
                    std::array{-box.bottom(), 0.0, scope.H() - box.y}[cell / 3]};
    return clip.parent().fromStage(clip.toStage({}) + way);
}

/// The cells that show, neighbours in a row joined. Each cell has its own fixed moment to appear.
std::vector<Path> dissolved(const Rect& box, int sections, double shown) {
    const double width = box.width / sections, height = box.height / sections;
    // The fixed seed gives each cell the same moment on every call, so a cell that has appeared
    // stays as shown grows. This needs exactly one draw a cell, in the same order.
    Random moments(1);
    std::vector<Path> runs;
    for (int row = 0; row < sections; ++row) {
        // The extra column past the end draws no number and closes a run that reaches the edge. If
        // cells 0, 1 and 3 of 4 show, column 2 adds a run 2 wide and column 4 one that is 1 wide.
        for (int column = 0, from = 0; column <= sections; ++column) {
            if (column < sections && moments.next() < shown) continue;
            if (column > from)
                runs.push_back(
                    Path::rectangle({box.x + from * width, box.y + row * height, (column - from) * width, height}));
            from = column + 1;
        }
    }
    return runs;
}

// Each slat grows down from its own top edge: 8 blinds over a height of 80, half shown, are 10
// apart and 5 high.
std::vector<Path> blinds(const Rect& box, int count, double shown) {
    std::vector<Path> slats;
    for (int i = 0; i < count; ++i)
        slats.push_back(
            Path::rectangle({box.x, box.y + i * box.height / count, box.width, shown * box.height / count}));
    return slats;
}

/// `shown` runs from 0, out of view, to 1.
void apply(const Transition& transition, const Subject& subject, Point away, double shown) {
    if (shown >= 1) return; // a mask of many parts would show its seams
    const Clip& clip = subject.clip;
    const Rect box = clip.bounds();
    // Alpha reaches its recorded value once shown gets to share. With a share of 0.05, shown at
    // 0.01 gives a fifth of it.
    const auto fadeBelow = [&](double share) { clip.setAlpha(subject.alpha * std::min(1.0, shown / share)); };
    switch (transition.kind) {
    case Fly: return clip.moveTo(away + (subject.position - away) * shown);
    case Fade: return fadeBelow(1);
    case Rotate: clip.setRotation(subject.rotation + transition.degrees * (1 - shown)); return fadeBelow(0.05);
    case Squeeze:
        return transition.vertical ? clip.setScaleY(subject.scaleY * shown) : clip.setScaleX(subject.scaleX * shown);
    case Zoom: clip.setScaleX(subject.scaleX * shown); return clip.setScaleY(subject.scaleY * shown);
    case Photo:
        // Fully white up to the halfway point, then clearing: at 0.75 the tint is 0.5.
        clip.setColor(ColorTransform::tint(0xFFFFFF, std::min(1.0, 2 * (1 - shown))) * subject.color);
        return fadeBelow(0.1);
    case Wipe: return subject.showOnly({Path::rectangle({box.x, box.y, box.width * shown, box.height})});
    case PixelDissolve: return subject.showOnly(dissolved(box, transition.sections, shown));
    case Blinds: return subject.showOnly(blinds(box, transition.sections, shown));
    case Iris:
        // A circle must be as wide as the diagonal to reach the corners: 500 for a box of 300 by
        // 400.
        const double across = std::hypot(box.width, box.height) * shown;
        return subject.showOnly({Path::ellipse(Rect::around(box.centre(), across, across))});
    }
}

} // namespace

void TransitionManager::start(const Clip& clip, const Transition& transition) {
    // Earlier jobs on this clip are cancelled before Subject is built, since it records whatever
    // state the clip is in at that moment.
    for (const auto& [busy, job] : running_)
        if (busy == clip) job.cancel();
    std::erase_if(running_, [](const auto& entry) { return !entry.second; });
    if (!clip) return;

    const Subject subject(scope_, clip);
    const bool out = transition.direction == Transition::Direction::Out;
    const auto step = [=, away = offScreen(scope_, clip, transition.startPoint)](double progress) {
        apply(transition, subject, away, out ? 1 - progress : progress);
    };
    // Shared, because finish replaces the tween with the one that fades back, and the end callback
    // must cancel whichever is current.
    const auto tween = std::make_shared<Job>();
    const auto finish = [this, subject, out, tween] {
        subject.restore();
        if (!out) return;
        subject.clip.setAlpha(0);
        *tween = scope_.tween(subject.clip, {.alpha = subject.alpha, .duration = comingBack});
    };
    // Puts the clip in its first state now; a clip coming in would otherwise show whole until the
    // tween's first step.
    step(0);
    *tween = scope_.tween(
        clip, {.duration = transition.duration, .easing = transition.easing, .onStep = step, .onEnd = finish});
    running_.emplace_back(clip, scope_.onEnd([subject, tween] {
        tween->cancel();
        subject.restore();
    }));
}

} // namespace wt
