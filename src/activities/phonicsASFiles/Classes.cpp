#include "activities/phonicsASFiles/PhonicsActivity.h"
#include "activities/rules/DragRules.h"

namespace wt {

PhonicsClass findPhonicsClass(std::string_view name) {
    constexpr std::pair<std::string_view, PhonicsClass> classes[] = {
        {"DragDrop", DragDrop},
    };
    for (const auto& [known, bind] : classes)
        if (known == name) return bind;
    return nullptr;
}

} // namespace wt
