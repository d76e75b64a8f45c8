/*
 * Moves a clip's playhead and keeps its placed children in line with the frame. Frames count from
 * 1. Reaching a frame shows it and queues its actions with the stage, which later calls
 * runActions; only "stop" and "goto" are obeyed on the spot, and only when the playhead got there
 * by itself. Streamed sound follows separately, after each step of a playing clip.
 */
#include "platform/display/Timeline.h"

#include "platform/display/Stage.h"
#include "platform/sound/Playback.h"
#include "platform/sound/Sound.h"

#include <utility>

namespace wt {

using Kind = FrameAction::Kind;

void Timeline::begin() {
    placed_.resize(clip_.symbol()->placements.size());
    arriveByItself(1);
}

void Timeline::advance() {
    if (!playing_) return;
    // Clearing the stream before the wrap lets the same sound start again on the next round. With
    // 10 frames, 10 % 10 + 1 gives 1.
    if (frame_ == clip_.symbol()->frames) interruptStream();
    arriveByItself(frame_ % clip_.symbol()->frames + 1);
    keepStreamInStep();
}

void Timeline::arriveByItself(int frame) {
    show(frame);
    // Compares with the frame first reached, not with frame_, which a "goto" changes. The target's
    // own "stop" or "goto" is therefore not obeyed, as jump calls show directly.
    for (const FrameAction& action : clip_.symbol()->actions) {
        if (action.frame != frame) continue;
        if (action.kind == Kind::Stop) jump(frame_, false);
        if (action.kind == Kind::GoTo) jump(action.target, true);
    }
}

void Timeline::jump(int frame, bool play) {
    frame = std::clamp(frame, 1, clip_.symbol()->frames);
    // Playing on from the current frame leaves the stream running, and does not queue the frame's
    // actions again.
    if (frame != frame_ || !play) interruptStream();
    playing_ = play;
    if (frame != frame_) show(frame);
}

void Timeline::show(int frame) {
    frame_ = frame;
    const auto& placements = clip_.symbol()->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (!placements[i].spans(frame)) {
            if (placed_[i]) std::exchange(placed_[i], nullptr)->end();
        } else if (!placed_[i]) {
            place(i);
        } else if (placements[i].keys.size() > 1) {
            placed_[i]->takePose(placements[i].poseAt(frame));
        }
    }
    if (!clip_.symbol()->actions.empty() || arrivals_.contains(frame)) clip_.stage().queueActions(clip_, frame);
}

void Timeline::place(std::size_t placement) {
    const Placement& plan = clip_.symbol()->placements[placement];
    const auto child = placed_[placement] = clip_.stage().makeNode(plan.symbol, plan.name);
    child->visible = !plan.hidden;
    child->passesInput = plan.passesInput;
    child->takePose(plan.poseAt(frame_));

    // Searches from the top for the nearest sibling of a lower placement and inserts just above
    // it, or at 0 if there is none. With siblings of placements 0, 2 and none, placement 1 goes to
    // index 1. Children without a placement are passed over.
    const auto& siblings = clip_.children();
    const auto beneath = std::find_if(siblings.rbegin(), siblings.rend(), [&](const auto& sibling) {
        return sibling->placement && *sibling->placement < placement;
    });
    clip_.adopt(child, int(siblings.rend() - beneath));
    child->placement = placement;
}

void Timeline::end() {
    interruptStream();
    for (const auto& child : std::exchange(placed_, {}))
        if (child) child->end();
    for (auto& [frame, signal] : arrivals_) signal.clear();
}

// An action may end the clip, so alive() is asked again before each one.
void Timeline::runActions(int frame) {
    for (const FrameAction& action : clip_.symbol()->actions)
        if (action.frame == frame && clip_.alive()) run(action);
    if (const auto found = arrivals_.find(frame); found != arrivals_.end()) found->second.emit();
}

void Timeline::run(const FrameAction& action) {
    Stage& stage = clip_.stage();
    if (action.kind == Kind::Raise) stage.raise(action.text);
    if (action.kind == Kind::Sound) clip_.tie(stage.sound().start(action.sound->id, action.sound->mp3, {}));
    if (action.kind == Kind::Play) {
        Clip base = clip_.handle();
        std::string_view path = action.text;
        // Each "../" climbs one parent: "../../door" looks for "door" two levels up.
        for (; path.starts_with("../"); path.remove_prefix(3)) base = base.parent();
        const Clip other = base.child(path);
        action.target > 0 ? other.gotoAndPlay(action.target) : other.play();
    }
}

void Timeline::keepStreamInStep() {
    const FrameAction* due = nullptr;
    // Finds the latest stream action at or before this frame. If it began on frame 5 and the
    // playhead is on 15, the sound starts 10 frames in, which is how it falls back into step after
    // a jump.
    for (const FrameAction& action : clip_.symbol()->actions)
        if (action.kind == Kind::Stream && action.frame <= frame_ && (!due || action.frame > due->frame)) due = &action;
    if (!due || due == streaming_ || !playing_) return;
    stream_.cancel();
    streaming_ = due;
    const PlayOptions options{.from = frameTime * (frame_ - due->frame)};
    stream_ = Job(clip_.stage().sound().start(due->sound->id, due->sound->mp3, options));
}

void Timeline::interruptStream() {
    stream_.cancel();
    streaming_ = nullptr;
}

} // namespace wt
