/*
 * Runs three side-scrolling mini-games in which the landscape moves left past a character who
 * stays on screen. Each start function checks the clips it needs first and returns false before
 * touching the scene; otherwise it hands its objects to the visit with keep(), because the frame
 * and tap handlers hold references to them long after the function has returned. Two of the games
 * share one run: its first layer carries the things to collect, and one step a frame scrolls,
 * tests for hits and reports a full bar. The third is a class of its own that counts caught
 * bubbles. In all three, winning clears the running scope, which ends the handlers, before the
 * ending is played.
 */
#include "gameASFiles/worldwalk/MiniGames.h"

#include <span>

namespace wt::worldwalk {
namespace {

/// Pieces side by side that move left; one that has left the screen goes to the end of the row.
class ScrollingLayer {
public:
    // The pieces must already have their final size, because their widths are read here. Each is
    // put at the old `start`, which then moves on by that piece's width: widths of 100 from 0 give
    // 0, 100 and 200.
    ScrollingLayer(std::vector<Clip> pieces, Point start, double step) : pieces_(std::move(pieces)), step_(step) {
        for (const Clip& piece : pieces_) piece.moveTo(std::exchange(start, start + Point{piece.width(), 0}));
    }

    const std::vector<Clip>& pieces() const { return pieces_; }
    /// Gives the piece that has wrapped, if one has.
    Clip scroll() {
        // All the pieces move before any position is read, so the wrapped one lands flush against
        // the new right end of the row, without a gap of one step.
        for (const Clip& piece : pieces_) piece.moveBy({-step_, 0});
        const Clip first = pieces_.front(), last = pieces_.back();
        // Only the front piece is tested, so at most one wraps in a call. It has to be wholly past
        // the left edge; a right edge at exactly 0 still counts as on screen.
        if (first.x() + first.width() >= 0) return {};
        first.setX(last.x() + last.width());
        // The rotation keeps the vector in left-to-right order, on which the use of front() and
        // back() above relies.
        std::ranges::rotate(pieces_, pieces_.begin() + 1);
        return first;
    }

private:
    std::vector<Clip> pieces_;
    double step_;
};

struct Layer {
    std::string_view name;
    int pieces;
    double height; ///< of H
    // For "ring", 0.92 * 0.9 = 0.828 of H, so its top is at 0.172 H.
    double rise;   ///< its top lies this many of its heights above the bottom of the screen
    double step;   ///< of H, a frame
};

// The order matters: CollectingRun takes the first entry as the layer with the things to collect,
// here the coins. The other layers are only scenery.
constexpr Layer seaLayers[] = {{"ring", 4, 0.9, 0.92, 0.01},    {"frontRock", 3, 0.5, 1, 0.02},
                               {"ground", 4, 0.85, 0.8, 0.01},  {"blackGrass", 4, 1.3, 0.92, 0.002},
                               {"plant", 3, 0.85, 0.75, 0.004}, {"water", 3, 1, 1.1, 0.02}};
constexpr Layer spaceLayers[] = {
    {"_stars", 3, 0.55, 1.6, 0.01}, {"_sky", 3, 1.4, 0.8, 0.001}, {"_ground", 3, 0.32, 1, 0.004}};

// Has to pass before a CollectingRun is built, since that looks the same pieces up without a check
// of its own.
bool hasLayers(const Clip& root, std::span<const Layer> layers) {
    return std::ranges::all_of(
        layers, [&](const Layer& layer) { return root.needAll(numberedNames(layer.name, layer.pieces)); });
}

/// A landscape whose first layer carries things to collect, and a bar that each of them fills by a segment.
class CollectingRun {
public:
    struct Parts {
        std::string_view things, collectable;
        Clip collector, bar;
    };

    CollectingRun(DoorVisit& visit, std::span<const Layer> layers, Parts parts)
        : visit_(visit), parts_(std::move(parts)) {
        const double H = visit.scope.H();
        visit.say("Collect_them_all");
        parts_.bar.gotoAndStop(1);
        scalingwidth(visit.scope, parts_.bar, 0.3);
        parts_.bar.moveTo({visit.scope.W() / 2, parts_.bar.height() / 2});
        for (const Layer& layer : layers) {
            const auto pieces = numberedChildren(visit.root, layer.name, layer.pieces);
            for (const Clip& piece : pieces) {
                // `layers_` is empty only while the first layer is being built, so only the things
                // on that one are rewound.
                if (layers_.empty()) rewind(childrenNamed(piece, parts_.things));
                scalingheight(visit.scope, piece, layer.height);
            }
            // Added after the scaling above, because ScrollingLayer lines its pieces up by their
            // widths.
            layers_.emplace_back(pieces, Point{0, H - layer.rise * layer.height * H}, layer.step * H);
        }
    }

