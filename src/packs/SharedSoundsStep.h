#pragma once

#include "kit/Navigation.h"
#include "kit/SceneMachine.h"
#include "packs/ProbeChain.h"
#include "packs/ProgressBox.h"

namespace wt {

/// Completes the pack `downFileName`: fetches the shared sounds that its art needs and storage lacks, writes its
/// marker, and hands over to the screen that asked for it, which has stayed up meanwhile.
class SharedSoundsStep {
public:
    SharedSoundsStep(Scope& parent, Navigation& nav, SceneMachine& scenes, const Addresses& addresses);

    /// The entry script of `neededCSDown`.
    void run();
    /// Abandons a step that is running: no marker and no hand-over.
    void cancel();

    // The endings that are neither a scene nor "contentDownloadedGeneralized".
    Signal<> activityReady;
    Signal<> activityOffline;
    Signal<> phonicsPackReady;

private:
    std::optional<std::vector<std::string>> listArt() const;
    std::vector<std::string> missingSounds() const;
    void fetch(std::size_t index);
    void goOffline();
    void dipatchingToRespectiveFrame();
    void end();

    Scope scope_;
    Scope sound_{scope_}; ///< the probe and the transfer of one sound
    Navigation& nav_;
    SceneMachine& scenes_;
    const Addresses& addresses_;
    ProbeChain probe_;

    bool running_ = false;
    File folder_;
    std::vector<std::string> artNames_;
    std::vector<std::string> queue_; ///< "Sfx/Pop"
    std::optional<ProgressBox> box_;
};

} // namespace wt
