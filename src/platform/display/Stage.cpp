/*
 * Builds the display tree and drives its timelines. Entering a frame only queues that frame's
 * actions; instantiate, jump and advanceTimelines change the tree first and then drain the queue,
 * so actions don't run while children are half placed. makeNode leaves the queue alone, and what
 * it queues waits for the next drain or joins the one under way.
 */
#include "platform/display/Stage.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace wt {
namespace {

// Art whose frames send each other round in circles is cut short here.
constexpr int mostActionsInARow = 10'000;

} // namespace

// Members are initialised in the order the class declares them. makeNode already uses emptyClip_,
// animated_ and unnamedCount_, so these must stay declared before root_ and baseLayer_.
Stage::Stage(PixelSize size, std::string fontFolder, Sound& sound, Log& log)
    : size_(size), fonts_(std::move(fontFolder)), sound_(sound), log_(log), root_(makeNode(emptyClip_, "stage")),
      baseLayer_(makeNode(emptyClip_, "base")) {
    root_->adopt(baseLayer_, 0);
}

Stage::~Stage() {
    baseLayer_->end();
    root_->end();
}

std::shared_ptr<Node> Stage::makeNode(const SymbolRef& symbol, const std::string& name) {
    auto node = std::make_shared<Node>(*this, symbol, name.empty() ? fmt::format("instance{}", ++unnamedCount_) : name);
    if (symbol->frames > 1) animated_.push_back(node);
    node->timeline().begin();
    return node;
}

std::shared_ptr<Node> Stage::instantiate(const SymbolRef& symbol) {
    auto node = makeNode(symbol, {});
    runQueuedActions();
    return node;
}

void Stage::jump(std::shared_ptr<Node> clip, int frame, bool play) {
    clip->timeline().jump(frame, play);
    runQueuedActions();
}

// One clip's step can end another that is still to come in the list, hence the second check of
// alive() inside the loop.
void Stage::advanceTimelines() {
    std::erase_if(animated_, [](const auto& clip) { return !clip->alive(); });
    // Clips that this tick brings in are appended, and stay on their frame 1.
    for (std::size_t i = 0, count = animated_.size(); i < count; ++i)
        if (Node* clip = animated_[i].get(); clip->alive()) clip->timeline().advance();
    runQueuedActions();
}

void Stage::interruptStreams() {
    for (const auto& clip : animated_) clip->timeline().interruptStream();
}

void Stage::queueActions(Node& clip, int frame) { queuedActions_.emplace_back(clip.shared_from_this(), frame); }

// An action that calls instantiate or jump comes back here and returns at once; the outer loop
// then runs what it queued, after the entries already waiting.
void Stage::runQueuedActions() {
    if (std::exchange(runningActions_, true)) return;
    for (int count = 0; !queuedActions_.empty() && count < mostActionsInARow; ++count) {
        const auto [clip, frame] = std::move(queuedActions_.front());
        queuedActions_.pop_front();
        if (clip->alive()) clip->timeline().runActions(frame);
    }
    if (!queuedActions_.empty()) log_.line("timeline actions ran in circles and were dropped");
    queuedActions_.clear();
    runningActions_ = false;
}

void Stage::raise(const std::string& event) {
    const std::string name = event; // a listener may unload the art that the name came from
    anyEvent.emit(name);
    if (const auto found = events_.find(name); found != events_.end()) found->second.emit();
}

} // namespace wt
