#pragma once

#include "platform/core/Task.h"

#include <map>

namespace wt {

class Node;
struct FrameAction;

/// A clip's playhead, and the children that its frames place.
class Timeline {
public:
    explicit Timeline(Node& clip) : clip_(clip) {}

    int frame() const { return frame_; }
    bool playing() const { return playing_; }

    /// Shows frame 1 of a new clip.
    void begin();
    void advance();
    /// For code, which has the last word: the frame's own "stop" and "goto" are not obeyed.
    void jump(int frame, bool play);
    void end();

    /// What happens on a frame besides steering the playhead. The stage calls it once the tree is whole again.
    void runActions(int frame);
    Signal<>& arrivalSignal(int frame) { return arrivals_[frame]; }

    /// Starts a sound that runs in step with the frames, if one should be running and has not been started.
    void keepStreamInStep();
    void interruptStream();

private:
    void arriveByItself(int frame);
    void show(int frame);
    void place(std::size_t placement);
    void run(const FrameAction& action);

    Node& clip_;
    int frame_ = 0;
    bool playing_ = true;
    std::vector<std::shared_ptr<Node>> placed_; ///< by placement; null outside its span
    std::map<int, Signal<>> arrivals_;
    const FrameAction* streaming_ = nullptr;
    Job stream_;
};

} // namespace wt
