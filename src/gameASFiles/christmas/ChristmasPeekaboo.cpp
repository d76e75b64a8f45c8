/*
 * Plays an endless round of peekaboo. `addAnimal` sets the next character behind an edge and
 * slides it to a peek, and `waitfortap` then lets a touch or five seconds decide. A touch leads to
 * a reaction before the character goes back, a timeout straight back, and both end in `hideAnim`,
 * which calls for the next one. Positions all come from `start_` and `way_`, set once per visit.
 */
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/ChristmasGames.h"

namespace wt::christmas {
namespace {

constexpr int animNum = 10;
/// How far out a character starts, how far it peeks and how far it is pulled in, as shares of its height.
constexpr double st = 0.5, mid = 2.0 / 9, end = 0.75;
constexpr double cos45 = 0.5;

struct PeekPosition {
    Point edge; ///< as shares of W and H
    double rotation;
    Point inward;
};

// Clockwise from the top, without the top left corner. On a diagonal the way is half the height
// along each axis.
constexpr PeekPosition positions[] = {
    {{0.5, 0}, 180, {0, 1}}, {{1, 0}, 225, {-cos45, cos45}}, {{1, 0.5}, 270, {-1, 0}}, {{1, 1}, 315, {-cos45, -cos45}},
    {{0.5, 1}, 0, {0, -1}},  {{0, 1}, 45, {cos45, -cos45}},  {{0, 0.5}, 90, {1, 0}},
};

/// One character at a time peeks in over an edge; a touch pulls it further in.
class ChristmasPeekaboo : public ChristmasGame {
public:
    explicit ChristmasPeekaboo(Scope& scope) : ChristmasGame(scope, "ChristmasPeekaboo") {}

private:
    bool bind() override {
        for (int n = 1; n <= animNum; ++n) order_.push_back(root_.need(numbered("anim", n)));
        return root_.need("bg") && std::ranges::all_of(order_, &Clip::isClip);
    }

    void startPlay() override {
        fillScreen(scope_, root_.child("bg"));
        for (const Clip& character : childrenNamed(root_, "anim")) {
            rewind(character);
            scalingheight(scope_, character, 1);
            character.hide();
        }
        order_ = shuffled(scope_.random(), order_);
        scope_.after(500ms, [this] { addAnimal(); });
    }

    static void rewind(const Clip& character) {
        character.gotoAndStop(1);
        character.need("frame1").gotoAndStop(1);
    }

    void addAnimal() {
        // Goes through the one shuffled order again and again, so no character returns before the
        // other nine have been.
        character_ = order_[visits_++ % order_.size()];
        rewind(character_);
        character_.show();
        // Draws until the place differs from the last one. The initial -1 lets the first draw
        // stand.
        for (const int previous = position_; position_ == previous;)
            position_ = getRandom(scope_.random(), 0, int(std::size(positions)) - 1);

        const PeekPosition& position = positions[position_];
        // Measured before the character is turned; `hideAnim` sets the rotation back to 0 for the
        // next visit.
        way_ = position.inward * character_.height();
        // At the bottom edge with H and the height both 640, the start is y 960, the peek about
        // 818 and the full pull 480.
        start_ = Point{position.edge.x * scope_.W(), position.edge.y * scope_.H()} - way_ * st;
        character_.setRotation(position.rotation);
        character_.moveTo(start_);
        slide(mid, 750ms, ease::quadOut, [this] { waitfortap(); });
        play("whistle/WhistleShort1");
        character_.child("frame1").gotoAndPlay(1);
    }

    void waitfortap() {
        phase_.onPress(character_, [this] { tappedOnAnim(); });
        phase_.after(5s, [this] { returnAnimUntapped(); });
    }

    void tappedOnAnim() {
        // Touch and timeout share `phase_`, so whichever comes first removes the other.
        phase_.clear();
        slide(end, 1s, ease::backOut, [this] { waitforsometime(); });
        play("whistle/Whistle5");
    }

    void waitforsometime() {
        // The reaction's watcher stays on beyond this second, until `hideAnim` clears `phase_`.
        phase_.after(1s, [this] { returnAnim(); });
        character_.gotoAndStop(2);
        const Clip reaction = character_.need("frame2");
        phase_.everyFrame(reaction, [this, reaction] {
            playLabel(reaction);
            if (reaction.onLastFrame()) character_.gotoAndStop(1);
        });
    }

    void returnAnim() {
        slide(0, 2s, ease::elasticIn, [this] { hideAnim(); });
        // Sounds 400 ms before the slide back ends.
        scope_.after(1600ms, [this] { play("whistle/Whistle2"); });
    }

    void returnAnimUntapped() {
        phase_.clear();
        slide(0, 500ms, ease::quadIn, [this] { hideAnim(); });
        play("whistle/WhistleShort2");
    }

    void hideAnim() {
        phase_.clear();
        character_.hide();
        character_.setRotation(0);
        scope_.after(1s, [this] { addAnimal(); });
    }

    // `depth` is a share of `way_` counted from the hidden start, so 0 puts the character out of
    // sight again.
    void slide(double depth, Millis duration, Easing easing, Action then) {
        const Point to = start_ + way_ * depth;
        scope_.tween(character_,
                     {.x = to.x, .y = to.y, .duration = duration, .easing = easing, .onEnd = std::move(then)});
    }

    Scope phase_{scope_}; ///< the wait for a touch, and then the reaction
    std::vector<Clip> order_;
    std::size_t visits_ = 0;
    int position_ = -1;
    Clip character_;
    Point start_, way_;
};

} // namespace

std::unique_ptr<Game> makeChristmasPeekaboo(Scope& scope) { return std::make_unique<ChristmasPeekaboo>(scope); }

} // namespace wt::christmas
