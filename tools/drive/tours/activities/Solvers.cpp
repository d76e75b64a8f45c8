/*
 * Maps the class name of an activity to the function that plays it, through a fixed table in which
 * several names may share one solver.
 */
#include "drive/tours/activities/Solvers.h"

namespace wt::drive {

Solver solverFor(std::string_view className) {
    constexpr std::pair<std::string_view, Solver> solvers[] = {
        {"Arrange", solveArrange},
        {"CollectAllObjectsInOne", solveOneContainer},
        {"CollectMovingObjects", solveCollectMoving},
        {"CollectObjects", solveSorting},
        {"Dressup", solveOneContainer},
        {"FeedAnim", solveFeeding},
        {"OneToOne", solveOneToOne},
        {"DragDrop", solveJigsaw},
        {"WhackAMole", solveWhack},
        {"OddOneOut", solveOddOne},
        {"CountObjects", solveCounting},
        {"MatchObjects", solvePairs},
        {"CubicPuzzle", solveTiles},
        {"FindGivenObject", solveInOrder},
        {"FindObjToPlay", solveInOrder},
        {"SequenceTap", solveInOrder},
        {"TapToPlay", solvePlayOnTap},
        {"TapToProgress", solveProgress},
        {"TapMovingObjects", solveMovingTargets},
        {"DotToDot", solveDots},
        {"TraceTheLine", solveTracing},
        {"BrushThrough", solveRubbing},
        {"DragToPlay", solveRubbing},
        {"Colouring", solveColouring},
    };
    // The table holds bare names, so "DotToDot_Act" is looked up as "DotToDot". The error below
    // also gives the shortened name.
    if (className.ends_with("_Act")) className.remove_suffix(4);
    // Names must match in full, so an unlisted variant throws instead of being played by a solver
    // meant for something else.
    for (const auto& [name, solver] : solvers)
        if (name == className) return solver;
    throw Stuck(fmt::format("the tour cannot play {}", className));
}

} // namespace wt::drive