    /// One frame. True when the bar is full.
    bool step() {
        // A piece that has just gone to the end of the row gets its things rewound, so that they
        // can be collected again when it comes round.
        rewind(childrenNamed(layers_.front().scroll(), parts_.things));
        for (const Clip& piece : layers_.front().pieces())
            for (const Clip& thing : childrenNamed(piece, parts_.things)) collect(thing);
        // collect() sets the bar playing, and it runs to the next frame with "stop" in its label.
        // There it is moved one frame on, past the mark. Clearing `filling_` makes this happen
        // once for each filling, not in every frame the bar rests there.
        if (filling_ && contains(parts_.bar.label(), "stop")) {
            parts_.bar.nextFrame();
            filling_ = false;
        }
        // The first layer has already scrolled at the top of step(); including it here would move
        // it twice a frame.
        for (ScrollingLayer& layer : std::span(layers_).subspan(1)) layer.scroll();
        if (parts_.bar.onLastFrame()) parts_.bar.stop();
        return parts_.bar.onLastFrame();
    }

private:
    void collect(const Clip& thing) {
        if (thing.onLastFrame()) thing.gotoAndStop(1);
        // The inner child is what has to touch the collector, not the whole thing with whatever
        // else it draws.
        if (!thing.child(parts_.collectable).overlaps(parts_.collector)) return;
        thing.play();
        visit_.play("Sfx/SfxWindChime5");
        parts_.bar.play();
        filling_ = true;
    }

    DoorVisit& visit_;
    Parts parts_;
    std::vector<ScrollingLayer> layers_;
    bool filling_ = false;
};

// Moves the shark a twelfth of its height towards the finger. A gap of one step or less is
// ignored, which keeps it from jittering around the finger: with a height of 120 the step is 10,
// so a gap of 5 does nothing and a gap of 20 moves it by 10. The range runs from the top of the
// ground to a third of the way down it; as the limit is tested before the move, the shark can pass
// it by up to one step.
void moveWaterShark(const Clip& shark, const Clip& ground, double fingerY) {
    const double step = shark.height() / 12, gap = shark.y() - fingerY;
    if (gap > step && shark.y() > ground.y()) shark.moveBy({0, -step});
    if (gap < -step && shark.y() < ground.y() + ground.height() / 3) shark.moveBy({0, step});
}

// The bee bounces in place over frames 1 to 15 of its clip, and a tap sends it into the jump that
// starts at frame 16. `hitArea_` is a child clip with its own timeline, started together with the
// bee's, and it is what catches bubbles. The landscape and the bubbles move at the same speed.
class PogoStick {
public:
    static constexpr int bubbleCount = 5;

    explicit PogoStick(DoorVisit& visit)
        : visit_(visit), bee_(visit.root.child("character")), hitArea_(bee_.child("myHitArea")),
          button_(visit.root.child("jumpBtn")), stars_(visit.root.child("stars")),
          collector_(visit.root.child("collector")), bubbles_(numberedChildren(visit.root, "bubble", bubbleCount)) {
        const double W = running_.W(), H = running_.H();
        const auto pieces = numberedChildren(visit.root, "bg", 3);
        for (const Clip& piece : pieces) scalingheight(running_, piece, 1.01);
        // Built here and not in the initialiser list, because the pieces must be scaled first. The
        // start point puts the first piece in the middle of the screen, with the others following
        // on its right.
        landscape_.emplace(pieces, screenCentre(running_) - Point{pieces[0].width(), pieces[0].height()} * 0.5,
                           speed * H);
        visit.root.child("blackScreen").hide();

        rewind({hitArea_, collector_, button_, stars_, visit.root.child("finalAnimation")});
        // Hidden from view only; moveBubble() goes on testing overlaps against it.
        hitArea_.hide();
        for (const auto& [clip, height] : {std::pair{bee_, 0.6}, {collector_, 0.1}, {button_, 0.2}, {stars_, 0.1}})
            scalingheight(running_, clip, height);
        bee_.moveTo({0.9 * bee_.width(), H - 0.6 * bee_.height()});
        collector_.moveTo({(W - collector_.width()) / 2, 0.1 * collector_.height()});
        visit.centred("finalAnimation", 0.636);
        button_.moveTo({W - 1.2 * button_.width(), H - 1.2 * button_.height()});
        for (int k = 1; const Clip& bubble : bubbles_) {
            scalingheight(running_, bubble, 0.12);
            // The bubbles start off screen, 5.2 widths apart: the first at W + 4.2 widths, the
            // fifth at W + 25.
            bubble.moveTo({W + (5.2 * k++ - 1) * bubble.width(), 0.18 * H});
        }
        running_.everyFrame([this] { HoneyGameEnterFrame(); });
        running_.onTap(button_, [this] { toggleJumping(); });
    }

private:
    static constexpr double speed = 0.01; // of H, a frame
    static constexpr int jumpStart = 16, buttonUpFrame = 28, bubblesToWin = 6, framesPerBubble = 12;
    // Five bubbles times the spacing of 5.2, so a bubble sent onward by this much takes its place
    // behind the last one. The start positions count in widths and this in heights, so the spacing
    // stays even only for a bubble as wide as it is high. Change it together with `bubbleCount` or
    // the 5.2.
    static constexpr double rowLength = 26; // in bubble heights

