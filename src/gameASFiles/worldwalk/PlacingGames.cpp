/*
 * Runs five games in which pieces are dragged to a place: a jigsaw, sorting into containers,
 * collecting, matching shadows and dressing a character. A drop is tested for overlap while the
 * piece is still where it was let go, and then the piece is placed, hidden or sent back. The first
 * three are plain functions whose handlers keep their state in the visit, so that it outlives the
 * call. The other two are classes, because they play several rounds and must set up their pieces
 * again. A finished game hands over to one of the visit's endings.
 */
#include "gameASFiles/worldwalk/MiniGames.h"
#include "kit/Burst.h"
#include "kit/DragAndDrop.h"

namespace wt::worldwalk {
namespace {

void refuse(const DoorVisit& visit, const Held& held) {
    visit.play("xtra/Wrong3");
    held.piece.gotoAndStop(1);
    held.returnHome();
}

/// Pieces that rest on frame 1 and are raised, on frame 2, while held.
DragAndDrop& dragPieces(DoorVisit& visit, const std::vector<Clip>& pieces, std::function<void(const Held&)> onDrop,
                        std::function<void(const Clip&)> onPickUp = {}) {
    // The visit owns the drag, so the returned reference stays good after this call.
    auto& drag = visit.keep<DragAndDrop>(
        visit.scope, DragAndDrop::Options{.raise = true, .heldFrame = 2, .onPickUp = onPickUp, .onDrop = onDrop});
    rewind(pieces);
    for (const Clip& piece : pieces) drag.arm(piece);
    return drag;
}

// Three rounds of three pieces. A piece belongs to the shadow that stands on the same frame
// number.
class ShapesAndShadows {
public:
    static constexpr int perRound = 3;

    ShapesAndShadows(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene), pieces_(numberedChildren(scene, "nector", perRound)),
          shadows_(numberedChildren(scene, "shadow", perRound)),
          stars_(visit.scope, scene.child("stars"), {}, Burst::Rest::InSight),
          drag_(visit.scope, {.raise = true, .onDrop = [this](const Held& held) { drop(held); }}) {
        // Recorded before any drag. Matched pieces end up on their shadows, and the next round
        // needs the way back.
        for (const Clip& piece : pieces_) homes_.push_back(piece.position());
        scene.child("gameOverScreen").hide();
        resetShapes();
    }

private:
    void resetShapes() {
        scene_.child("confetti").gotoAndStop(1);
        std::array<int, perRound> shapes{};
        for (int& shape : shapes) shape = visit_.shapes.getNum();
        const int rotation = roundedIndex(visit_.scope.random(), perRound + 1);
        for (int i = 0; i < perRound; ++i) {
            pieces_[i].moveTo(homes_[i]);
            pieces_[i].gotoAndStop(shapes[i]);
            // Deals the same three shapes to the shadows, shifted round. With rotation 1, shadows
            // 0, 1 and 2 show shapes 2, 0 and 1; with rotation 2 each shadow has the shape of the
            // piece with its own index.
            shadows_[i].gotoAndStop(shapes[(i + 1 + rotation) % perRound]);
            drag_.arm(pieces_[i]);
        }
    }

    void drop(const Held& held) {
        const auto shadow = std::ranges::find(shadows_, held.piece.frame(), &Clip::frame);
        if (shadow == shadows_.end() || !held.piece.overlaps(*shadow)) return held.returnHome();
        visit_.play("Sfx/SfxWindChime4");
        // A placed piece can't be dragged off again. It stays so until resetShapes() arms it for
        // the next round.
        drag_.disarm(held.piece);
        stars_.playOnTop(shadow->position());
        held.piece.moveTo(shadow->position());
        // `placed_` runs on through the rounds, so 3, 6 and 9 each complete one. `roundsLeft_`
        // then falls to 2, 1 and 0, and 0 leads to the ending.
        if (++placed_ % perRound != 0) return;
        if (--roundsLeft_ > 0) {
            visit_.play("emotions/Applaud1");
            playThrough(visit_.scope, scene_.child("confetti"), [this] { resetShapes(); });
            return;
        }
        visit_.cheer();
        scene_.child("gameOverScreen").raise();
        visit_.playFinalAnimation(scene_.child("gameOverScreen"));
    }

    DoorVisit& visit_;
    Clip scene_;
    std::vector<Clip> pieces_, shadows_;
    std::vector<Point> homes_;
    Burst stars_;
    DragAndDrop drag_;
    int placed_ = 0;
    int roundsLeft_ = 3;
};

// Three outfits, each made of one wanted item of every kind. The dragged item never stays on the
// character: it is hidden, and a separate clip shows it worn.
class DressUp {
public:
    // These are the stems of the clip names: "shirt3" is the item, "shirt3final" the same item
    // worn, and "shirtDisplayFinal" the display of what is wanted.
    static constexpr std::array<std::string_view, 3> kinds = {"shirt", "wings", "shoes"};
    static constexpr int itemsEach = 5, outfits = 3;

