/*
 * Plays an endless round in which a gift box drops in, is tapped twice, and lets out a surprise.
 * The box goes through setLanes, tillVibration, first, second and magic, each step replacing the
 * watchers in phase_ with those of the next. From releaseSurprise on, the surprise runs beside the
 * box under its own job, showing_, and last brings in the next box one second after it has ended.
 * Progress is read from frame numbers and labels of the clips, so the code depends on how these
 * are laid out.
 */
#include "gameASFiles/Series.h"
#include "gameASFiles/christmas/ChristmasGame.h"
#include "gameASFiles/christmas/ChristmasGames.h"
#include "gameASFiles/christmas/SurpriseOrder.h"

namespace wt::christmas {
namespace {

constexpr int landingFrame = 10, wordFrame = 15;
/// Frames before the last of the box.
constexpr int surpriseComesOut = 39, surpriseComesInFront = 30;

struct SurpriseSounds {
    const char *word, *stopCue, *playCue;
};

// last plays the word without a test, so entries without a word of their own still need a name
// here.
constexpr const char* noWord = "y_activities/blank";
// Indexed by surprise number less one, so anim1 takes the first entry. An entry missing at the end
// would leave null pointers, as the size is fixed by SurpriseOrder::count.
constexpr SurpriseSounds surpriseSounds[SurpriseOrder::count] = {
    {"zz_Games/christmastree Zorvy", "Sfx/SfxWindChime4", "whistle/Whistle5"},
    {"zz_Games/bell Zorvy", "instruments/Bells2", "whistle/WhistleLowPitch8"},
    {"zz_Games/Teddybear Zorvy", "vocals/HelloBoy5", "whistle/Whistle9"},
    {"zz_Games/gingerbread Zorvy", "other sounds/Spinner5", "laugh/LaughBoy3"},
    {"zz_Games/snowman Zorvy", "boing/Boing1", "eating/Chew8"},
    {"zz_Games/angel Zorvy", "whistle/Whistle15", "Sfx/SfxWindChime4"},
    {noWord, "instruments/Trumpet3", "laugh/LaughBoy3"},
    {"zz_Games/reindeer Zorvy", "whistle/Whistle5", "whistle/WhistleSquat5"},
    {"zz_Games/Penguin Zorvy", "whistle/Whistle5", "whistle/WhistleShort12"},
    {noWord, "whistle/WhistleLowPitch8", "instruments/Guitar6"},
    {noWord, "laugh/hohoho", "vehicle/AeroplanePassingBy4"},
    {"zz_Games/Train Zorvy", "vehicle/TrainHorn3", "vehicle/ToyCar2"},
    {"zz_Games/glove Zorvy", "whistle/Whistle15", "vocals/LaLaLaGirl2"},
    {noWord, "boing/Boing1", "Sfx/SfxWindChime1"},
    {"zz_Games/cake Zorvy", "whistle/WhistleLowPitch8", "Sfx/SfxBeep3"},
    {"zz_Games/candycane Zorvy", "whistle/WhistleLowPitch8", "other sounds/Spinner1"},
    {"zz_Games/Pencil Zorvy", "boing/Boing7", "Sfx/SfxBeep3"},
    {noWord, "boing/Boing13", "Sfx/SfxWindChime8"},
    {"zz_Games/stocking Zorvy", "boing/Boing1", "boing/Boing1"},
    {"zz_Games/santahat Zorvy", "whistle/WhistleLowPitch8", "boing/Boing1"},
};

/// A box drops in, two taps open it, and a surprise comes out.
class SantasSurpriseGifts : public ChristmasGame {
public:
    explicit SantasSurpriseGifts(Scope& scope) : ChristmasGame(scope, "SantasSurpriseGifts") {}

private:
    bool bind() override {
        boxes_ = shuffled(scope_.random(), childrenNamed(root_, "egg"));
        hand_ = root_.need("hand_exp");
        if (boxes_.empty()) scope_.log().missing("gift boxes");
        if (boxes_.empty() || !hand_ || !root_.need("bg") ||
            !root_.needAll(numberedNames("anim", SurpriseOrder::count)))
            return false;

        // Hides whatever childrenNamed finds for "bg"; startPlay shows the one called exactly "bg"
        // again.
        for (const Clip& background : childrenNamed(root_, "bg")) background.hide();
        scalingheight(scope_, root_.child("bg"), 1.02);
        putAway(boxes_, 1.4);
        putAway(childrenNamed(root_, "anim"), 1);
        putAway({hand_}, 0.25);
        return true;
    }

