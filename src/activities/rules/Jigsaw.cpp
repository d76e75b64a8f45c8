// Pieces are dragged onto their outlines, and the finished picture comes to life.

#include "activities/rules/DragRules.h"
#include "kit/DragAndDrop.h"
#include "kit/Fit.h"
#include "kit/Sounds.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

class Jigsaw {
public:
    struct Setup {
        Clip board; ///< the parent of pieces and outlines
        std::vector<Clip> pieces;
        bool ordered = false;
        DragAndDrop::Options drag;
        std::optional<File> rightSound, wrongSound;
        bool labelSounds = false; ///< a "PS_" label on a held piece replaces the right sound, for later drops too
        Ending ending;
    };

    /// Null when the board lacks a piece, an outline or the picture.
    static Rule start(Family& family, Setup setup) {
        std::vector<std::string> required = {"real"};
        for (int n = 1; n <= family.number(); ++n)
            required.insert(required.end(), {numbered("o", n), numbered("o", n, "Target")});
        return setup.board.needAll(required) ? std::make_shared<Jigsaw>(family, std::move(setup)) : nullptr;
    }

    static void showPicture(const Clip& board, int pieces) {
        for (int n = 1; n <= pieces; ++n)
            for (const char* ending : {"", "Target"}) board.child(numbered("o", n, ending)).hide();
        board.child("other").hide();
        board.child("real").show();
        board.child("real").gotoAndPlay(1);
    }

    Jigsaw(Family& family, Setup setup)
        : family_(family), setup_(std::move(setup)), drag_(family.scope(), dragOptions()) {
        setup_.board.child("real").gotoAndStop(1);
        setup_.board.child("real").hide();
        for (const Clip& piece : setup_.pieces) drag_.arm(piece);
    }

private:
    DragAndDrop::Options dragOptions() {
        DragAndDrop::Options options = setup_.drag;
        options.onPickUp = [this](const Clip& piece) {
            family_.hideHint();
            if (setup_.labelSounds && contains(piece.label(), "PS_"))
                setup_.rightSound = sharedSound(piece.label().substr(3));
        };
        options.onDrop = [this](const Held& held) { drop(held); };
        return options;
    }

    void drop(const Held& held) {
        const Clip &piece = held.piece, outline = setup_.board.child(piece.name() + "Target");
        if (setup_.ordered && toInt(piece.name().substr(1)) != placed_ + 1) return held.returnHome();
        if (!piece.overlaps(outline)) {
            family_.play(setup_.wrongSound);
            held.putBack();
            if (setup_.drag.heldFrame > 0) piece.gotoAndStop(1);
            return;
        }
        outline.hide();
        family_.burstStar(setup_.board.toStage(middleOf(outline)));
        family_.play(setup_.rightSound);
        drag_.disarm(piece);
        piece.moveTo(outline.position());
        held.restoreDepth();
        if (++placed_ == family_.number()) family_.runEnding(setup_.ending);
    }

    Family& family_;
    Setup setup_;
    DragAndDrop drag_;
    int placed_ = 0;
};

} // namespace

Rule DragDrop_Act(NewActivity& activity) {
    const Clip board = activity.mainAct;
    auto pieces = board.children();
    std::erase_if(pieces, [](const Clip& child) { return child.name().size() != 2 && child.name().find('o', 1) != 1; });
    for (const Clip& piece : pieces) piece.gotoAndStop(1);
    return Jigsaw::start(activity, {.board = board,
                                    .pieces = pieces,
                                    .ordered = bool(board.child("logo")),
                                    .drag = {.raise = true, .heldFrame = 2},
                                    .rightSound = activity.rightSound,
                                    .wrongSound = activity.wrongSound,
                                    .labelSounds = true,
                                    .ending = {
                                        {0ms, [&activity, board] { Jigsaw::showPicture(board, activity.number()); }},
                                        {0ms, End::HideButtons},
                                        {0ms, [&activity] { activity.play(activity.finalSound); }},
                                        {2800ms, End::EndSound},
                                        {4600ms, End::StopAllSound},
                                        {4600ms, End::Finish},
                                    }});
}

Rule DragDrop(PhonicsActivity& activity) {
    activity.startBackground();
    // A fit of its own: the test comes before the sizing, and both branches size by width.
    const Clip bg = activity.root().need("bg"), board = bg.need("object1");
    scalingwidth(activity.scope(), bg, bg.height() < activity.scope().H() ? 1.15 : 1.17);
    activity.standOnBottom(bg);
    activity.useHint(board.child("feedArrow"));
    activity.useStar(board.need("tapAnim"));
    board.child("tapAnim").raise();

    std::vector<Clip> pieces;
    for (int n = 1; n <= activity.number(); ++n) pieces.push_back(board.child(numbered("o", n)));
    return Jigsaw::start(activity, {.board = board,
                                    .pieces = pieces,
                                    .ordered = bool(bg.child("logo")),
                                    .drag = {.followFromFirstMove = true, .heldSound = activity.musicSlot(0)},
                                    .ending = {
                                        {800ms, [&activity, board] { Jigsaw::showPicture(board, activity.number()); }},
                                        {800ms, End::HideButtons},
                                        {800ms, End::StopAllSound},
                                        {800ms, End::EndSound},
                                        {3200ms, End::StopAllSound},
                                        {3200ms, End::Finish},
                                    }});
}

} // namespace wt
