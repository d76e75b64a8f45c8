#pragma once

#include "platform/display/Fonts.h"
#include "platform/display/Node.h"

#include <deque>

namespace wt {

class Log;
class Sound;

/// The display tree, the timelines that run in it and off it, and the bus of named events.
class Stage {
public:
    Stage(PixelSize size, std::string fontFolder, Sound& sound, Log& log);
    ~Stage();

    PixelSize size() const { return size_; }
    Clip root() const { return Clip(root_); }
    /// The main controller's own layer, beneath the stage's other children.
    Clip baseLayer() const { return Clip(baseLayer_); }
    int objectCount() const { return objectCount_; }

    /// A new object on its frame 1. The caller ends it.
    std::shared_ptr<Node> instantiate(const SymbolRef& symbol);
    const SymbolRef& emptyClip() const { return emptyClip_; }
    void jump(std::shared_ptr<Node> clip, int frame, bool play);

    void advanceTimelines();
    void interruptStreams();

    void raise(const std::string& event);
    Signal<>& eventSignal(const std::string& event) { return events_[event]; }
    Signal<const std::string&> anyEvent;

    // For nodes and timelines.
    std::shared_ptr<Node> makeNode(const SymbolRef& symbol, const std::string& name);
    void queueActions(Node& clip, int frame);
    Fonts& fonts() { return fonts_; }
    Sound& sound() { return sound_; }
    Log& log() { return log_; }

private:
    friend class Node;
    void runQueuedActions();

    PixelSize size_;
    Fonts fonts_;
    Sound& sound_;
    Log& log_;
    int objectCount_ = 0;
    long unnamedCount_ = 0;
    std::vector<std::shared_ptr<Node>> animated_;
    std::deque<std::pair<std::shared_ptr<Node>, int>> queuedActions_;
    bool runningActions_ = false;
    std::map<std::string, Signal<>> events_;
    SymbolRef emptyClip_ = std::make_shared<Symbol>();
    std::shared_ptr<Node> root_;
    std::shared_ptr<Node> baseLayer_;
};

} // namespace wt
