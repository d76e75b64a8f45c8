#pragma once

#include "drive/Tour.h"

namespace wt::drive {

/// An activity that is running, of either family.
struct Playing {
    Visit& visit;
    Driver& driver;
    Clip root; ///< of its art
    int number = 0;

    /// The topmost shown clip of that name in the activity's art.
    Clip find(std::string_view name) const { return driver.find(name, root); }
};

/// Plays until the goal is reached, taking the picture "middle" on the way. The caller waits for the ending.
using Solver = void (*)(const Playing&);

/// By class name, with or without "_Act". Throws `Stuck` when there is none.
Solver solverFor(std::string_view className);

void solveArrange(const Playing& activity);
void solveOneContainer(const Playing& activity);
void solveCollectMoving(const Playing& activity);
void solveSorting(const Playing& activity);
void solveFeeding(const Playing& activity);
void solveOneToOne(const Playing& activity);
void solveJigsaw(const Playing& activity);

void solveWhack(const Playing& activity);
void solveOddOne(const Playing& activity);
void solveCounting(const Playing& activity);
void solvePairs(const Playing& activity);
void solveTiles(const Playing& activity);
void solveInOrder(const Playing& activity);
void solvePlayOnTap(const Playing& activity);
void solveProgress(const Playing& activity);
void solveMovingTargets(const Playing& activity);
void solveDots(const Playing& activity);
void solveTracing(const Playing& activity);
void solveRubbing(const Playing& activity);
void solveColouring(const Playing& activity);

} // namespace wt::drive