    DressUp(DoorVisit& visit, const Clip& scene)
        : visit_(visit), scene_(scene),
          drag_(visit.scope, {.raise = true,
                              .onPickUp = [&visit](const Clip&) { visit.play("Sfx/Sfx14"); },
                              .onDrop = [this](const Held& held) { drop(held); }}) {
        scene.child("finalAnimationBee").gotoAndStop(1);
        // Each kind has its own shuffle of 1 to 5, so no item is wanted twice. Three outfits use
        // the first three entries.
        for (auto& order : orders_) order = shuffled(visit.scope.random(), std::vector{1, 2, 3, 4, 5});
        resetDressUp();
    }

private:
    int wanted(std::size_t kind) const { return orders_[kind][outfit_]; }

    // Sets up the outfit that `outfit_` points to. Worn clips are hidden, and every item is shown
    // and armed again, including those used or disarmed in the outfit before.
    void resetDressUp() {
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            scene_.child(std::string(kinds[kind]) + "DisplayFinal").gotoAndStop(wanted(kind));
            for (const Clip& worn : numberedChildren(scene_, kinds[kind], itemsEach, "final")) worn.hide();
            for (const Clip& item : numberedChildren(scene_, kinds[kind], itemsEach)) {
                item.show();
                drag_.arm(item);
            }
        }
        scene_.child("confetti").gotoAndStop(1);
    }

    void drop(const Held& held) {
        // Read before putBack() moves the piece. The item goes back whether or not it is right.
        const bool onBee = held.piece.overlaps(scene_.child("mainCharacter"));
        held.putBack();
        for (std::size_t kind = 0; onBee && kind < kinds.size(); ++kind)
            if (held.piece.name() == numbered(kinds[kind], wanted(kind))) return putOn(held.piece, kinds[kind]);
    }

    void putOn(const Clip& item, std::string_view kind) {
        scene_.child(item.name() + "final").show();
        item.hide();
        visit_.play("Sfx/SfxBeep1");
        // The whole kind is disarmed, so each kind counts once per outfit. That is why a multiple
        // of three in `putOn_` means a complete outfit.
        for (const Clip& other : numberedChildren(scene_, kind, itemsEach)) drag_.disarm(other);
        if (++putOn_ % kinds.size() != 0) return;
        visit_.play("emotions/Applaud1");
        scene_.child("confetti").raise();
        // The count goes up before resetDressUp() reads it through wanted(). Values 1 and 2 bring
        // another outfit, and 3 brings the end.
        playThrough(visit_.scope, scene_.child("confetti"), [this] { ++outfit_ < outfits ? resetDressUp() : end(); });
    }

    void end() {
        for (const char* name : {"confetti", "mainCharacter", "mainCharacter/face", "arrow"})
            scene_.child(name).gotoAndStop(1);
        rewind(numberedChildren(scene_, "wings", itemsEach, "final"));
        scene_.child("blackScreen").show();
        // The order of the two raises matters: the black screen covers the scene, and the final
        // animation then comes on top of it.
        scene_.child("blackScreen").raise();
        scene_.child("finalAnimationBee").raise();
        visit_.cheer();
        visit_.playFinalAnimation(scene_.child("finalAnimationBee"));
    }

    DoorVisit& visit_;
    Clip scene_;
    DragAndDrop drag_;
    std::array<std::vector<int>, kinds.size()> orders_;
    int outfit_ = 0;
    std::size_t putOn_ = 0;
};

} // namespace

bool startJoinParts(DoorVisit& visit, const Parts& parts) {
    const Clip board = visit.centred("ccontent", parts.height).need("object1"), finished = board.need("final");
    if (!finished || !board.need("tapAnim") || !board.needAll(numberedNames("o", parts.count)) ||
        !board.needAll(numberedNames("o", parts.count, "Target")))
        return false;
    visit.say("Complete_the_Puzzle");
    finished.gotoAndStop(1);
    finished.hide();
    const auto pieces = numberedChildren(board, "o", parts.count);
    const auto& burst = visit.keep<Burst>(visit.scope, board.child("tapAnim"));
    // A kept slot for a pointer, because the drop handler needs the drag that is only created by
    // the call that receives the handler. It is filled before any piece can be dropped.
    auto& drag = visit.keep<DragAndDrop*>();
    drag = &dragPieces(visit, pieces, [=, &visit, &burst, &drag, &placed = visit.keep<int>()](const Held& held) {
        // Piece "o3" fits only the outline "o3Target", so an overlap with another outline is
        // refused.
        const Clip outline = board.child(held.piece.name() + "Target");
        if (!held.piece.overlaps(outline)) return refuse(visit, held);
        board.child("feedArrow").hide();
        outline.hide();
        drag->disarm(held.piece);
        held.piece.moveTo(outline.position());
        // Comes after the move, so the burst plays where the piece now lies.
        burst.playOnTop(middleOf(held.piece));
        visit.play("Sfx/SfxWindChime4");
        if (++placed < parts.count) return;

        // The loose pieces make way for the finished picture.
        for (const Clip& piece : pieces) piece.hide();
        board.child("other").hide();
        if (parts.blastsOff) visit.play("other sounds/RocketBurning1");
        // A blast-off gives its own sound a start of 100 ms before the praise word, and its
        // animation runs on. Otherwise the word comes at once and the last frame is held.
        visit.endWith(finished, {.praiseDelay = parts.blastsOff ? 100ms : 0ms, .holdLastFrame = !parts.blastsOff});
    });
    return true;
}

