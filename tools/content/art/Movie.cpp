/*
 * Builds clips in two stages. `Movie::add` appends a placement with a resting pose and hands back
 * a `Placed`, which edits that placement inside the movie, and `key` derives each later pose from
 * the resting one. Converting the movie to an `Art` settles the keys on a copy of the clip and
 * carries its shared sounds along, so that nested movies pass their sounds up to whatever contains
 * them.
 */
#include "content/art/Movie.h"

namespace wt::content {
namespace {

// While a movie is built, the first key of each placement holds its resting pose under this frame number.
constexpr int restFrame = 0;

} // namespace

Art::Art(const Shape& shape)
    : symbol(std::make_shared<Symbol>(
          Symbol{.kind = Symbol::Kind::Shape, .drawing = std::make_shared<Drawing>(shape.drawing())})) {}

Art::Art(const TextStyle& style, std::string text)
    : symbol(std::make_shared<Symbol>(Symbol{.kind = Symbol::Kind::Text, .style = style, .text = std::move(text)})) {}

Art::Art(const Movie& movie) : sounds(movie.sounds_) {
    auto clip = std::make_shared<Symbol>(movie.clip_);
    std::ranges::stable_sort(clip->labels, {}, &Label::frame);
    // The resting key leaves its provisional frame here. With a span from 2 and a first key on 2,
    // it is dropped; with a first key on 5, it moves to frame 2 and leads on to that key.
    for (Placement& placement : clip->placements) {
        auto& keys = placement.keys;
        if (keys.size() > 1 && keys[1].frame <= placement.from)
            keys.erase(keys.begin());
        else
            keys.front().frame = placement.from;
    }
    symbol = std::move(clip);
}

// The front key stays the resting one while building, because `key` accepts no frame below 1 and
// keeps the list sorted.
Pose& Placed::rest() const { return placement().keys.front().pose; }

Placed Placed::at(Point position) const {
    rest().x = position.x;
    rest().y = position.y;
    return *this;
}

Placed Placed::scale(double x, double y) const {
    rest().scaleX = x;
    rest().scaleY = y;
    return *this;
}

Placed Placed::rotation(double degrees) const {
    rest().rotation = degrees;
    return *this;
}

Placed Placed::alpha(double alpha) const {
    rest().alpha = alpha;
    return *this;
}

Placed Placed::span(int from, int to) const {
    placement().from = from;
    placement().to = to;
    return *this;
}

Placed Placed::hidden() const {
    placement().hidden = true;
    return *this;
}

Placed Placed::passesInput() const {
    placement().passesInput = true;
    return *this;
}

Placed Placed::key(int frame, const Pose& change, Blend blend) const {
    // The pose is worked out now, so a later change of the resting pose does not reach this key.
    // Tint is the exception to combining: it comes from `change` alone.
    const Pose base = rest();
    const Key key{std::max(1, frame),
                  {base.x + change.x, base.y + change.y, base.scaleX * change.scaleX, base.scaleY * change.scaleY,
                   base.rotation + change.rotation, base.alpha * change.alpha, change.tint},
                  blend};
    auto& keys = placement().keys;
    // Setting a frame twice replaces its key, so that frames stay unique and sorted.
    std::erase_if(keys, [&](const Key& old) { return old.frame == key.frame; });
    keys.insert(std::ranges::upper_bound(keys, key.frame, {}, &Key::frame), key);
    return *this;
}

Movie Movie::of(const Art& art, std::string_view name) {
    Movie movie;
    movie.add(art, name);
    return movie;
}

Placed Movie::add(const Art& art, std::string_view name) {
    sounds_.insert(art.sounds.begin(), art.sounds.end());
    clip_.placements.push_back({.symbol = art.symbol,
                                .name = std::string(name),
                                .depth = int(clip_.placements.size()),
                                .to = clip_.frames,
                                .keys = {{restFrame, {}, Blend::Smooth}}});
    // The handle holds the clip's address and an index. The index survives growth of the list, but
    // the handle must not outlive this movie or be expected to follow a copy.
    return {clip_, clip_.placements.size() - 1};
}

Movie& Movie::extent(const Rect& box) {
    add(Shape().box(box, 0)).hidden();
    return *this;
}

Movie& Movie::touchArea(const Path& area) {
    add(Shape().fill(area, 0)).alpha(0);
    return *this;
}

Movie& Movie::label(int frame, std::string_view name) {
    clip_.labels.push_back({frame, std::string(name)});
    return *this;
}

Movie& Movie::act(FrameAction action) {
    clip_.actions.push_back(std::move(action));
    return *this;
}

Movie& Movie::stopAt(int frame) { return act({frame, FrameAction::Kind::Stop}); }
Movie& Movie::loopAt(int frame, int backTo) { return act({frame, FrameAction::Kind::GoTo, backTo}); }
Movie& Movie::raiseAt(int frame, std::string_view event) {
    return act({frame, FrameAction::Kind::Raise, 0, std::string(event)});
}

Movie& Movie::playAt(int frame, std::string_view path, int fromFrame) {
    return act({frame, FrameAction::Kind::Play, fromFrame, std::string(path)});
}

Movie& Movie::soundAt(int frame, std::string mp3, bool inStepWithFrames) {
    // The sound data travels inside the action's own symbol, so nothing is recorded in `sounds_`.
    const Symbol sound{.kind = Symbol::Kind::Sound, .mp3 = std::make_shared<std::string>(std::move(mp3))};
    return act({.frame = frame,
                .kind = inStepWithFrames ? FrameAction::Kind::Stream : FrameAction::Kind::Sound,
                .sound = std::make_shared<Symbol>(sound)});
}

Movie& Movie::needs(const std::vector<std::string>& sharedSounds) {
    sounds_.insert(sharedSounds.begin(), sharedSounds.end());
    return *this;
}

} // namespace wt::content
