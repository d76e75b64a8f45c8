#pragma once

#include "platform/Scope.h"

namespace wt {

/// Clips that rest on their first frame, and play once through for each tap.
class Clip_Tap {
public:
    explicit Clip_Tap(Scope& scope) : scope_(scope) {}

    void stopPlay(std::vector<Clip> clips);
    /// For the owner to call on every frame.
    void rewindFinished() const;

private:
    Scope& scope_;
    std::vector<Clip> characterArray_;
};

} // namespace wt