    void putAway(const std::vector<Clip>& clips, double height) const {
        rewind(clips);
        for (const Clip& clip : clips) {
            scalingheight(scope_, clip, height);
            clip.hide();
        }
    }

    void startPlay() override {
        root_.child("bg").moveTo(screenCentre(scope_));
        root_.child("bg").show();
        setLanes();
    }

    void setLanes() {
        box_ = boxes_[nextBox_++];
        // The list is shuffled for the next round as soon as its last box is taken. box_ was set
        // before that, so the current box is not affected, but the same box may open the next
        // round.
        if (nextBox_ == boxes_.size()) {
            nextBox_ = 0;
            boxes_ = shuffled(scope_.random(), boxes_);
        }
        box_.moveTo({0.5 * scope_.W(), 0.55 * scope_.H()});
        box_.show();
        box_.gotoAndPlay(1);
        play("whistle/Whistle5");
        phase_.everyFrame([this] { tillVibration(); });
    }

    void tillVibration() {
        if (box_.frame() == landingFrame) play("Sfx/SfxWoodenHit7");
        if (box_.label() != "stop") return;
        awaitTap("soundcheck", [this] { first(); });
        hand_.moveTo(box_.position());
        // The hand appears for the first box of the game and not again.
        if (std::exchange(hinted_, true)) return;
        hand_.show();
        hand_.gotoAndPlay(1);
    }

    /// The box shakes where it is, until a tap lets it play on.
    void awaitTap(std::string_view shakerName, Action then) {
        phase_.clear();
        box_.stop();
        // The box's own timeline stands still here, while the shaker inside it is still watched on
        // each frame for its "stop" label.
        phase_.everyFrame([this, shaker = box_.need(shakerName)] {
            if (shaker.label() == "stop") play("boing/Boing1");
        });
        phase_.onTap(box_, [this, then = std::move(then)] {
            // Cleared before then() runs, because then() puts the watchers of the next step into
            // phase_ and a later clear would remove them.
            phase_.clear();
            play("Sfx/SfxCrumple");
            box_.play();
            then();
        });
    }

    void first() {
        hand_.hide();
        hand_.gotoAndStop(1);
        // Puts the box in front, so that the surprise first appears behind it and passes to the
        // front in magic.
        box_.raise();
        whenLabel(phase_, box_, "halfBounce", [this] { awaitTap("soundcheck2", [this] { second(); }); });
    }

    void second() {
        play("Sfx/SfxTrumpetWin");
        phase_.everyFrame([this] { magic(); });
    }

    // Counts back from the end, so boxes of different lengths work alike: a box of 100 frames lets
    // the surprise out at frame 61, has it raised at 70 and vanishes at 100. The tests are for
    // equality, so the second tap must come with more than 39 frames left.
    void magic() {
        const int framesLeft = box_.frameCount() - box_.frame();
        if (framesLeft == surpriseComesOut) releaseSurprise(order_.next());
        if (framesLeft == surpriseComesInFront) surprise_.raise();
        if (framesLeft > 0) return;
        phase_.clear();
        box_.stop();
        box_.hide();
    }

    void releaseSurprise(int number) {
        surprise_ = root_.child(numbered("anim", number));
        surprise_.moveTo(box_.position());
        surprise_.show();
        surprise_.gotoAndPlay(1);
        // Kept on scope_, since magic clears phase_ when the box is done and the surprise may
        // still be playing.
        showing_ = scope_.everyFrame([this, number] { last(surpriseSounds[number - 1]); });
    }

    void last(const SurpriseSounds& sounds) {
        if (surprise_.frame() == wordFrame) play(sounds.word);
        if (surprise_.label() == "play") play(sounds.playCue);
        if (surprise_.label() == "stop") play(sounds.stopCue);
        if (!surprise_.onLastFrame()) return;
        // Cancelled first, so that the last frame is handled once and a single next box is
        // scheduled.
        showing_.cancel();
        surprise_.stop();
        surprise_.hide();
        scope_.after(1s, [this] { setLanes(); });
    }

    Scope phase_{scope_}; ///< what the box is waiting for
    Job showing_;
    SurpriseOrder order_{scope_.random()};
    std::vector<Clip> boxes_;
    std::size_t nextBox_ = 0;
    Clip box_, surprise_, hand_;
    bool hinted_ = false;
};

} // namespace

std::unique_ptr<Game> makeSantasSurpriseGifts(Scope& scope) { return std::make_unique<SantasSurpriseGifts>(scope); }

} // namespace wt::christmas
