// A row of pictures is slid into order; each steps aside for the one that is dragged.

#include "activities/rules/DragRule.h"
#include "activities/rules/DragRules.h"

namespace wt {
namespace {

// Slides are pushed about in move while one is dragged; each drop snaps the piece to a target and
// tests the whole row. The row is solved when the x positions rise from slide_1 to the last slide.
class Arrange : public DragRule {
public:
    Arrange(NewActivity& activity, Handling handling)
        : DragRule(activity, std::move(handling)), real_(activity.mainAct.child("real")) {
        // Unlike the other sounds of a row, this one is read from the app directory.
        if (activity.finalSound) finalSound_ = appFile(activity.finalSound->path);
        for (int k = 1; k <= activity.number(); ++k) {
            // The slides are stored in number order, which is the solved order that drop tests
            // for.
            drag_.arm(slides_.emplace_back(activity.mainAct.child(numbered("slide_", k))));
            places_.push_back(activity.mainAct.child(numbered("target_", k)));
        }
        stowAway(real_);
    }

private:
    void move(const Held& held) override {
        const double width = held.piece.width();
        // The other slide jumps one width towards the side the dragged piece came from. With width
        // 100, a piece at 160 and a slide at 200, d is -40, so the slide goes to 100. The dragged
        // piece is in the list too, and d == 0 leaves it out.
        for (const Clip& other : slides_)
            if (const double d = held.piece.x() - other.x(); d != 0 && std::abs(d) < width / 2)
                other.setX(std::floor(other.x() + std::copysign(width, d)));
    }

    void drop(const Held& held) override {
        playRight();
        // Read once before the loop, so snapping to one target does not alter the test for the
        // next.
        const double x = held.piece.x();
        for (const Clip& place : places_)
            if (std::abs(place.x() - x) < held.piece.width() / 2) held.piece.setX(place.x());
        // This finds the first pair that does not rise: 0, 200, 100 stops at 200, 100, while 0,
        // 100, 200 finds none. Two slides at the same x count as unsolved.
        if (std::ranges::adjacent_find(slides_, std::greater_equal(), &Clip::x) != slides_.end()) return;
        // StopAllSound has to stand before the final sound, or it would silence it.
        family_.runEnding({
            {0ms, [this] { showPicture(); }},
            {0ms, End::HideHome},
            {0ms, End::StopAllSound},
            {0ms, [this] { family_.play(finalSound_); }},
            {1900ms, End::EndSound},
            {3900ms, End::Finish},
        });
    }

    void showPicture() const {
        family_.burstStar(real_.parent().toStage(real_.position()));
        for (const auto& row : {slides_, places_}) std::ranges::for_each(row, &Clip::hide);
        real_.show();
        real_.play();
    }

    Clip real_;
    std::vector<Clip> slides_, places_;
    std::optional<File> finalSound_;
};

} // namespace

Rule Arrange_Act(NewActivity& activity) {
    const Clip board = activity.mainAct, first = board.child("target_1");
    const int count = activity.number();
    if (!needNumbered(board, "slide_", count) || !needNumbered(board, "target_", count) || !board.need("real"))
        return nullptr;
    // The height of 0 keeps the drag on the row. Four slides 100 wide may travel 3 * 100 from the
    // first target.
    const Rect row{first.x(), first.y(), board.child("slide_1").width() * (count - 1), 0};
    return std::make_shared<Arrange>(activity, Handling{{.raise = true, .drag = {.bounds = row}}, activity.rightSound});
}

} // namespace wt
