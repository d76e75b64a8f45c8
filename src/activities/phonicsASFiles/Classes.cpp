/*
 * Turns an item's ACTIVITYTYPE into the function that binds its rule, by searching a table fixed
 * at compile time. A new class needs a row here, or the playlist logs it as missing.
 */
#include "activities/phonicsASFiles/PhonicsActivity.h"
#include "activities/rules/DragRules.h"
#include "activities/rules/GestureRules.h"
#include "activities/rules/TapRules.h"

namespace wt {

PhonicsClass findPhonicsClass(std::string_view name) {
    constexpr std::pair<std::string_view, PhonicsClass> classes[] = {
        {"CollectAllObjectsInOne", CollectAllObjectsInOne},
        {"CollectMovingObjects", CollectMovingObjects},
        {"CollectObjects", CollectObjects},
        {"FeedAnim", FeedAnim},
        {"OneToOne", OneToOne},
        {"DragDrop", DragDrop},
        {"WhackAMole", WhackAMole},
        {"OddOneOut", OddOneOut},
        {"TapToPlay", TapToPlay},
        {"TapToProgress", TapToProgress},
        {"TapMovingObjects", TapMovingObjects},
        {"SequenceTap", SequenceTap},
        {"BrushThrough", BrushThrough},
        {"DragToPlay", DragToPlay},
        {"Colouring", Colouring},
    };
    // The comparison is exact, including case: "DragDrop" is found and "dragdrop" gives null.
    // Fifteen rows are few enough to search in turn.
    for (const auto& [known, bind] : classes)
        if (known == name) return bind;
    return nullptr;
}

} // namespace wt
