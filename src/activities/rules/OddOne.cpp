// Sets of pictures are shown one at a time, and in each the child taps the one that stands apart.

#include "activities/rules/Conventions.h"
#include "activities/rules/HiddenDeck.h"
#include "activities/rules/TapRules.h"
#include "kit/DragAndDrop.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// The deck hides all the sets and brings them out one by one. A tap inside the `right` child of
// the shown set hides that set and draws the next. The ending runs when the family's number is
// reached or the deck is empty, whichever comes first.
class OddOne {
public:
    struct Setup {
        Clip area;
        std::string hintClip; ///< the child that every set must have for `showHint`
        // `first` is true for the opening set only, so a hint can be limited to it.
        std::function<void(const Clip& set, bool first)> showHint;
        std::optional<File> rightSound, wrongSound;
        Ending ending;
    };

    static Rule start(Family& family, Setup setup) {
        const auto sets = childrenNamed(setup.area, "set");
        // One set is enough to start, even if the family's number is higher, since `onRight` also
        // ends the game when no set is left.
        const bool whole = hasEnough(family, "set", sets.size(), 1) &&
                           std::ranges::all_of(sets, [&](const Clip& set) { return bool(set.need(setup.hintClip)); });
        return whole ? std::make_shared<OddOne>(family, std::move(setup), sets) : nullptr;
    }

    OddOne(Family& family, Setup setup, const std::vector<Clip>& sets)
        : family_(family), setup_(std::move(setup)), sets_(family.scope().random(), sets) {
        for (const Clip& set : sets)
            family.scope().onTap(set, [this, set](const PointerEvent& tap) {
                // The handler belongs to the whole set, so it is the target of the tap that tells
                // the answers apart. A tap that lands in none of the `right` children plays the
                // wrong sound and changes nothing else.
                const auto tapped = [&](const Clip& answer) { return answer.contains(tap.target); };
                std::ranges::any_of(childrenNamed(set, "right"), tapped) ? onRight(set)
                                                                         : void(family_.play(setup_.wrongSound));
            });
        showNext();
        setup_.area.child("final").hide();
    }

private:
    // The deck must not be empty here. `start` sees to that for the first call, and `onRight`
    // tests it before the others.
    void showNext() {
        sets_.draw();
        setup_.showHint(sets_.shown(), count_ == 0);
    }

    void onRight(const Clip& set) {
        family_.hideHint();
        // The star's place is worked out from the set's own coordinates, at the middle of the
        // right picture, before the set is hidden.
        family_.burstStar(set.toStage(middleOf(set.child("right"))));
        family_.play(setup_.rightSound);
        set.hide();
        // With a number of 5 and only three sets, the third right tap finds the deck empty and
        // goes on to the ending. With a number of 2 the third set is never shown.
        if (++count_ < family_.number() && !sets_.empty()) return showNext();
        setup_.area.child("final").show();
        family_.runEnding(setup_.ending);
    }

    Family& family_;
    Setup setup_;
    HiddenDeck sets_;
    int count_ = 0;
};

// Only the last two steps depend on `delay`: with 2000 ms the buttons go at 0, the end sound comes
// at 700, and the sound stops and the activity finishes at 2000.
Ending endingAfter(Millis delay) {
    return {{0ms, End::HideButtons}, {700ms, End::EndSound}, {delay, End::StopAllSound}, {delay, End::Finish}};
}

} // namespace

Rule OddOneOut_Act(NewActivity& activity) {
    // The second argument is ignored, so the hand moves to the right picture of each new set.
    const auto showHint = [&activity](const Clip& set, bool) {
        activity.hand.moveTo(set.toStage(middleOf(set.child("right"))));
    };
    return OddOne::start(activity, {.area = activity.mainAct,
                                    .hintClip = "right",
                                    .showHint = showHint,
                                    .rightSound = activity.rightSound,
                                    .wrongSound = activity.wrongSound,
                                    .ending = endingAfter(2000ms)});
}

Rule OddOneOut(PhonicsActivity& activity) {
    constexpr std::string_view tunes[] = {"Rhyme 3 BG",  "Rhyme 4 BG",  "Rhyme 5 BG",  "Rhyme 6 BG",
                                          "Rhyme 7 BG",  "Rhyme 8 BG",  "Rhyme 9 BG",  "Rhyme 10 BG",
                                          "Rhyme 11 BG", "Rhyme 12 BG", "Rhyme 13 BG", "Rhyme 14 BG",
                                          "Rhyme 15 BG", "Rhyme 16 BG", "Rhyme 17 BG", "Rhyme 18 BG"};
    activity.startBackground(tunes);
    // The arrow is visible in the first set only, and `wrongSound` stays unset for this type.
    return OddOne::start(activity,
                         {.area = activity.fitPlayArea("ccontent", 1.01, 1.01),
                          .hintClip = "tapArrow",
                          .showHint = [](const Clip& set, bool first) { set.child("tapArrow").setVisible(first); },
                          .rightSound = activity.musicSlot(1),
                          .ending = endingAfter(2600ms)});
}

} // namespace wt