    // A tap cuts the bounce short and starts the bee and its hit area at the same frame, which
    // keeps the two in step. A tap later in the jump presses the button but restarts nothing.
    void toggleJumping() {
        // On the last frame the flag is already cleared; setting it would let the next bounce run on into a jump.
        if (bee_.onLastFrame()) return;
        button_.gotoAndStop(2);
        jumping_ = true;
        if (bee_.frame() > jumpStart) return;
        bee_.gotoAndPlay(jumpStart);
        hitArea_.gotoAndPlay(jumpStart);
        visit_.play("boing/Boing1");
    }

    void HoneyGameEnterFrame() {
        landscape_->scroll();
        if (stars_.onLastFrame()) stars_.gotoAndStop(1);
        // Without a pending jump the bounce loops here, one frame before the jump would begin.
        if (!jumping_ && bee_.frame() == jumpStart - 1) bee_.gotoAndPlay(1);
        // The jump is over: the hit area goes back to rest, while the bee's own clip is left
        // playing.
        if (bee_.onLastFrame()) {
            jumping_ = false;
            hitArea_.gotoAndStop(1);
        }
        if (bee_.frame() >= buttonUpFrame) button_.gotoAndStop(1);
        for (const Clip& bubble : bubbles_) moveBubble(bubble);
        // Tested after all the bubbles have moved, so more than one may have been counted in this
        // frame; hence >= and not ==.
        if (collected_ >= bubblesToWin) win();
    }

    void moveBubble(const Clip& bubble) {
        const Point onward{rowLength * bubble.height(), 0};
        bubble.moveBy({-speed * running_.H(), 0});
        // A bubble that was missed rejoins the row behind the others, so the supply does not run
        // out.
        if (bubble.x() < -bubble.width()) bubble.moveBy(onward);
        if (!hitArea_.overlaps(bubble)) return;
        visit_.play("Sfx/SfxWindChime10");
        stars_.moveTo(bubble.position());
        stars_.gotoAndPlay(1);
        // Each catch moves the collector 12 frames on: the first shows frame 12, the sixth and
        // last frame 72.
        collector_.gotoAndStop(framesPerBubble * ++collected_);
        // Sending the caught bubble away at once also keeps it from being counted again in the
        // next frame.
        bubble.moveBy(onward);
    }

    void win() {
        running_.clear();
        visit_.cheer();
        stars_.hide();
        button_.hide();
        // The timer belongs to the visit's scope, because `running_` has just been cleared and is
        // finished with.
        visit_.scope.after(1000ms, [this] {
            bee_.hide();
            visit_.playFinalAnimation(visit_.root.child("finalAnimation"));
        });
    }

