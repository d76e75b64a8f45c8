/*
 * Lets the player join up pictures by dragging from dot to dot, and plays a finishing animation
 * for each. bind collects and shuffles the pictures, and playGame sets up the one at mcCounter_.
 * Then two paths run side by side: pointer events go through mcDown and drawLine, which advance
 * current_ and start the segments, while mcEnterFrame polls the clips to notice when the drawing
 * and the finish are over. reset clears turn_ and moves on to the next picture, wrapping round at
 * the end. What belongs to one picture hangs on turn_ or its child scopes, so that one clear drops
 * it all.
 */
#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "kit/DotStroke.h"

namespace wt::christmas {
namespace {

struct PictureSounds {
    std::string_view word;
    std::string_view obj, obj1; ///< at these labels of the finishing animation
};

/// From `mc_0` on.
constexpr PictureSounds pictureSounds[] = {
    {"bell Zorvy", "instruments/Bells2"},
    {"Teddybear Zorvy", "boing/Boing7"},
    {"candle Zorvy"},
    {"chirstmas ball Zorvy", "Sfx/SfxWindChime17"},
    {"gift Zorvy"},
    {"santahat Zorvy", "boing/Boing1"},
    {"santa claus Zorvy", "laugh/hohoho", "whistle/WhistleLowPitch8"},
    {"lantern Zorvy", "Sfx/Sfx9"},
    {"pudding Zorvy", "whistle/WhistleShort1", "whistle/WhistleLowPitch8"},
    {"santa coat Zorvy"},
    {"Star Zorvy", "xtra/Ding1"},
    {"stocking Zorvy", "instruments/Flute2"},
    {"christmastree Zorvy", "", "whistle/WhistleLowPitch8"},
    {"sleigh Zorvy", "whistle/WhistleLowPitch8"},
    {"candycane Zorvy", "whistle/WhistleLowPitch8"},
};

struct DotPicture {
    explicit DotPicture(const Clip& picture) : clip(picture), og(picture.need("og")), done(picture.need("done")) {
        int count = 0;
        // A complete picture holds a segment for each dot besides og and done, so the child count
        // is a wide enough bound: 10 dots mean at least 12 children, and k runs to 11.
        for (int k = 1; k < clip.childCount(); ++k) count += bool(og.child(numbered("btn", k)));
        dots = numberedChildren(og, "btn", count);
        segments = numberedChildren(clip, "tar", count);
        // The digits after "mc_" are the index, so mc_7 takes the eighth entry. A name without a
        // number gives -1 and leaves the picture without sounds of its own.
        const int number = toInt(clip.name().substr(3)).value_or(-1);
        if (number >= 0 && number < int(std::size(pictureSounds))) sounds = pictureSounds[number];
    }

    bool complete() const {
        const int count = int(dots.size());
        // Two dots are the least that work, since playGame reads dots[1] and mcEnterFrame the last
        // segment but one. A gap in the numbering fails too: btn1 and btn3 make a count of 2, and
        // btn2 is missing.
        return done && og.needAll(numberedNames("btn", std::max(2, count))) && count >= 2 &&
               clip.needAll(numberedNames("tar", count));
    }

    Clip clip, og, done;
    std::vector<Clip> dots;
    std::vector<Clip> segments; ///< each leads from its dot to the next, and the last one back to the first
    PictureSounds sounds;
};

/// Fifteen pictures, each drawn from dot to dot while the dots are counted aloud.
class JoinTheDotsChristmas : public ChristmasGame {
public:
    explicit JoinTheDotsChristmas(Scope& scope) : ChristmasGame(scope, "JoinTheDotsChristmas") {}

private:
    bool bind() override {
        if (!root_.needAll({"bg", "loading", "hand_exp", "mc_0"})) return false;
        hand_ = root_.child("hand_exp");
        hand_.setPassesInput(true);
        for (const Clip& clip : childrenOf(root_, {"bg", "loading", "hand_exp"})) clip.hide();
        for (const Clip& picture : childrenNamed(root_, "mc_")) {
            if (picture.index() == 0) continue;
            picture.gotoAndStop(1);
            picture.hide();
            mcArray_.emplace_back(picture);
        }
        mcArray_ = shuffled(scope_.random(), std::move(mcArray_));
        return !mcArray_.empty() && std::ranges::all_of(mcArray_, &DotPicture::complete);
    }

    void startPlay() override {
        root_.child("loading").gotoAndStop(1);
        const Clip bg = root_.child("bg");
        bg.show();
        scalingheight(scope_, bg, 1.2);
        bg.moveTo(screenCentre(scope_));
        // Registered on scope_ and not on turn_, because it has to outlive the change of picture
        // that it triggers.
        scope_.everyFrame([this] { mcEnterFrame(); });
        playGame();
    }

    const DotPicture& picture() const { return mcArray_[mcCounter_]; }

    void playGame() {
        const auto& [clip, og, done, dots, segments, sounds] = picture();
        clip.show();
        done.gotoAndStop(1);
        done.hide();
        og.show();
        hideSegments();
        // The closing line back to the first dot stands there from the start, on its last frame.
        // With 5 dots the player draws segments 1 to 4.
        segments.back().gotoAndStop(segments.back().frameCount());
        segments.back().show();
        scalingheight(scope_, clip, 0.8);
        clip.moveTo(screenCentre(scope_) - Point{clip.width(), clip.height()} * 0.5);
        rubberLine_ = addLineLayer(turn_, clip);
        rubberLine_.setIndex(0);

        current_ = 0;
        startPulse(dots[1]);
        showHint(og.toStage(dots[0].position()), og.toStage(dots[1].position()));
        turn_.onPress(dots[0], [this] { mcDown(); });
    }

