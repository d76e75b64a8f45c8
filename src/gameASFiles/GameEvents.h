#pragma once

#include "platform/Scope.h"

#include <map>

namespace wt {

/// The stage events of a game. Events carry no data, so each first leaves its text here. Nothing in the app listens.
class GameEvents {
public:
    /// `prefix` goes in front of every label: "Vivod Ivo- ".
    GameEvents(Scope& scope, std::string_view prefix) : scope_(scope), prefix_(prefix) {}

    void gameLevelComplete(std::string_view label) { raise("Game Level Complete", label); }
    void raise(const std::string& event, std::string_view label) {
        texts_[event] = prefix_ + std::string(label);
        scope_.raise(event);
    }
    /// That of its latest raising.
    std::string textOf(const std::string& event) const {
        return texts_.contains(event) ? texts_.at(event) : std::string();
    }

private:
    Scope& scope_;
    std::string prefix_;
    std::map<std::string, std::string> texts_;
};

} // namespace wt