bool startSortColor(DoorVisit& visit, const Sorting& sorting) {
    constexpr int count = 3;
    const Clip area = visit.centred("ccontent", sorting.height);
    std::vector<Clip> items;
    for (const std::string& name : numberedNames("container", count)) {
        // Items are named after their container: "container2t4" is the fourth item of
        // "container2".
        if (!area.needAll({name, "tapAnim"}) || !area.needAll(numberedNames(name + "t", sorting.itemsEach)))
            return false;
        std::ranges::copy(numberedChildren(area, name + "t", sorting.itemsEach), std::back_inserter(items));
    }
    visit.say(sorting.instruction);
    const auto containers = numberedChildren(area, "container", count);
    rewind(containers);
    const auto onDrop = [=, &visit, &burst = visit.keep<Burst>(visit.scope, area.child("tapAnim"))](const Held& held) {
        held.piece.gotoAndStop(1);
        // Cuts the name at its last 't', so "container2t4" gives "container2". The search has to
        // run from the end, as "container" has a 't' of its own.
        const Clip container = area.child(held.piece.name().substr(0, held.piece.name().rfind('t')));
        if (!held.piece.overlaps(container)) return refuse(visit, held);
        held.piece.hide();
        container.nextFrame();
        burst.playOnTop(sorting.burstInMiddle ? middleOf(container) : container.position());
        visit.play("Sfx/SfxWindChime16");
        // The containers' frames are the count: each item moves its container on by one, and the
        // game ends when all three stand on their last frame.
        if (std::ranges::all_of(containers, &Clip::onLastFrame)) visit.endWithPraise();
    };
    dragPieces(visit, items, onDrop, [area](const Clip&) { area.child("feedArrow").hide(); });
    return true;
}

bool startCollectPearl(DoorVisit& visit) {
    constexpr int count = 5;
    const Clip area = visit.centred("ccontent", 1.2), container = area.child("container"), finale = area.child("final");
    // The path "container/stars" checks the container along with its child.
    if (!area.needAll({"container/stars", "final"}) || !area.needAll(numberedNames("obj", count))) return false;
    visit.say("Collect_them_all");
    rewind({container, finale});
    finale.hide();
    const auto& sparkle = visit.keep<Burst>(visit.scope, container.child("stars"));
    dragPieces(visit, numberedChildren(area, "obj", count),
               [=, &visit, &sparkle, &collected = visit.keep<int>()](const Held& held) {
                   held.piece.gotoAndStop(1);
                   if (!held.piece.overlaps(container)) return refuse(visit, held);
                   held.piece.hide();
                   container.nextFrame();
                   visit.play("Sfx/SfxWindChime4");
                   sparkle.play();
                   if (++collected < count) return;
                   // Silences the chime before endWith() starts the praise word.
                   visit.scope.sound().stopAll();
                   // The overlay leaves sound running here, so a praise word that is still playing
                   // is not cut off.
                   visit.endWith(finale, {.overlayStopsSound = false});
               });
    return true;
}

bool setShapes(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("myContent", 1.01);
    for (const char* kind : {"nector", "shadow"})
        if (!scene.needAll(numberedNames(kind, ShapesAndShadows::perRound))) return false;
    if (!scene.needAll({"stars", "confetti", "gameOverScreen"})) return false;
    visit.say("Match_them_with_their_shadows");
    visit.keep<ShapesAndShadows>(visit, scene);
    return true;
}

bool setDressUp(DoorVisit& visit) {
    const Clip scene = visit.gardenScene("myContent", 1);
    // The lookups in resetDressUp() and putOn() build these names at run time, so every item, worn
    // clip and display is checked here first.
    for (const std::string_view kind : DressUp::kinds)
        if (!scene.needAll(numberedNames(kind, DressUp::itemsEach)) ||
            !scene.needAll(numberedNames(kind, DressUp::itemsEach, "final")) ||
            !scene.need(std::string(kind) + "DisplayFinal"))
            return false;
    if (!scene.needAll({"mainCharacter", "confetti", "finalAnimationBee"})) return false;
    visit.say("Dress_up_time");
    visit.keep<DressUp>(visit, scene);
    return true;
}

} // namespace wt::worldwalk
