#pragma once

#include "player/TapSoundClass.h"

namespace wt {

/// The tap engine. It answers taps on the tagged clips of one scene, and once a frame runs the rules that rest them,
/// hand an animation from one to another and start their sounds. docs/art-tags.md lists the tags and labels.
class TAPDocClass {
public:
    /// Switches the app to touch-point input, for good.
    explicit TAPDocClass(Scope& parent);

    // Sorting a scene: `setAll`, then its clips, then `divideAllClips`.

    void setAll();
    void innerClipSet(const Clip& group);
    void tapClipSet(const Clip& clip) { enlist(tapClips_, clip); }
    void syncClipSet(const Clip& clip) { enlist(syncClips_, clip); }
    void onlySoundClipSet(const Clip& clip) { enlist(onlySoundClips_, clip); }
    static void loopClipSet(const Clip& clip);
    void divideAllClips();

    /// Once a frame.
    void manageAndStop();
    /// Ends the left/right watch and silences the tap sounds.
    void removeTAPStuff();

private:
    Scope scope_;

public:
    TapSoundClass tapSound{scope_};
    std::string mctap; ///< the name of the clip tapped last

private:
    /// A `_SYNC_D` clip that waits for its pose child to show the side that was tapped.
    struct SideWatch {
        Clip clip, pose;
        std::string side;
        bool running = false;
    };

    static void enlist(std::vector<Clip>& list, const Clip& clip);
    void onTapClip(const PointerEvent& tap);
    void onSyncClip(const PointerEvent& tap);
    void onOnlySoundClip(const PointerEvent& tap);

    void move(const Clip& clip) const;
    void passTapClip(const Clip& clip);
    void passSyncClip(const Clip& clip);
    void watchSide();
    void playOwnLabel(const Clip& clip);
    void trigger(const std::string& name);
    void pause(const Clip& inner);

    std::vector<Clip> innerClips_, tapClips_, syncClips_, onlySoundClips_;
    std::set<std::string> flags_; ///< names of tap clips in a tap run, and of inner clips paused by a child
    SideWatch watch_;
};

} // namespace wt
