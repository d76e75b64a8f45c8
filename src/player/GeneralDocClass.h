#pragma once

#include "player/SceneDriver.h"
#include "player/SongPlayer.h"

namespace wt {

/// Plays tagged song art, a scene a frame. It turns the scenes at their lyric ticks or by a pair of buttons, and starts
/// the song again as often as its entry asks, raising "addSoundChannel" each time.
class GeneralDocClass : public SongPlayer {
public:
    enum class PageButtons { ByType, Never };

    explicit GeneralDocClass(Scope& scope, PageButtons buttons = PageButtons::ByType)
        : SongPlayer(scope), scope_(scope), buttons_(buttons), scenes_(scope, songRules) {}

    bool loadRhyme(const Clip& root) override;
    void songEnded() override { scenes_._tapClass().tapSound.muteAll(); }

private:
    bool turnsByItself() const { return _lyricsClass.song().type == "CONTINUE"; }
    void addButtons();
    void showScene(int frame);
    void manageEnterFrame();
    void followSong(int tick);

    Scope& scope_;
    const PageButtons buttons_;
    SceneDriver scenes_;
    Clip root_, next_, previous_;
    std::optional<double> sceneTick_; ///< the lyric tick at which the scene ends
    int playedTimes_ = 1;
};

} // namespace wt
