// A closed path is traced in one stroke, over every checkpoint and back to where the finger came down.

#include "activities/rules/Conventions.h"
#include "activities/rules/GestureRules.h"
#include "kit/DotStroke.h"
#include "kit/SoloSound.h"

namespace wt {
namespace {

constexpr double traceWidth = 15;
constexpr Color traceColor = 0x00FF00;

// A press on "path" opens a stroke, whose move and release handlers live in the scope stroke_.
// Clearing that scope ends the stroke, either through wipe, which allows another try, or through
// closeLoop, which does not.
class Tracing {
public:
    Tracing(NewActivity& activity, std::vector<Clip> checkpoints)
        : activity_(activity), checkpoints_(std::move(checkpoints)) {
        real_.setAlpha(0);
        real_.hide();
        // wipe also hides the start point, so it must run before the start point is shown.
        wipe();
        startPoint_.show();
        // onMove judges the stroke by the clip under the finger, and "outline" is not among the
        // names it accepts, so the outline has to let input through.
        area_.child("outline").setPassesInput(true);
        press_ = activity.scope().onPress(area_.child("path"), [this](const PointerEvent& event) { onDown(event); });
    }

private:
    void onDown(const PointerEvent& event) {
        activity_.hideHint();
        wipe();
        last_ = area_.fromStage(event.at);
        // The start point moves to wherever the finger came down, so the loop can begin anywhere
        // on the path.
        startPoint_.moveTo(last_);
        showMarkers(true);
        // Listening on the stage keeps the moves coming after the finger has left the path, which
        // is how onMove notices it.
        stroke_.onMove(stroke_.stage(), [this](const PointerEvent& move) { onMove(move); });
        stroke_.onRelease(stroke_.stage(), [this](const PointerEvent& release) {
            traceSound_.stop();
            closesLoop(release) ? closeLoop() : wipe();
        });
    }

    void onMove(const PointerEvent& event) {
        const std::string name = event.target.name();
        const bool checkpoint = contains(name, "_chk");
        if (name != "path" && name != "startPoint" && !checkpoint) return wipe();
        traceSound_.play();
        if (checkpoint) {
            // A hidden checkpoint is out of the way for the rest of the stroke, so each one adds
            // to count_ once.
            event.target.hide();
            ++count_;
        }
        const Point at = area_.fromStage(event.at);
        // std::exchange hands over the old point while storing the new one, so each segment begins
        // where the previous one ended.
        trace_.drawLine(std::exchange(last_, at), at, traceWidth, traceColor);
        if (closesLoop(event)) closeLoop();
    }

    bool closesLoop(const PointerEvent& event) const {
        // The finger starts out on the start point, so the count is what keeps the loop from
        // closing at once. With 6 checkpoints, touching it after 5 does nothing.
        return event.target == startPoint_ && count_ >= activity_.number();
    }

    void showMarkers(bool shown) const {
        for (const Clip& checkpoint : checkpoints_) checkpoint.setVisible(shown);
        startPoint_.setVisible(shown);
    }

    void wipe() {
        stroke_.clear();
        trace_.clearDrawing();
        count_ = 0;
        showMarkers(false);
    }

    void closeLoop() {
        stroke_.clear();
        // Without the press no new stroke can begin, and so none can wipe the finished line during
        // the second before onGameOver.
        press_.cancel();
        activity_.perform(End::HideButtons);
        activity_.scope().after(1000ms, [this] { onGameOver(); });
    }

    void onGameOver() {
        activity_.play(activity_.finalSound);
        wipe();
        for (const char* name : {"path", "outline"}) area_.child(name).hide();
        fadeInPicture(activity_.scope(), real_, [this] {
            activity_.runEnding({{1500ms, End::EndSound}, {3500ms, End::StopAllSound}, {3500ms, End::Finish}});
        });
    }

    NewActivity& activity_;
    // The initialisers build on one another: startPoint_, real_ and trace_ all need area_, so the
    // order of declaration matters.
    Scope stroke_{activity_.scope()};
    const Clip area_ = activity_.mainAct, startPoint_ = area_.child("startPoint"), real_ = area_.child("real"),
               trace_ = addLineLayer(activity_.scope(), area_);
    std::vector<Clip> checkpoints_;
    SoloSound traceSound_{activity_.scope(), activity_.rightSound};
    Job press_;
    Point last_;
    int count_ = 0;
};

} // namespace

Rule TraceTheLine_Act(NewActivity& activity) {
    const auto checkpoints = needNumbered(activity.mainAct, "_chk", activity.number());
    if (!checkpoints || !activity.mainAct.needAll({"path", "startPoint", "outline", "real"})) return nullptr;
    return std::make_shared<Tracing>(activity, *checkpoints);
}

} // namespace wt