    DoorVisit& visit_;
    // A scope of its own lets win() end the frame handler and the tap without clearing the rest of
    // the visit.
    Scope running_{visit_.scope};
    Clip bee_, hitArea_, button_, stars_, collector_;
    std::vector<Clip> bubbles_;
    std::optional<ScrollingLayer> landscape_;
    bool jumping_ = false;
    int collected_ = 0;
};

} // namespace

bool startSharkCoin(DoorVisit& visit) {
    const Clip& root = visit.root;
    if (!hasLayers(root, seaLayers) ||
        !root.needAll({"water_bg", "waterShark/waterSharkNose", "upDir", "downDir", "waterCoinBar", "feedArrow"}))
        return false;
    // `steering` holds only the movement of the current press, so letting go can clear it while
    // the run goes on.
    Scope &running = visit.keep<Scope>(visit.scope), &steering = visit.keep<Scope>(running);
    const double W = running.W(), H = running.H();
    const Clip shark = root.child("waterShark"), arrow = root.child("feedArrow");
    scalingwidth(running, root.child("water_bg"), 1);
    root.child("water_bg").moveTo({});
    scalingwidth(running, shark, 0.28);
    shark.moveTo({W / 8, H / 2});
    arrow.moveTo(shark.position() + Point{shark.width(), 1.3 * arrow.width()});

    for (const bool upper : {true, false}) {
        const Clip area = root.child(upper ? "upDir" : "downDir");
        area.setWidth(W);
        area.setHeight(H / 2);
        area.moveTo({W / 2, upper ? H / 4 : 3 * H / 4});
        running.onPress(area, [=, &steering] {
            if (upper) arrow.hide();
            // Drops the mover of an earlier press; two at once would move the shark two steps a
            // frame.
            steering.clear();
            // The ground scrolls sideways only, so its first piece gives the same vertical limits
            // wherever it is in the row.
            steering.everyFrame([=, &steering] { moveWaterShark(shark, root.child("ground1"), steering.pointer().y); });
            steering.onRelease(steering.stage(), [&steering] { steering.clear(); });
        });
    }

    auto& run = visit.keep<CollectingRun>(
        visit, seaLayers,
        CollectingRun::Parts{"Coin", "waterCoinInner", shark.child("waterSharkNose"), root.child("waterCoinBar")});
    // The references lead to objects that the visit keeps, but `arrow` is a local variable of this
    // function and has to be copied.
    running.everyFrame([&, arrow] {
        if (!run.step()) return;
        running.clear();
        arrow.hide();
        visit.endWithPraise();
    });
    return true;
}

bool startCollectStars(DoorVisit& visit) {
    constexpr int restingFrame = 2, buttonUpAfter = 16;
    const Clip& root = visit.root;
    if (!hasLayers(root, spaceLayers) || !root.needAll({"man/head", "upDir", "tapArrow", "spaceStarBar"})) return false;
    Scope& running = visit.keep<Scope>(visit.scope);
    const Clip man = root.child("man"), button = root.child("upDir"), arrow = root.child("tapArrow");
    man.gotoAndStop(restingFrame);
    button.gotoAndStop(1);
    for (const Clip& clip : {man, button}) scalingwidth(running, clip, 0.135);
    man.moveTo({man.width(), running.H() - 0.675 * man.height()});
    button.moveTo({0.8 * running.W(), running.H() - 1.2 * button.height()});
    scalingheight(running, arrow, 0.16);
    arrow.moveTo({1.1 * button.x(), button.y() - button.height() / 2});

    auto& run = visit.keep<CollectingRun>(
        visit, spaceLayers, CollectingRun::Parts{"star", "starInner", man.child("head"), root.child("spaceStarBar")});
    // Clearing `running` also drops the watch that would have ended a jump in progress, so the man
    // is put into his resting frame by hand.
    const auto onSkyEnter = [=, &visit, &running, &run] {
        if (man.frame() > buttonUpAfter) button.gotoAndStop(1);
        if (!run.step()) return;
        running.clear();
        man.gotoAndStop(restingFrame);
        button.hide();
        visit.endWithPraise();
    };
    // The kept Job stands for the current jump, and taps are ignored while it is active. The frame
    // handler is first started by a tap, so the landscape stands still until the player begins.
    running.onTap(button, [=, &visit, &running, &jump = visit.keep<Job>()] {
        if (jump) return;
        running.everyFrame(onSkyEnter, "onSkyEnter");
        arrow.hide();
        button.gotoAndStop(2);
        man.play();
        visit.play("whistle/Whistle2");
        jump = whenLastFrame(running, man, [man] { man.gotoAndStop(1); });
    });
    return true;
}

bool setPogoStick(DoorVisit& visit) {
    const Clip& root = visit.root;
    // PogoStick looks these clips up in its constructor, so they are checked before it is made.
    // `bubbleCount` is public so that this check and the class agree on the number.
    if (!root.needAll(
            {"bg1", "bg2", "bg3", "character/myHitArea", "collector", "stars", "jumpBtn", "finalAnimation"}) ||
        !root.needAll(numberedNames("bubble", PogoStick::bubbleCount)))
        return false;
    visit.say("the-honey-bubbles");
    visit.keep<PogoStick>(visit);
    return true;
}

} // namespace wt::worldwalk
