#pragma once

#include "Ungeneralise/Clip_Tap.h"
#include "Ungeneralise/Deeds.h"
#include "Ungeneralise/SceneLayout.h"

namespace wt {

class TapSoundClass;

/// The lyric tick, in half seconds; nothing until the vocal plays.
using SongClock = std::function<std::optional<int>()>;

/// One visit of a hand-made scene. Its set-up hands it tables, and on every frame these act in the order in which they
/// were given, row by row. Names are looked up when a table is given. All of it ends with the scene's scope.
class SongScene {
public:
    static constexpr int lastFrame = -1;

    struct Tap {
        ClipNames clips;
        Deeds deeds;
    };
    /// Acts on every frame of its tick, and never if that tick is not read. Its deeds name their clips.
    struct Cue {
        int tick;
        Deeds deeds;
    };
    /// Acts for each of the clips that stands on that frame. A frame beyond the clip's end leaves the scene
    /// incomplete.
    struct Rule {
        ClipNames clips;
        int frame;
        Deeds deeds;
    };
    /// In the parent's units a frame, shown or hidden.
    struct Mover {
        ClipNames clips;
        Point step;
        double shrink = 0;       ///< off both width and height, down to nothing
        bool onlyAtRest = false; ///< only while on frame 1, so that it waits while a tap plays it
    };

    SongScene(Scope& scope, const Clip& clip, SongClock clock);

    Scope& scope() const { return scope_; }
    const Clip& clip() const { return clip_; }
    std::optional<int> tick() const { return clock_(); }
    /// One that the art lacks is logged, and leaves the scene incomplete.
    Clip figure(std::string_view name);
    std::vector<Clip> figures(ClipNames names);
    bool complete() const { return complete_; }

    // At once.

    void layOut(const SceneLayout& layout) const { layout.apply(scope_, clip_); }
    /// The first up to 3:2, the second on wider screens.
    void layOut(const SceneLayout& narrow, const SceneLayout& wide) const;
    void prepare(const Deeds& deeds) { bind(deeds, clip_)(); }

    // Between frames.

    void taps(const std::vector<Tap>& rows, Pointer type = Pointer::Tap);
    void setArmed(const Clip& clip, bool armed);
    /// Steps the clip back a frame a frame until it stands on `to`, and then does `arrived`. Asked again while it goes
    /// back, it changes nothing.
    void playBackwards(const Clip& clip, int to, Action arrived);

    // On every frame.

    /// Once a scene: the clips that rest on frame 1, and play through for each tap.
    void tapToReplay(ClipNames names);
    void cues(const std::vector<Cue>& rows);
    void rules(const std::vector<Rule>& rows);
    /// The clips stand on frame 1, and go back there once they have played through. What plays them is the caller's.
    void restOnFirstFrame(ClipNames names);
    void movers(const std::vector<Mover>& rows);
    void multiplyStep(const Clip& mover, double x, double y);
    /// Plays the "PS_" label of the frame that each of these stands on.
    void labelSounds(ClipNames names, TapSoundClass& tapSound);
    /// For what no table says. Only during the set-up.
    void eachFrame(Action step) { steps_.push_back(std::move(step)); }

private:
    Action bind(const Deeds& deeds, const Clip& subject);

    Scope& scope_;
    Clip clip_;
    SongClock clock_;
    bool complete_;
    Clip_Tap clipTap_{scope_};
    std::vector<Action> steps_;
    std::vector<Clip> disarmed_;
    std::vector<std::pair<Clip, Point>> moverSteps_;
};

} // namespace wt
