#pragma once

#include "platform/Scope.h"

namespace wt {

/// A sound that never plays over itself, for gestures that ask for it on every move.
class SoloSound {
public:
    /// Without a file it is silence.
    SoloSound(Scope& scope, std::optional<File> file) : scope_(scope), file_(std::move(file)) {}

    /// Does nothing while it is still playing.
    void play() {
        if (file_ && !channel_.playing()) channel_ = scope_.play(*file_);
    }
    void stop() const { channel_.stop(); }

private:
    Scope& scope_;
    std::optional<File> file_;
    Channel channel_;
};

} // namespace wt
