#pragma once

#include "Ungeneralise/christmas/ChristmasSong.h"

namespace wt {

/// Jingle Bells in eight scenes that turn at fixed lyric ticks, and an end picture with the end view.
class DocClassjingleBells : public KaraokeSong {
public:
    explicit DocClassjingleBells(Scope& scope) : KaraokeSong(scope) {}

    /// The song's line table, in rising order of ticks.
    static LineTable lines();
    static constexpr std::string_view vocalName = "JingleBells_Vocal_291014";
    /// At which each scene gives way to the next; the last is the end.
    static constexpr std::array changeTicks = {55, 97, 141, 185, 229, 273, 317, 376};

private:
    SceneRunner::Run scenes() override;
    void startSong() override;
    /// `replayPoem`
    void replay() override;
    void jingleEndPoem();

    /// The scene's own tap sounds, in place of the last scene's.
    void soundSet(const std::vector<std::string_view>& names);
    /// A tap lights or puts out each of these; `lightSound` plays at the tap, unless it is 0 or the tap puts it out
    /// and `silentOff` is set.
    struct Toggles {
        ClipNames clips;
        int lightSound;
        bool playsOn = false; ///< lights up by playing to its last frame, where it stays, rather than on frame 2
        bool silentOff = false;
    };
    void toggles(SongScene& scene, const Toggles& row);

    void jingleFrame1(SongScene& scene);
    void jingleFrame2(SongScene& scene);
    void jingleFrame3(SongScene& scene);
    void jingleFrame4(SongScene& scene);
    void jingleFrame5(SongScene& scene);
    void jingleFrame6(SongScene& scene);
    void jingleFrame7(SongScene& scene);
    void jingleFrame8(SongScene& scene);
};

} // namespace wt
