#pragma once

#include "platform/Scope.h"

namespace wt {

/// A song with hand-written scenes that brings its own vocal, karaoke line, buttons and end view. It is made with a
/// scope of its own before its art loads, and the end of that scope is its teardown.
class SongClass {
public:
    struct Vocal {
        File _sound;
        /// The play that the song's clock follows. The host replaces it when it resumes.
        Channel sound_channel_rhyme;
    };

    virtual ~SongClass() = default;

    /// Starts the song, makes the three clips below, and puts the two buttons on the stage.
    /// False when the art lacks a part that it needs.
    virtual bool loadRhyme(const Clip& root, const std::string& songName) = 0;
    virtual Vocal& vocal() = 0;
    /// Stop and resume the karaoke wipe.
    virtual void tweenPause() = 0;
    virtual void tweenResume() = 0;

    // The host wires these once, so they must last through every replay. `btnreplay` is the class's to wire.
    Clip homebtn, pausebtn;
    Clip replayAndMenuBtn; ///< library art `finishVw`
};

} // namespace wt
