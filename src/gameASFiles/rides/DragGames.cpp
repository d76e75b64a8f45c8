// The panels that are played by dragging.

#include "gameASFiles/GameSounds.h"
#include "gameASFiles/rides/MiniGame.h"
#include "kit/DotStroke.h"
#include "kit/DragAndDrop.h"
#include "kit/Rubbing.h"
#include "kit/SoloSound.h"
#include "kit/Watchers.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace wt::rides {
namespace {

/// Some clips to drag, of which every one has to be put somewhere.
class Placing : public MiniGame {
public:
    using MiniGame::MiniGame;

    // Arms every clip again, including those that place disarmed in an earlier round, and so the
    // count has to start from zero too.
    void arm() override {
        dragCorrect_ = 0;
        for (const Clip& clip : dragabbles_) drag_->arm(clip);
    }

protected:
    // Called from the constructors of the derived classes, while the clips still stand where the
    // panel put them, since those places are what restore goes back to. Any onDrop in the options
    // is replaced by the call to drop.
    void letDrag(std::vector<Clip> clips, DragAndDrop::Options options) {
        dragabbles_ = std::move(clips);
        start_ = StartPlaces(dragabbles_);
        options.onDrop = [this](const Held& held) { drop(held); };
        drag_.emplace(visit_, std::move(options));
    }
    // Decides what a drop means. A clip that has found its place must be handed to place, or the
    // game never ends.
    virtual void drop(const Held& held) = 0;
    /// Gives whether it was the last.
    bool place(const Clip& clip) {
        // A placed clip can't be picked up again, so it is never counted twice in a round.
        drag_->disarm(clip);
        return ++dragCorrect_ == dragabbles_.size();
    }

    std::vector<Clip> dragabbles_;
    // Empty until letDrag fills it.
    StartPlaces start_{{}};

private:
    std::optional<DragAndDrop> drag_;
    std::size_t dragCorrect_ = 0;
};

// Each piece has its own target, found by name: _drag_r1 belongs on target_drag_r1. Once all the
// pieces lie on theirs, the finished picture takes over.
class DragPuzzle : public Placing {
public:
    DragPuzzle(const Site& site, Puzzle puzzle) : Placing(site), puzzle_(std::move(puzzle)) {
        letDrag(beginningWith("_drag"), {.raise = true});
    }

    bool complete() const override {
        // The first test is needed because all_of is true for an empty list.
        return needAny(dragabbles_, "_drag") &&
               std::ranges::all_of(dragabbles_, [this](const Clip& piece) { return bool(targetOf(piece)); });
    }

private:
    Clip targetOf(const Clip& piece) const { return panel_.need("target" + piece.name()); }

    void restore() override {
        setVisible(beginningWith("og"), false);
        setVisible(beginningWith("target"), true);
        setVisible(beginningWith("extra"), true);
        start_.restore();
        // Brings the pieces back to the front, as a drop may have put them behind the extra clip.
        for (const Clip& piece : dragabbles_) piece.raise();
        if (puzzle_.piecesComeAlive) rewind(dragabbles_);
    }

    void drop(const Held& held) override {
        const Clip piece = held.piece, target = targetOf(piece);
        // A piece dropped off its own target goes home and isn't counted, even if it lies on
        // another's.
        if (!piece.overlaps(target)) return held.returnHome();
        // Not every puzzle gives words to its pieces, so the name is looked up before it is used.
        if (puzzle_.words.contains(piece.name())) game_.play(gameWord(puzzle_.words.at(piece.name())));
        stars_.clip().moveTo(piece.position());
        stars_.play();
        chime();
        // The piece takes over the extra clip's index, which pushes that clip one step forward.
        // With the extra at 5 and the piece at 9, they end at 6 and 5, so the extra covers the
        // piece.
        if (puzzle_.extra == Puzzle::Extra::InFrontOfPieces) piece.setIndex(panel_.need("extra").index());
        piece.moveTo(target.position());
        target.hide();
        if (puzzle_.piecesComeAlive) piece.play();
        // Comes last, because finish may hide the pieces and must find this one already settled.
        if (place(piece)) finish();
    }

