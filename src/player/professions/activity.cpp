/*
 * Plays a drag-and-drop sequence over a list of object and target pairs. setGame checks the art,
 * places the two sides and hides the pieces, and then screenlocal brings up the current piece. A
 * press leads to onDown, and the release either to place, which moves `placed_` on, or to miss,
 * which sends the object back and waits for a new press. Three child scopes hold the pointer wait,
 * the moving hand and the pulse, so that each can be cancelled by itself.
 */
#include "player/professions/activity.h"

#include "kit/Sounds.h"
#include "player/ColorNumber.h"
#include "player/professions/DeviceScreen.h"

namespace wt {
namespace {

enum SoundEntry { BackgroundLoop, RightDrop, WrongDrop, SoundEntries };

constexpr double sideMargin = 50; // units of `ccontent`
constexpr Millis popInTime = 500ms, grabTime = 300ms, handTime = 1500ms, pulseTime = 500ms, endTime = 2700ms;
constexpr double pulseGrowth = 0.07;
constexpr Color pulseColor = 0xCCB70B, black = 0x000000;

/// The value that follows a keyword in the object's label: "PS_brush_tint_0xFF0000".
std::optional<std::string> keyword(const Clip& object, std::string_view name) {
    const auto parts = split(object.label(), "_");
    // The last part is left out of the search, so `found[1]` exists; a keyword at the very end has
    // no value and gives nothing.
    const auto found = std::find(parts.begin(), parts.end() - 1, name);
    return found == parts.end() - 1 ? std::nullopt : std::optional(found[1]);
}

Point scaleOf(const Clip& clip) { return {clip.scaleX(), clip.scaleY()}; }

} // namespace

void activity::SideClip::open() const { openFrame > 1 ? clip.gotoAndPlay(1) : clip.gotoAndStop(1); }

void activity::SideClip::close() const {
    // A side past its open part is closed or closing already, and starting again would repeat the
    // animation.
    if (clip.frame() <= openFrame) clip.gotoAndPlay(openFrame + 1);
}

bool activity::setGame(std::vector<std::string> sounds, const Clip& root, std::string_view callingScene) {
    sounds_ = std::move(sounds);
    // A short list is padded to three entries, so that indexing by SoundEntry stays in range.
    sounds_.resize(SoundEntries);
    hostListens_ = callingScene == "LoadProfession";
    root_ = root;
    root.gotoAndStop(2);
    ccontent_ = root.child("ccontent");
    if (!root.needAll({"ccontent/lbs", "ccontent/rbs", "ccontent/stars", "cover", "bgameover"}) || !collectPieces())
        return false;
    playLooping(scope_, shippedSound("y_activities/" + sounds_[BackgroundLoop]));

    const DeviceScreen screen(scope_);
    // The root must be fitted and centred before the sides are set up, since `fromStage` converts
    // the screen's edges into units that depend on its scale and place.
    screen.fit(root);
    root.moveTo({(screen.W - root.width()) / 2, (screen.H - root.height()) / 2});

    const Clip stars = ccontent_.child("stars");
    stars.stop();
    scope_.atFrame(stars, stars.frameCount(), [stars] { stars.stop(); });
    for (const Clip& ending : {root.child("cover"), root.child("bgameover")}) {
        ending.hide();
        ending.stop();
    }
    // It hovers over the very object that it asks the child to take.
    ccontent_.child("dragHand").setPassesInput(true);

    lbs_ = setUpSide(ccontent_.child("lbs"), {0, screen.H / 2}, 1);
    rbs_ = setUpSide(ccontent_.child("rbs"), {screen.W, screen.H / 2}, -1);
    for (const auto& [object, target] : pieces_) {
        object.hide();
        target.hide();
        target.setColor(ColorTransform::solid(colorNumber(keyword(object, "tint").value_or(""))));
        target.gotoAndStop(1);
        // A target with a negative x lies to the left, and its object starts on the right, so that
        // it is dragged across.
        object.moveTo((target.x() < 0 ? rbs_ : lbs_).clip.position());
    }
    screenlocal();
    // The hand shows the way for the first piece; after that, a miss brings it back.
    doTween();
    return true;
}

activity::SideClip activity::setUpSide(const Clip& clip, Point edge, double inward) {
    // A label of 8 makes frame 9 the end of the opening part; a label that is no number makes it
    // frame 1.
    const int openFrame = std::clamp(toInt(clip.label()).value_or(0), 0, clip.frameCount()) + 1;
    for (const int frame : {openFrame, clip.frameCount()}) scope_.atFrame(clip, frame, [clip] { clip.stop(); });
    clip.gotoAndStop(clip.frameCount());
    // A clip 100 units wide is placed 100 / 2 + 50 = 100 units in from its edge.
    clip.moveTo(ccontent_.fromStage(edge) + Point{inward * (clip.width() / 2 + sideMargin), 0});
    return {clip, openFrame};
}

bool activity::collectPieces() {
    const auto collect = [this](const std::string& name) {
        const Clip object = ccontent_.child(name);
        if (!object) return;
        object.gotoAndStop(1);
        pieces_.push_back({object, ccontent_.need(name + "target")});
    };
    // Pieces are played in the order of these lookups, not of the children: the plain object of
    // number i, then its `o{i}_{k}` ones. Gaps in the numbers are skipped.
    const int bound = ccontent_.childCount();
    for (int i = 0; i < bound; ++i) {
        collect(numbered("o", i));
        for (int k = 0; k < bound; ++k) collect(fmt::format("o{}_{}", i, k));
    }
    if (pieces_.empty()) ccontent_.need("o0");
    return !pieces_.empty() && std::ranges::all_of(pieces_, [](const Piece& piece) { return bool(piece.target); });
}

void activity::screenlocal() {
    const auto& [object, target] = current();
    target.show();
    baseScale_ = scaleOf(target);
    object.show();
    object.raise();
    // Read before the scale drops to 0, because it is the goal of the pop-in and of the return
    // after a miss.
    popInScale_ = scaleOf(object);
    object.setScale(0);
    scope_.tween(object,
                 {.scaleX = popInScale_.x, .scaleY = popInScale_.y, .duration = popInTime, .easing = ease::sineOut});
    const bool onLeft = object.x() < 0;
    (onLeft ? lbs_ : rbs_).open();
    (onLeft ? rbs_ : lbs_).close();
    awaitPress();
}

void activity::doTween() {
    hand_.clear();
    const Clip hand = ccontent_.child("dragHand");
    const Point below{0, hand.height() / 2}, goal = current().target.position() + below;
    hand.show();
    hand.raise();
    hand.moveTo(current().object.position() + below);
    hand_.tween(hand, {.x = goal.x, .y = goal.y, .duration = handTime, .easing = ease::sineInOut, .onEnd = [this] {
                           doTween();
                       }});
}

// Growth is added to the scale, not multiplied: 0.5 swells to 0.57 and then returns to 0.5, 500 ms
// each way, until `pulse_` is cleared.
void activity::doHighlight(bool swelling) {
    pulse_.clear();
    const double growth = swelling ? pulseGrowth : 0;
    pulse_.tween(current().target, {.scaleX = baseScale_.x + growth,
                                    .scaleY = baseScale_.y + growth,
                                    .color = ColorTransform::solid(swelling ? pulseColor : black),
                                    .duration = pulseTime,
                                    .easing = ease::sineInOut,
                                    .onEnd = [this, swelling] { doHighlight(!swelling); }});
}

void activity::awaitPress() {
    holding_.onPress(current().object, [this] { onDown(); });
}

void activity::onDown() {
    holding_.clear();
    const auto& [object, target] = current();
    if (auto name = keyword(object, "PS")) {
        std::erase(*name, ' ');
        scope_.play(shippedSound("vocals/" + lowerCase(*name)));
    }
    // A press may come while the object still pops in, and that tween would pull the scale to
    // another goal.
    scope_.cancelTweens(object);
    scope_.tween(object,
                 {.scaleX = target.scaleX(), .scaleY = target.scaleY(), .duration = grabTime, .easing = ease::sineOut});
    holding_.onRelease(scope_.stage(), [this, pressedAt = object.position()] {
        holding_.clear();
        current().object.overlaps(current().target) ? place() : miss(pressedAt);
    });
    holding_.drag(object, {.lockCentre = true});
}

void activity::place() {
    const auto [object, target] = current();
    // Both loops read `current()` again when a round ends, so they must be gone before `placed_`
    // moves on, above all past the last piece, where there is no current one.
    pulse_.clear();
    hand_.clear();
    ccontent_.child("dragHand").hide();
    target.setScaleX(baseScale_.x);
    target.setScaleY(baseScale_.y);
    target.setColor({});
    target.gotoAndStop(2);
    const Clip stars = ccontent_.child("stars");
    stars.moveTo(target.position());
    stars.play();
    object.hide();
    // The keyword names another clip in `ccontent` to hide once this piece is in place:
    // `PS_hat_visible_hair` hides `hair`.
    if (const auto name = keyword(object, "visible")) ccontent_.child(*name).hide();

    const Channel rightDrop = scope_.play(appFile(sounds_[RightDrop]));
    if (++placed_ < pieces_.size()) return screenlocal();
    tellHost("callRemoveBtn");
    lbs_.close();
    rbs_.close();
    // The home button has gone, so the end must come however the sound ends.
    scope_.onOver(rightDrop, [this](SoundEnd) { bgameOverCover(); });
}

void activity::miss(Point pressedAt) {
    scope_.play(appFile(sounds_[WrongDrop]));
    // The next press is awaited after the flight back, so that the object is not grabbed on its
    // way and its position at the press is its resting place again.
    const auto returned = [this] {
        doHighlight(true);
        doTween();
        awaitPress();
    };
    scope_.tween(current().object, {.x = pressedAt.x,
                                    .y = pressedAt.y,
                                    .scaleX = popInScale_.x,
                                    .scaleY = popInScale_.y,
                                    .duration = grabTime,
                                    .easing = ease::sineOut,
                                    .onEnd = returned});
}

void activity::bgameOverCover() {
    scope_.sound().stopAll();
    const Clip cover = root_.child("cover");
    for (const Clip& ending : {cover, root_.child("bgameover")}) {
        ending.moveTo(ccontent_.position());
        ending.show();
        ending.gotoAndPlay(1);
    }
    cover.setWidth(ccontent_.width());
    cover.setHeight(ccontent_.height());
    // It may ring on into the song.
    scope_.sound().play(shippedSound("emotions/Hurray2"));
    scope_.after(endTime, [this] { tellHost("playSong"); });
}

void activity::tellHost(const std::string& event) {
    if (hostListens_) scope_.raise(event);
}

} // namespace wt
