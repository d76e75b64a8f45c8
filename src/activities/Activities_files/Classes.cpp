/*
 * Maps the name of an activity to the function that binds it, by a search through a fixed table.
 */
#include "activities/Activities_files/NewActivity.h"
#include "activities/rules/DragRules.h"
#include "activities/rules/GestureRules.h"
#include "activities/rules/TapRules.h"

namespace wt {

NewActivityClass findNewActivityClass(std::string_view name) {
    // An activity can be found by name once it has a row here; its function has to be declared in
    // one of the rule headers above. The names are unique, so the order of the rows does not
    // affect the result.
    constexpr std::pair<std::string_view, NewActivityClass> classes[] = {
        {"Arrange_Act", Arrange_Act},
        {"CollectAllObjectsInOne_Act", CollectAllObjectsInOne_Act},
        {"CollectObjects_Act", CollectObjects_Act},
        {"DragDrop_Act", DragDrop_Act},
        {"Dressup_Act", Dressup_Act},
        {"FeedAnim_Act", FeedAnim_Act},
        {"OneToOne_Act", OneToOne_Act},
        {"WhackAMole_Act", WhackAMole_Act},
        {"OddOneOut_Act", OddOneOut_Act},
        {"CountObjects_Act", CountObjects_Act},
        {"MatchObjects_Act", MatchObjects_Act},
        {"CubicPuzzle_Act", CubicPuzzle_Act},
        {"FindGivenObject_Act", FindGivenObject_Act},
        {"FindObjToPlay_Act", FindObjToPlay_Act},
        {"TapToPlay_Act", TapToPlay_Act},
        {"TapToProgress_Act", TapToProgress_Act},
        {"TapMovingObjects_Act", TapMovingObjects_Act},
        {"DotToDot_Act", DotToDot_Act},
        {"TraceTheLine_Act", TraceTheLine_Act},
        {"BrushThrough_Act", BrushThrough_Act},
        {"Colouring_Act", Colouring_Act},
    };
    // The whole name has to match, including case and the _Act ending: "Arrange" finds nothing.
    for (const auto& [known, bind] : classes)
        if (known == name) return bind;
    // An unknown name is not an error here, so callers have to check for null before calling the
    // result.
    return nullptr;
}

} // namespace wt