    // The steps here run between the cheer and the report that the panel is solved.
    void finish() const {
        succeed([this] {
            if (puzzle_.extra == Puzzle::Extra::LeavesAtEnd) panel_.need("extra").hide();
            for (const Clip& picture : beginningWith("og")) {
                picture.show();
                picture.gotoAndPlay(1);
            }
            if (puzzle_.hideAtEnd) {
                setVisible(dragabbles_, false);
                setVisible(beginningWith("target"), false);
            }
        });
    }

    const Puzzle puzzle_;
    Burst stars_{game_, stars()};
};

// Every food is dropped on the animal, which chews and goes back to rest. Eaten food returns to
// its place but shows another frame and can't be dragged again.
class FeedAnimal : public Placing {
public:
    FeedAnimal(const Site& site, Feeding feeding) : Placing(site), feeding_(feeding) {
        letDrag(named("food"), {.heldFrame = feeding.heldFrame});
        // Frame 1 is the animal at rest. Without this return it would never count as free for the
        // next bite when oneAtATime is set.
        game_.everyFrame(animal_, [this] {
            if (animal_.onLastFrame()) animal_.gotoAndStop(1);
        });
    }

    bool complete() const override { return animal_ && needAny(dragabbles_, "food"); }

private:
    static constexpr int eatenFrame = 2, eatingFrom = 2;

    void restore() override {
        start_.restore();
        rewind(dragabbles_);
        rewind(named("animal", "food"));
    }

    void drop(const Held& held) override {
        held.piece.gotoAndStop(1);
        // Has to be judged before returnHome moves the food away. With oneAtATime, food dropped
        // while the animal is on frame 7, say, is refused.
        const bool taken = held.piece.overlaps(animal_) && !(feeding_.oneAtATime && animal_.frame() != 1);
        held.returnHome();
        if (!taken) return;
        // Set after the reset to frame 1 above, so eaten food keeps its own look.
        held.piece.gotoAndStop(eatenFrame);
        animal_.gotoAndPlay(eatingFrom);
        game_.play(sharedSound("y_activities/5_Chew3 - eating"), {.plays = feeding_.chews});
        if (place(held.piece)) succeed();
    }

    const Feeding feeding_;
    const Clip animal_ = panel_.need("animal");
};

class Sorting : public Placing {
public:
    explicit Sorting(const Site& site) : Placing(site) {
        // A thing is held upright, and its angle is kept for drop to put back.
        letDrag(named("drag"), {.onPickUp = [this](const Clip& thing) {
                    tempRot_ = thing.rotation();
                    thing.setRotation(0);
                }});
    }

    bool complete() const override { return needAny(dragabbles_, "drag") && needAny(collectors_, "container"); }

private:
    void restore() override {
        start_.restore();
        // Each container holds its own copies of the things, hidden until the matching one is
        // dropped in.
        for (const Clip& container : collectors_) setVisible(childrenNamed(container, "drag"), false);
    }

    void drop(const Held& held) override {
        const Clip thing = held.piece;
        for (const Clip& container : collectors_) {
            // A thing fits a container whose name is part of its own: drag_container1 would fit
            // container1.
            if (!thing.overlaps(container) || !contains(thing.name(), container.name())) continue;
            thing.hide();
            container.need(thing.name()).show();
            stars_.clip().moveTo(container.position());
            // A burst that is still running isn't started again, though it has already been moved
            // to the new container.
            if (!stars_.playing()) stars_.play();
            chime();
            if (place(thing)) succeed();
        }
        thing.setRotation(tempRot_);
        held.returnHome();
    }

