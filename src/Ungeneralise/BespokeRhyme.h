#pragma once

#include "Ungeneralise/SceneRunner.h"
#include "player/SongPlayer.h"
#include "player/TapSoundClass.h"

namespace wt {

/// A rhyme of the catalogue whose scenes are hand-made. Its sounds outlast a scene, but not the song.
class BespokeRhyme : public SongPlayer {
public:
    explicit BespokeRhyme(Scope& scope)
        : SongPlayer(scope), tapSound(scope), runner_(scope, [this] { return _lyricsClass.lyrics_pos(); }) {}

    bool loadRhyme(const Clip& root) final {
        const SceneRunner::Run scenes = run();
        if (!runner_.rehearse(root, scenes)) return false;
        runner_.play(root, scenes);
        return true;
    }

    TapSoundClass tapSound;

protected:
    virtual SceneRunner::Run run() = 0;

    ScenePlan plan(int rootFrame, std::string_view clip, std::function<void(SongScene&, TapSoundClass&)> setUp) {
        return {rootFrame, clip, [this, setUp = std::move(setUp)](SongScene& scene) { setUp(scene, tapSound); }};
    }

private:
    SceneRunner runner_;
};

} // namespace wt
