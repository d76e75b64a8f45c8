#pragma once

#include "platform/Scope.h"

#include <deque>

/// The parts of the sledge trip.
namespace wt::christmas::sledge {

/// Hidden objects that wait for their turn: taken from the front, returned to the back.
using Pool = std::deque<Clip>;
Clip takeFrom(Pool& pool);

/// The root's children that are named by the prefix and a number, in the order of their numbers.
std::vector<Clip> findNumbered(const Clip& root, std::string_view prefix);

bool isEgg(const Clip& object);
/// Shows its egg, whole and waiting.
void backToEgg(const Clip& object);

/// What lies along the way, and the rules that all of it shares: eggs, places and the drawing order.
struct Road {
    explicit Road(Scope& owner) : scope(owner) {}

    /// Shows the object as an egg that `gesture` cracks.
    void layEgg(const Clip& object, Pointer gesture = Pointer::Tap) const;
    /// One frame's look at an object. True when it is an egg that has just burst.
    bool hatches(const Clip& object) const;

    /// Somewhere on the ground.
    double anyGroundY() const;
    bool onGround(const Clip& object) const;
    /// The lowest and the highest drawing position of the ground tiles.
    std::pair<int, int> groundDepths() const;
    /// Moves the egg right until it is clear of the two lists and of the gag object.
    void makeRoom(const Clip& egg, const std::vector<Clip>& first, const std::vector<Clip>& second) const;
    /// Moves the objects left, and takes out those that have passed the edge, hidden.
    std::vector<Clip> scroll(std::vector<Clip>& objects, double step) const;

    void toFront(const Clip& object) const { object.setIndex(btnGo.index() - 1); }
    void behindSledge(const Clip& object) const { object.setIndex(train.index() - 1); }

    Scope& scope;
    Clip train, btnGo;
    std::vector<Clip> useGround;
    std::vector<Clip> useChar, useFood; ///< eggs included
    Clip gag;                           ///< the one snowman, surprise or music object, if any
    Clip held;                          ///< under the child's finger
};

} // namespace wt::christmas::sledge
