#pragma once

#include <memory>
#include <vector>

namespace wt {

/// Owns the state of a mini-game that is written as a function: a counter, a drag, a whole rule.
class Keeper {
public:
    /// Makes something that lasts as long as this object.
    template <class Thing, class... Arguments> Thing& keep(Arguments&&... arguments) {
        const auto thing = std::make_shared<Thing>(std::forward<Arguments>(arguments)...);
        kept_.push_back(thing);
        return *thing;
    }

private:
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace wt
