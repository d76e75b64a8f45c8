#pragma once

#include "Ungeneralise/christmas/ChristmasSong.h"
#include "Ungeneralise/christmas/merry/MerryTables.h"

namespace wt {

/// We Wish You a Merry Christmas: eight scenes that turn at fixed lyric ticks, then the end picture with the end view.
class DocClassMerryChristmas : public KaraokeSong {
public:
    /// On a device that calls itself "ARM", going to the background while the song is open quits the app.
    explicit DocClassMerryChristmas(Scope& scope);

    /// The lyric ticks at which the scenes after the first come up; the end picture comes with the last.
    static constexpr std::array changeTicks = {45, 76, 101, 132, 156, 187, 211, 248};
    /// The taps of the last scene stop answering here.
    static constexpr int lastTapsTick = 246;

private:
    SceneRunner::Run scenes() override;
    void startSong() override;
    void replay() override;
    void endSteps();

    // Each set-up puts the state of its scene back to the start.
    void scene1(SongScene& scene);
    void scene2(SongScene& scene);
    void scene3(SongScene& scene);
    void scene4(SongScene& scene);
    void scene5(SongScene& scene);
    void scene6(SongScene& scene);
    void scene7(SongScene& scene);
    void scene8(SongScene& scene);

    /// The scene's play-once figures, its hint and its set of sounds.
    void setUp(SongScene& scene, int number);
    /// In the three ticks before the scene's change, the taps of its play-once figures and of `others` go off, and
    /// the next line takes the colours, if given.
    void tapsOff(SongScene& scene, int number, ClipNames others, std::optional<bool> swapped);

    /// Whether the fire burns and the lamp is on, so that the next tap puts out or lights.
    bool chkfire_ = true, chklamp_ = false;
};

} // namespace wt
