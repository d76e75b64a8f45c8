#include "activities/Activities_files/NewActivity.h"
#include "activities/rules/DragRules.h"

namespace wt {

NewActivityClass findNewActivityClass(std::string_view name) {
    constexpr std::pair<std::string_view, NewActivityClass> classes[] = {
        {"DragDrop_Act", DragDrop_Act},
    };
    for (const auto& [known, bind] : classes)
        if (known == name) return bind;
    return nullptr;
}

} // namespace wt
