#pragma once

#include "player/GeneralLyricsDocClass.h"

namespace wt {

/// Plays the art of one song of the catalogue: `GeneralDocClass`, or a class with hand-made scenes. It is made with a
/// scope of its own, whose end is its teardown.
class SongPlayer {
public:
    explicit SongPlayer(Scope& scope) : _lyricsClass(scope) {}
    virtual ~SongPlayer() = default;

    /// Sets up the first scene; the lyrics have been added by now. False when the art lacks a part that it needs.
    virtual bool loadRhyme(const Clip& root) = 0;
    /// The vocal has ended, and the art may stay up.
    virtual void songEnded() {}

    GeneralLyricsDocClass _lyricsClass;
};

} // namespace wt