    // Things carry a container's name too, so names with "drag" in them are kept out of this list.
    const std::vector<Clip> collectors_ = named("container", "drag");
    Burst stars_{game_, stars()};
    double tempRot_ = 0;
};

class Brushing : public MiniGame {
public:
    explicit Brushing(const Site& site) : MiniGame(site) {}

    bool complete() const override { return needAny(brushes_, "brush") && needAny(dirts_, "dirt"); }
    // Only the last brush found can be dragged.
    void arm() override { drag_.arm(brushes_.back()); }

private:
    // From full opacity a patch of dirt takes about 200 moves of the brush over it.
    static constexpr double fadePerMove = 0.005;

    void restore() override {
        start_.restore();
        rewind(brushes_);
        for (const Clip& dirt : dirts_) dirt.setAlpha(1);
    }

    void onBrushMove(const Clip& brush) {
        sound_.play();
        for (const Clip& dirt : dirts_)
            if (dirt.overlaps(brush)) dirt.setAlpha(dirt.alpha() - fadePerMove);
        // Patches fade separately, and the game goes on until the last of them has gone.
        if (!allFaded(dirts_)) return;
        sound_.stop();
        // Ends the dragging before success is told, so that no later move can finish the game
        // twice.
        drag_.disarmAll();
        brush.hide();
        succeed();
    }

    const std::vector<Clip> brushes_ = named("brush"), dirts_ = named("dirt", "brush");
    // Built from brushes_, so it has to be declared after it.
    const StartPlaces start_{brushes_};
    Burst stars_{game_, stars()}; ///< never plays: brushing ends without a burst
    SoloSound sound_{game_, sharedSound("y_activities/brush")};
    DragAndDrop drag_{visit_,
                      {.heldFrame = 2,
                       .onMove = [this](const Held& held) { onBrushMove(held.piece); },
                       .onDrop = [](const Held& held) { held.piece.gotoAndStop(1); }}};
};

class DotToDot : public MiniGame {
public:
    DotToDot(const Site& site, bool restartsPicture) : MiniGame(site), restartsPicture_(restartsPicture) {
        // Asks for at least two dots. With one or none on the panel, or a gap in the numbers, some
        // entry stays empty and complete gives false.
        const int totalDots = std::max(2, int(beginningWith("btn").size()));
        for (int n = 1; n <= totalDots; ++n) dots_.push_back(panel_.need(numbered("btn", n)));
    }

    bool complete() const override {
        return std::ranges::all_of(dots_, [](const Clip& dot) { return bool(dot); });
    }

    void arm() override {
        // A new stroke for each round, so nothing drawn in the last one is carried over.
        stroke_.emplace(visit_, panel_, dots_,
                        DotStroke::Options{.width = 10,
                                           .color = 0xFF0000,
                                           .blinks = false,
                                           .joinsOnRelease = true,
                                           .onJoined = [this] { finish(); }});
    }

private:
    void restore() override {
        setVisible(dots_, true);
        setVisible(beginningWith("og"), false);
    }

    // The burst and its chime come after the success sound and, where the level is told with it, after the level.
    void finish() const {
        succeed([this] {
            const Clip picture = panel_.need("og");
            picture.show();
            if (restartsPicture_) picture.gotoAndPlay(1);
            stars_.play();
            chime();
            stroke_->hide();
        });
    }

    const bool restartsPicture_;
    std::vector<Clip> dots_;
    Burst stars_{game_, stars()};
    std::optional<DotStroke> stroke_;
};

} // namespace

Rules setDragDrop(const Puzzle& puzzle) { return rulesOf<DragPuzzle>(puzzle); }
Rules setFeedAnim(const Feeding& feeding) { return rulesOf<FeedAnimal>(feeding); }
Rules setCollectObjects() { return rulesOf<Sorting>(); }
Rules setBrushThrough() { return rulesOf<Brushing>(); }
Rules setDotToDot(bool restartsPicture) { return rulesOf<DotToDot>(restartsPicture); }

} // namespace wt::rides
