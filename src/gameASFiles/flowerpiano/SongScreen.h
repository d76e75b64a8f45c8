#pragma once

#include "gameASFiles/flowerpiano/Keys.h"

namespace wt::flowerpiano {

/// One go at a melody, from its first note: guided petal by petal, or played by the clock.
class SongScreen {
public:
    struct Piano {
        Scope& sounds;
        std::function<void(bool pressed)> onLoop; ///< false for the listen-back, which no one has asked for
        Action restart;
        Action onSongComplete; ///< a while after the clock has played the last note
    };

    /// `root` stands on the song screen's frame.
    SongScreen(Scope& scope, const Clip& root, const Melody& melody, Piano piano);
    static bool complete(const Clip& root);

private:
    bool ended() const { return index_ == melody_.notes.size(); }
    void guide();
    void play_note();
    void watch();
    void checkLastFrame();
    void celebrate();
    void onLoopSoundClick(bool pressed);
    void ontime(Millis elapsed);

    Scope& scope_;
    const Melody& melody_;
    const Piano piano_;
    const Keys keys_;
    const Clip loopSound_, confity_;
    std::size_t index_ = 0;
    bool isLoopSound_ = false;
    Job dueTap_, watcher_, timer_;
};

} // namespace wt::flowerpiano