    void hideSegments() const {
        rewind(picture().segments);
        for (const Clip& segment : picture().segments) segment.hide();
    }

    void showHint(Point from, Point to) {
        hand_.show();
        // Measured upright, so that its size does not depend on the picture before.
        hand_.setRotation(0);
        scalingheight(scope_, hand_, 0.1);
        hand_.setRotation(degrees(std::atan2(to.y - from.y, to.x - from.x)));
        moveHint(from, to);
    }

    // Starts over whenever the hand arrives. drawLine merely hides the hand; the trips go on until
    // turn_ is cleared.
    void moveHint(Point from, Point to) {
        hand_.moveTo(from);
        const auto again = [this, from, to] { moveHint(from, to); };
        turn_.tween(hand_, {.x = to.x, .y = to.y, .duration = 2s, .easing = ease::quadInOut, .onEnd = again});
    }

    void startPulse(const Clip& dot) {
        // Read before the tween changes it. A pulse must be cleared before the same dot starts
        // another, or a swollen size would be taken for its rest.
        const double rest = dot.scaleX();
        pulse_.onEnd([dot, rest] { dot.setScale(rest); });
        pulse(dot, rest, 1.4 * rest);
        pulsing_ = true;
    }

    // Each finished tween calls this again with the two scales swapped, so a dot at rest at 0.5
    // goes to 0.7, back to 0.5 and so on until pulse_ is cleared.
    void pulse(const Clip& dot, double from, double to) {
        const auto back = [this, dot, from, to] { pulse(dot, to, from); };
        pulse_.tween(dot, {.scaleX = to, .scaleY = to, .duration = 300ms, .easing = ease::quadOut, .onEnd = back});
    }

    // Each dot reached, except the last, keeps its press handler until turn_ is cleared. The line
    // goes on from current_, whichever of them was pressed.
    void mcDown() {
        if (current_ == 0) scope_.play(numberWord(1));
        stroke_.clear();
        stroke_.onMove(scope_.stage(), [this](const PointerEvent& event) { drawLine(event); });
        stroke_.onRelease(scope_.stage(), [this] {
            rubberLine_.clearDrawing();
            stroke_.clear();
        });
    }

    void drawLine(const PointerEvent& event) {
        hand_.hide();
        const std::vector<Clip>& dots = picture().dots;
        if (current_ + 1 == dots.size()) return;
        const Clip next = dots[current_ + 1];
        rubberLine_.clearDrawing();
        if (!pulsing_) startPulse(next);
        if (!next.contains(event.target))
            return rubberLine_.drawLine(dots[current_].position(), picture().clip.fromStage(event.at), 5, 0x000000);

        pulse_.clear();
        pulsing_ = false;
        picture().segments[current_].show();
        picture().segments[current_].play();
        // Reaching dots[1] makes current_ 1 and speaks the word for 2. The dot after it starts to
        // pulse on the next move, which finds pulsing_ false.
        ++current_;
        scope_.play(numberWord(int(current_) + 1));
        if (current_ + 1 < dots.size()) turn_.onPress(next, [this] { mcDown(); });
    }

    void mcEnterFrame() {
        for (const Clip& segment : picture().segments)
            if (segment.onLastFrame()) segment.stop();
        // reset moves mcCounter_ on, so the bindings below must be taken after it, or they would
        // refer to the finished picture.
        if (picture().done.onLastFrame()) reset();

        const auto& [clip, og, done, dots, segments, sounds] = picture();
        if (done.label() == "obj" && !sounds.obj.empty()) play(sounds.obj);
        if (done.label() == "obj1" && !sounds.obj1.empty()) play(sounds.obj1);

        const Clip secondLast = segments[segments.size() - 2];
        // The line into the last dot is one frame from its end, as at frame 19 of 20. hideSegments
        // then rewinds it, so that the finish is not started again on the next frame.
        if (secondLast.frame() != secondLast.frameCount() - 1) return;
        og.hide();
        hideSegments();
        done.show();
        done.play();
        if (!sounds.word.empty()) scope_.play(gameWord(sounds.word));
    }

    void reset() {
        turn_.clear();
        // picture() follows mcCounter_, so the old picture has to be put away before the counter
        // moves.
        picture().done.gotoAndStop(1);
        picture().clip.hide();
        mcCounter_ = (mcCounter_ + 1) % mcArray_.size();
        playGame();
    }

    Scope turn_{scope_}; ///< of one picture
    Scope stroke_{turn_};
    Scope pulse_{turn_}; ///< its end gives the dot its size back
    std::vector<DotPicture> mcArray_;
    std::size_t mcCounter_ = 0;
    std::size_t current_ = 0; ///< the dot last reached
    bool pulsing_ = false;
    Clip hand_, rubberLine_;
};

} // namespace

std::unique_ptr<Game> makeJoinTheDotsChristmas(Scope& scope) { return std::make_unique<JoinTheDotsChristmas>(scope); }

} // namespace wt::christmas
