#pragma once

#include "platform/Slot.h"
#include "player/NamedClass.h"
#include "player/SongPlayer.h"

namespace wt {

enum class SongKind {
    Rhyme,      ///< ends after its last play; a "BUTTON" rhyme that plays once loops instead
    Phonics,    ///< ends when a play of its vocal first completes
    Profession, ///< ends with the first play of its vocal, and never shows the page buttons
};

/// The run of one song on art that is already on the stage: its player, and the watch for its end. All of it stops
/// when the parent scope ends; the art is the caller's.
class SongRun {
public:
    explicit SongRun(Scope& parent) : scope_(parent) {}

    /// Once. `onEnd` is never called for a vocal that is missing, is stopped, or is over within five seconds.
    /// `bespoke` makes a player to use in place of `GeneralDocClass`. False when the player refuses the art.
    bool start(SongKind kind, const Clip& root, const SongEntry& song, Action onEnd,
               NamedClass<SongPlayer>::Factory bespoke = nullptr);

private:
    void addSoundCompleteEvent(SongKind kind);
    void watchVocal();

    Scope scope_;
    Slot<SongPlayer> player_{scope_};
    Action onEnd_;
};

} // namespace wt
