#pragma once

#include "gameASFiles/flowerpiano/Melodies.h"
#include "platform/Scope.h"

namespace wt::flowerpiano {

/// The flower that is played on: eight petals, an animation for each, and the marker `tapMe`.
class Keys {
public:
    /// Puts the flower at rest and lays out the screen around it.
    Keys(Scope& scope, const Clip& root, std::string_view flowerName);

    /// Whether the art has all of that; what it lacks is logged.
    static bool complete(const Clip& root, std::string_view flowerName);

    Clip petal(int number) const;
    Clip played(int number) const;
    void restPetals() const;
    void restPlayed() const;
    /// Once a frame.
    void rewindFinished() const;

    const Clip flower, tapMe;
};

/// Every petal sounds when a finger comes onto it. The notes belong to `game`, so that leaving does not cut them.
void playRandom(Scope& screen, Scope& game, const Clip& root);

} // namespace wt::flowerpiano
