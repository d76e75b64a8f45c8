// A numeral is shown beside some groups of things, and the child taps the group that has so many.

#include "activities/rules/Conventions.h"
#include "activities/rules/HiddenDeck.h"
#include "activities/rules/TapRules.h"
#include "kit/DragAndDrop.h"
#include "kit/Watchers.h"

namespace wt {
namespace {

// Each round draws a set and a numeral, and a group is right when the part of its name after "_"
// equals that of the numeral. Only a right tap ends the round.
class Counting {
public:
    Counting(NewActivity& activity, const std::vector<Clip>& sets, const std::vector<Clip>& numerals)
        : activity_(activity), sets_(activity.scope().random(), sets), numerals_(activity.scope().random(), numerals) {
        for (const Clip& set : sets)
            for (const Clip& group : childrenNamed(set, "obj"))
                activity.scope().onTap(group, [this, group] { onClick(group); });
        showNext();
    }

private:
    // The group's middle is in the coordinates of the set that is showing, so it must be asked for
    // before the next set is drawn.
    Point centreOf(const Clip& group) const { return sets_.shown().toStage(middleOf(group)); }

    void showNext() {
        sets_.draw();
        numerals_.draw();
        // The hint hand points at the answer: for the numeral display_3 that is the group obj_3 of
        // the set on show.
        activity_.hand.moveTo(centreOf(sets_.shown().child("obj_" + keyOf(numerals_.shown()))));
    }

    void onClick(const Clip& group) {
        activity_.hideHint();
        if (keyOf(group) != keyOf(numerals_.shown())) return void(activity_.play(activity_.wrongSound));
        // obj_3 gives 3 and so "Three". A key that is not a number becomes 0, which has no word.
        activity_.play(countingWord(toInt(keyOf(group)).value_or(0)));
        sets_.shown().hide();
        numerals_.shown().hide();
        activity_.burstStar(centreOf(group));
        // Play ends at the activity's number of right answers, or earlier when either deck runs
        // out, because a round needs one clip from each.
        if (++count_ < activity_.number() && !sets_.empty() && !numerals_.empty()) return showNext();
        activity_.runEnding(
            {{0ms, End::HideButtons}, {1000ms, End::EndSound}, {2500ms, End::StopAllSound}, {2500ms, End::Finish}});
    }

    NewActivity& activity_;
    HiddenDeck sets_, numerals_;
    int count_ = 0;
};

} // namespace

Rule CountObjects_Act(NewActivity& activity) {
    const auto sets = childrenNamed(activity.mainAct, "set"), numerals = childrenNamed(activity.mainAct, "display");
    if (!hasEnough(activity, "set", sets.size(), 1) || !hasEnough(activity, "numeral", numerals.size(), 1))
        return nullptr;
    // Sets and numerals are drawn independently, so any pair may come up and each set must have a
    // group for each numeral. Two sets and three numerals make six groups to find.
    for (const Clip& set : sets)
        for (const Clip& numeral : numerals)
            if (!set.need("obj_" + keyOf(numeral))) return nullptr;
    return std::make_shared<Counting>(activity, sets, numerals);
}

} // namespace wt
