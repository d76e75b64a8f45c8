#include "drive/tours/activities/Solvers.h"

namespace wt::drive {

Solver solverFor(std::string_view className) {
    constexpr std::pair<std::string_view, Solver> solvers[] = {
        {"DragDrop", solveJigsaw},
    };
    if (className.ends_with("_Act")) className.remove_suffix(4);
    for (const auto& [name, solver] : solvers)
        if (name == className) return solver;
    throw Stuck(fmt::format("the tour cannot play {}", className));
}

} // namespace wt::drive
