#pragma once

#include "platform/Scope.h"

#include <array>

namespace wt {

/// What can lie over a screen and take the back key from it. The shell decides which of them comes first.
enum class Overlay { LoadingText, Dialog, ParentalQuestion };

class Overlays {
public:
    /// Until the scope ends or the job is cancelled, the back key runs `onBackKey`, which may be empty.
    Job claim(Scope& scope, Overlay kind, Action onBackKey = {}) {
        return scope.listen(claims_[std::size_t(kind)], std::move(onBackKey));
    }
    /// False when no such overlay is up.
    bool offerBackKey(Overlay kind) {
        Signal<>& claim = claims_[std::size_t(kind)];
        if (!claim.heard()) return false;
        claim.emit();
        return true;
    }

private:
    std::array<Signal<>, 3> claims_;
};

} // namespace wt
