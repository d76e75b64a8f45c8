#include "gameASFiles/Games.h"

namespace wt {

std::unique_ptr<Game> makeGame(std::string_view className, Scope& scope) {
    using Make = std::unique_ptr<Game> (*)(Scope&);
    const std::vector<std::pair<std::string_view, Make>> classes = {};
    for (const auto& [name, make] : classes)
        if (name == className) return make(scope);
    return nullptr;
}

} // namespace wt
