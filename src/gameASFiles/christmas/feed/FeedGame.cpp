/*
 * Carries one meal from puzzle to empty plate. dragAndDrop() arms the pieces and pops them in;
 * each piece dropped on its outline counts, and the last one swaps the puzzle for the food. After
 * the word is spoken the monster rises and the food becomes draggable, until a drop on the hit
 * area starts eating and then the retreat, which ends in mealOver(). `watcher_` is the one
 * per-frame job, used in turn by the playing animation and by the face that follows the food.
 */
#include "gameASFiles/christmas/feed/FeedGame.h"

#include "gameASFiles/Series.h"

namespace wt::christmas {
namespace {

const std::vector<std::string> animations = {"poppingAnimation", "hungryAnimation", "eatingAnimation",
                                             "retreatAnimation"};

void putAway(const Clip& clip) {
    clip.gotoAndStop(1);
    clip.hide();
}

/// The face that follows the food. It has one eye fewer than the puzzle has pieces.
void showEagerFace(const Meal& meal, bool shown) {
    for (const Clip& eye : numberedChildren(meal.monster, "eye", int(meal.pieces.size()) - 1)) eye.setVisible(shown);
    meal.monster.child("staticEyes").setVisible(shown);
    const Clip mouth = meal.monster.child("mouth");
    mouth.setVisible(shown);
    shown ? mouth.gotoAndPlay(1) : mouth.gotoAndStop(1);
}

} // namespace

bool Meal::complete() const {
    // The checks stop at the first lack, so one run need not report them all.
    const auto isThere = [this](const std::string& piece) { return board.needAll({piece, piece + "Target"}); };
    return !pieces.empty() && std::ranges::all_of(pieces, isThere) && unfinished && food &&
           monster.needAll(animations) && monster.needAll({"staticEyes", "mouth", "hitArea"});
}

void Meal::showPuzzle(bool shown) const {
    for (const std::string& piece : pieces) {
        board.child(piece).setVisible(shown);
        board.child(piece + "Target").setVisible(shown);
    }
    unfinished.setVisible(shown);
}

void Meal::hideMonster() const {
    for (const Clip& animation : childrenOf(monster, animations)) putAway(animation);
    showEagerFace(*this, false);
}

FeedGame::FeedGame(Scope& scope, std::string_view className, const Manners& manners)
    : ChristmasGame(scope, className), manners_(manners),
      jigsaw_(scope, {.raise = true, .onDrop = [this](const Held& held) { onUpDragDrop(held); }}),
      feeding_(scope, {.heldFrame = manners.heldFrame,
                       .onPickUp = [this](const Clip&) { onDownFeed(); },
                       .onDrop = [this](const Held& held) { onUpFeed(held); }}) {}

void FeedGame::dragAndDrop(const Meal& meal) {
    meal_ = meal;
    meal_.showPuzzle(true);
    correctDragDrop_ = 0;
    starts_.clear();
    for (const Clip& piece : childrenOf(meal_.board, meal_.pieces)) {
        // The start is noted before any drag, in the order of `meal_.pieces`, because retreat()
        // pairs the two lists by index.
        starts_.push_back(piece.position());
        piece.setScale(0);
        jigsaw_.arm(piece);
    }
    scope_.after(500ms, [this] { popIn(0); });
}

void FeedGame::popIn(std::size_t piece) {
    if (piece >= meal_.pieces.size()) return;
    play("y_activities/win");
    // Each piece starts when the one before has finished. With four pieces the last is full size
    // 500 + 4 * 200 = 1300 ms after dragAndDrop().
    const auto next = [this, piece] { popIn(piece + 1); };
    scope_.tween(meal_.board.child(meal_.pieces[piece]),
                 {.scaleX = 1, .scaleY = 1, .duration = 200ms, .easing = ease::strongOut, .onEnd = next});
}

void FeedGame::onUpDragDrop(const Held& held) {
    const Clip outline = meal_.board.child(held.piece.name() + "Target");
    if (!held.piece.overlaps(outline)) {
        play("xtra/Wrong3");
        return held.returnHome();
    }
    play("Sfx/SfxBeep4");
    held.piece.moveTo(outline.position());
    // A placed piece can no longer be picked up, so it cannot be dropped and counted twice.
    jigsaw_.disarm(held.piece);
    if (++correctDragDrop_ < meal_.pieces.size()) return;

    meal_.showPuzzle(false);
    meal_.food.gotoAndStop(1);
    meal_.food.show();
    scope_.play(gameWord(meal_.word));
    scope_.after(manners_.namingPause, [this] { rise(); });
}

void FeedGame::rise() {
    monsterRises();
    play("whistle/WhistleShort11");
    perform("poppingAnimation", {}, [this] {
        part("hungryAnimation").show();
        part("hungryAnimation").gotoAndPlay(1);
        // Armed only now, so the food cannot be dragged before the monster is up.
        feeding_.arm(meal_.food);
    });
}

void FeedGame::onDownFeed() {
    showEagerFace(meal_, true);
    part("hungryAnimation").gotoAndStop(1);
    watcher_.cancel();
    watcher_ = scope_.everyFrame([this] {
        rotateEyes();
        playCue(part("mouth"), {{"Sound", manners_.slurp}});
    });
}

void FeedGame::rotateEyes() const {
    const Point pointer = meal_.monster.fromStage(scope_.pointer());
    for (const Clip& eye : childrenNamed(meal_.monster, "eye")) {
        // Both points are in the monster's coordinates. A pointer straight below an eye gives 90 -
        // 90 = 0 degrees, and one straight to its right gives 0 - 90 = -90.
        const Point way = pointer - eye.position();
        // An eye is drawn looking straight down.
        if (eye.index() > 0) eye.setRotation(degrees(std::atan2(way.y, way.x)) - 90);
    }
}

void FeedGame::onUpFeed(const Held& held) {
    watcher_.cancel();
    // Tested where the food was let go, before putBack() and before the face is hidden. After a
    // miss the food stays armed and the hungry animation plays on, so the child can try again.
    const bool fed = meal_.food.overlaps(part("hitArea"));
    held.putBack();
    showEagerFace(meal_, false);
    if (!fed) return part("hungryAnimation").gotoAndPlay(1);

    feeding_.disarm(meal_.food);
    meal_.food.hide();
    putAway(part("hungryAnimation"));
    perform("eatingAnimation", {{"Sound", "eating/Chew1"}}, [this] { retreat(); });
    monsterEats(part("eatingAnimation"));
}

void FeedGame::retreat() {
    perform("retreatAnimation", meal_.retreatSounds, [this] {
        // The pieces still lie on their outlines. Without this step, the next round with this meal
        // would note those places as the starts.
        for (std::size_t i = 0; i < starts_.size(); ++i) meal_.board.child(meal_.pieces[i]).moveTo(starts_[i]);
        mealOver();
    });
}

void FeedGame::playCue(const Clip& clip, const LabelSounds& sounds) const {
    for (const auto& [label, sound] : sounds)
        if (clip.label() == label) play(sound);
}

void FeedGame::perform(std::string_view animation, LabelSounds sounds, Action then) {
    const Clip clip = part(animation);
    clip.show();
    clip.gotoAndPlay(1);
    watcher_ = scope_.everyFrame([this, clip, sounds = std::move(sounds), then = std::move(then)] {
        playCue(clip, sounds);
        if (!clip.onLastFrame()) return;
        // Cancelled before `then` runs, because `then` may start the next animation in the same
        // `watcher_`, and a later cancel would stop that one.
        watcher_.cancel();
        putAway(clip);
        then();
    });
}

} // namespace wt::christmas
