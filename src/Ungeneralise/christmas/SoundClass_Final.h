#pragma once

#include "platform/Scope.h"

namespace wt {

/// A scene's tap sounds, by number from 1, from the `sounds` folder of a pack. A clip that asks for a sound takes no
/// taps of its own until that sound has ended, and a sound that plays is not started again.
class SoundClass_Final {
public:
    /// Whether a sound that plays when the set ends is stopped, or plays out. Only the waiting ends with the set.
    enum class AtEnd { Stop, PlayOut };

    SoundClass_Final(Scope& parent, std::string_view pack, AtEnd atEnd = AtEnd::Stop);
    ~SoundClass_Final() { scope_.close(); }

    /// The new list; what still plays of the old one plays on.
    void set_Sound_Load(const std::vector<std::string_view>& names);
    /// Nothing when the list has no sound `k`.
    void _clipPlayonTap_Sound(const Clip& clip, int k, int plays = 1);
    /// Stops every sound and drops the list. Clips that waited for them stay as they are.
    void muteAll();
    /// Of the current list.
    int size() const { return int(list_.size()); }

private:
    /// One play of a sound, and the clips that wait for its end. They may go before it does.
    struct Playback {
        std::vector<WeakClip> waiting;
    };
    struct Entry {
        File file;
        bool playing = false;
        std::shared_ptr<Playback> current;
    };
    void ended(int k, Playback& playback);

    Scope scope_;
    File folder_;
    AtEnd atEnd_;
    std::vector<Entry> list_;
};

} // namespace wt
