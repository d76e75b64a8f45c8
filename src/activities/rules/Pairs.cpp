// Cards come in pairs, and a pair that is tapped one after the other goes.

#include "activities/rules/Conventions.h"
#include "activities/rules/TapRules.h"

namespace wt {
namespace {

// The key "1" leads to "_2" and any other key to "_1", so `obj3_1` and `obj3_2` are each other's
// partners.
Clip partnerOf(const Clip& card) { return card.parent().need(stemOf(card) + (keyOf(card) == "1" ? "_2" : "_1")); }

/// The bottom-most child is a backdrop, whatever its name.
std::vector<Clip> armedChildren(const Clip& table) {
    auto children = table.children();
    std::erase_if(children, [](const Clip& child) { return child.index() == 0 || !contains(child.name(), "_"); });
    return children;
}

// `first_` holds the open card, or an empty clip when none is open. The first tap plays a card and
// points the hand at its partner; the second compares the two and, match or not, everything is
// turned back by `rewind`.
class Pairs {
public:
    Pairs(NewActivity& activity, const std::vector<Clip>& cards) : activity_(activity) {
        for (const Clip& card : cards) activity.scope().onTap(card, [this, card] { onClick(card); });
        rewind();
    }

private:
    void rewind() {
        for (const Clip& child : armedChildren(activity_.mainAct)) child.gotoAndStop(1);
        first_ = {};
    }

    void onClick(const Clip& card) {
        // A second tap on the open card has to be dropped here, because its stem equals its own
        // and it would count as a pair.
        if (card == first_ || activity_.ending()) return;
        if (first_) return checkFound(card);
        first_ = card;
        card.play();
        activity_.play(firstCardSound_);
        const Point partner = partnerOf(card).position();
        activity_.mainAct.child("_endPt").moveTo(partner);
        activity_.hand.moveTo(activity_.mainAct.toStage(partner));
        // Raising changes the order of the children, but the backdrop keeps index 0, by which
        // `armedChildren` leaves it out in `rewind`.
        card.raise();
    }

    void checkFound(const Clip& second) {
        // Two cards match when their names agree in the stem, whichever of them was tapped first.
        if (stemOf(second) == stemOf(first_)) {
            activity_.hideHint();
            activity_.play(matchSound_);
            activity_.burstStar(second.stageBounds().centre());
            first_.hide();
            second.hide();
            if (++correct_ == activity_.number()) activity_.runEnding(endSoundThenFinish(1500ms));
        } else {
            activity_.play(mismatchSound_);
        }
        // Both outcomes need this: it empties `first_`, without which the next tap would be
        // compared with an old card.
        rewind();
    }

    NewActivity& activity_;
    // The row's three sound columns have other meanings for this type.
    const std::optional<File> firstCardSound_ = activity_.rightSound, matchSound_ = activity_.wrongSound,
                              mismatchSound_ = activity_.finalSound;
    Clip first_;
    int correct_ = 0;
};

} // namespace

Rule MatchObjects_Act(NewActivity& activity) {
    auto cards = armedChildren(activity.mainAct);
    std::erase_if(cards, [](const Clip& child) { return !contains(child.name(), "obj"); });
    // The halved count rounds down, so seven cards make three pairs. The last check then refuses a
    // table where even one card has no partner.
    const bool whole = activity.mainAct.need("_endPt") &&
                       hasEnough(activity, "pairs", cards.size() / 2, activity.number()) &&
                       std::ranges::all_of(cards, [](const Clip& card) { return bool(partnerOf(card)); });
    return whole ? std::make_shared<Pairs>(activity, cards) : nullptr;
}

} // namespace wt
