// The panels that are played by tapping.

#include "gameASFiles/GameSounds.h"
#include "gameASFiles/rides/MiniGame.h"
#include "kit/Chance.h"
#include "kit/Paint.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <utility>

namespace wt::rides {
namespace {

// Moles come out one at a time, drawn at random from those not yet hit. left_ holds these and out_
// the one now showing; the game is won when left_ is empty.
class WhackAMole : public MiniGame {
public:
    using MiniGame::MiniGame;

    bool complete() const override { return needAny(moles_, "mole"); }

    void arm() override {
        left_ = moles_;
        out_ = {};
        for (const Clip& mole : moles_) visit_.onTap(mole, [this, mole] { onWhack(mole); });
        popping_ = visit_.everyFrame([this] { onWhackEnter(); });
    }

    // Only the drawing of new moles ends; the taps stay bound, so a mole that is already out can
    // still be hit.
    void skip() override { popping_.cancel(); }

private:
    void restore() override {
        setVisible(named("whack"), false);
        setVisible(moles_, true);
        rewind(moles_);
    }

    // An empty out_ asks for a new mole. One that reaches its last frame goes back to frame 1 and
    // clears out_, so the next draw follows a frame later and may pick the same mole.
    void onWhackEnter() {
        if (!out_) {
            out_ = anyOf(game_.random(), left_);
            out_.gotoAndPlay(1);
        }
        if (out_.onLastFrame()) std::exchange(out_, {}).gotoAndStop(1);
    }

    void onWhack(const Clip& mole) {
        // Frame 1 counts as down, so a tap there is ignored. The erase fails for a mole that was
        // already hit, which keeps it from counting twice.
        if (mole.frame() == 1 || !std::erase(left_, mole)) return;
        mole.stop();
        mole.hide();
        const Clip whacked = panel_.need("whack" + mole.name());
        whacked.show();
        whacked.gotoAndPlay(1);
        game_.play(sharedSound("boing/Boing3"));
        out_ = {};
        if (!left_.empty()) return;
        // Popping has to end here, or the next frame would draw from an empty left_.
        popping_.cancel();
        succeed();
    }

    // The hit pictures are called "whack" plus the mole's name, so "whackmole1" also contains
    // "mole" and must be kept out.
    const std::vector<Clip> moles_ = named("mole", "whack");
    std::vector<Clip> left_;
    Clip out_;
    Job popping_;
};

// Each tap moves a clip on by one frame, so one with 4 frames takes 3 taps. The game is won when
// all the clips stand on their last frame.
class TapToProgress : public MiniGame {
public:
    using MiniGame::MiniGame;

    bool complete() const override { return needAny(clips_, "mcTap"); }

    void arm() override {
        finished_ = 0;
        for (const Clip& clip : clips_) visit_.onTap(clip, [this, clip] { onTapToProgress(clip); });
    }

private:
    void restore() override { rewind(clips_); }

    void onTapToProgress(const Clip& clip) {
        // A finished clip ignores further taps, so finished_ counts it once.
        if (clip.onLastFrame()) return;
        clip.nextFrame();
        game_.play(sharedSound("y_activities/Crack1"));
        if (clip.onLastFrame() && ++finished_ == clips_.size()) succeed();
    }

    const std::vector<Clip> clips_ = named("mcTap");
    std::size_t finished_ = 0;
};

/// Wrong items do nothing at all, so only the right ones listen.
class RightOrWrong : public MiniGame {
public:
    using MiniGame::MiniGame;

    bool complete() const override { return container_ && needAny(items_, "right"); }

    void arm() override {
        for (const Clip& item : items_) visit_.onTap(item, [this, item] { onDownRW(item); });
    }

private:
    void restore() override {
        setVisible(items_, true);
        setVisible(childrenNamed(container_, "right"), false);
    }

    // The item gives way to the clip of the same name in the container. What is still visible
    // among the items is the work left, so no separate count is needed. A name such as
    // "right_1_Fan" says "Fan", its part 2.
    void onDownRW(const Clip& item) const {
        stars_.play();
        chime();
        sayNamePart(item, 2);
        item.hide();
        container_.need(item.name()).show();
        if (std::ranges::none_of(items_, &Clip::visible)) succeed();
    }

