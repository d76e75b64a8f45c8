#pragma once

#include "platform/Scope.h"

namespace wt {

/// The hidden copies, inside a container, of the objects that can be put into it. If the container has a progress clip
/// `CollectPlay`, a copy plays when it is shown, and the clip steps on once any copy is past its middle.
class Copies {
public:
    Copies(Scope& scope, Clip container);
    Copies(const Copies&) = delete;
    Copies& operator=(const Copies&) = delete;

    /// Where there is a progress clip, it and the copies go to frame 1.
    void rewind() const;
    void showThoseOf(const std::string& object);

private:
    void followProgress();

    Scope& scope_;
    Clip container_, progress_;
    Job following_;
    bool stepOwed_ = false;
    bool pastHalf_ = false;
};

/// Hides `other`, and puts `real` in the place of `container`. False when the art has no `real`.
bool showFinishedPicture(const Clip& board);

} // namespace wt
