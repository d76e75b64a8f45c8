#pragma once

#include "platform/Scope.h"

namespace wt {

/// A game is made with its scope before its art is read, and started once by `setHome`. The end of that scope is its
/// `removeAllStuff`.
class Game {
public:
    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    virtual ~Game() = default;

    /// `root` is on the stage as it was drawn. The game may show and hide the home button, whose tap is the host's.
    virtual void setHome(const Clip& root, const Clip& homeButton) = 0;

    /// Ends the game as the home button would: for art that lacks a clip. The host sets it before `setHome`.
    Action leave;
};

/// Makes the game of that class name; null when there is none.
using GameFactory = std::unique_ptr<Game> (*)(std::string_view className, Scope& scope);

} // namespace wt