    const std::vector<Clip> items_ = named("right");
    const Clip container_ = panel_.need("container");
    Burst stars_{game_, stars()};
};

// The first card turned waits in tapFlip1_ for the second. On a mismatch the first goes back to
// frame 1 and the second is not turned at all.
class Pairs : public MiniGame {
public:
    using MiniGame::MiniGame;

    bool complete() const override { return needAny(cards_, "tap"); }

    void arm() override {
        for (const Clip& card : cards_) visit_.onTap(card, [this, card] { onMatchTap(card); });
    }

private:
    static constexpr int faceUp = 2, matched = 3;

    void restore() override {
        tapFlip1_ = {};
        tapCorrect_ = 0;
        rewind(cards_);
    }

    void onMatchTap(const Clip& card) {
        // Only a face-down card reacts, so a card cannot be paired with itself or matched again.
        if (card.frame() != 1) return;
        if (!tapFlip1_) {
            tapFlip1_ = card;
            return card.gotoAndStop(faceUp);
        }
        const Clip first = std::exchange(tapFlip1_, {});
        // Two cards belong together when one name contains the other, as "tap_cat" and "tap_cat2"
        // do. A name must therefore not be part of another pair's name.
        if (!contains(first.name(), card.name()) && !contains(card.name(), first.name())) return first.gotoAndStop(1);
        stars_.play();
        chime();
        sayNamePart(first, 1);
        first.gotoAndStop(matched);
        card.gotoAndStop(matched);
        // With 6 cards the third pair gives 2 * 3 and wins.
        if (2 * ++tapCorrect_ == cards_.size()) succeed();
    }

    const std::vector<Clip> cards_ = named("tap");
    Burst stars_{game_, stars()};
    Clip tapFlip1_;
    std::size_t tapCorrect_ = 0;
};

// A tap on a swatch sets the colour and a tap on a region applies it. Regions may be painted over
// until every one is painted, which is the win.
class Colouring : public MiniGame {
public:
    using MiniGame::MiniGame;

    bool complete() const override { return needAny(regions_, "color") && needAny(swatches_, "pallette_"); }

    void arm() override {
        // Region taps have a scope of their own, so that the win can end them while the swatches
        // still answer.
        for (const Clip& region : regions_) filling_.onTap(region, [this, region] { fillColor(region); });
        for (const Clip& swatch : swatches_) visit_.onTap(swatch, [this, swatch] { setColor(swatch); });
    }

private:
    void restore() override {
        hexColor_ = unpainted;
        for (const Clip& region : regions_) paint(region, unpainted);
        rewind(swatches_);
    }

    void setColor(const Clip& swatch) {
        rewind(swatches_);
        swatch.gotoAndStop(2);
        // A swatch named "pallette_red" gives the key "xred", so the name needs an underscore
        // before its colour.
        hexColor_ = swatchColor("x" + split(swatch.name(), "_")[1]);
    }

    void fillColor(const Clip& region) {
        paint(region, hexColor_);
        stars_.clip().moveTo(region.position());
        stars_.play();
        chime();
        if (!std::ranges::all_of(regions_, isPainted)) return;
        filling_.clear();
        succeed();
    }

    const std::vector<Clip> regions_ = named("color"), swatches_ = named("pallette_", "color");
    Scope filling_{visit_};
    Burst stars_{game_, stars()};
    Color hexColor_ = unpainted;
};

} // namespace

// None of these takes options, and each call of the returned Rules makes a new mini-game, so
// panels share no state.
Rules setWhackaMole() { return rulesOf<WhackAMole>(); }
Rules setTapToProgress() { return rulesOf<TapToProgress>(); }
Rules setRightWrong() { return rulesOf<RightOrWrong>(); }
Rules setMatchPairs() { return rulesOf<Pairs>(); }
Rules setColoring() { return rulesOf<Colouring>(); }

} // namespace wt::rides
