#pragma once

#include "Ungeneralise/SongScene.h"
#include "platform/Slot.h"

namespace wt {

/// A scene of a song whose art has one on each frame of its root.
struct ScenePlan {
    int rootFrame;
    std::string_view clip;
    std::function<void(SongScene&)> setUp;
};

/// Shows one scene at a time. Showing the next ends all that the one before has started.
class SceneRunner {
public:
    struct Turn {
        int tick; ///< at which the scene comes up; that of the first turn is not looked at
        ScenePlan scene;
    };
    using Run = std::vector<Turn>;

    SceneRunner(Scope& parent, SongClock clock) : clock_(std::move(clock)), scene_(parent) {}

    /// Sets every scene up and leaves it again, to learn before the song begins whether the art has all their clips.
    bool rehearse(const Clip& root, const Run& run);
    /// Shows the first scene. Each of the others comes on the first frame at or past its tick, at most one a frame,
    /// after the last step of the scene before. The last one stays, whatever the tick does.
    void play(const Clip& root, Run run);

    /// For a song with a timetable of its own.
    SongScene& show(const Clip& root, const ScenePlan& plan);
    void leave() { scene_.close(); }

private:
    void enter(const Clip& root, std::size_t turn);

    SongClock clock_;
    Run run_;
    Slot<SongScene> scene_;
};

} // namespace wt
