#pragma once

#include "platform/Scope.h"

namespace wt {

/// The shared sound that a label names: "PS_15_HeyBoy4" is "vocals/HeyBoy4". Nothing when it names none.
std::optional<File> tapSoundFile(std::string_view label);

/// Plays the sounds of tap-sound labels, any number at once. They stop when its scope ends.
class TapSoundClass {
public:
    explicit TapSoundClass(Scope& parent) : scope_(parent) {}

    void loadAndPlaySound(std::string_view label);
    void muteAll() { scope_.clear(); }

private:
    Scope scope_;
};

} // namespace wt
