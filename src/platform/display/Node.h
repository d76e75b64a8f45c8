#pragma once

#include "platform/art/Symbol.h"
#include "platform/core/Task.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Timeline.h"

#include <map>

namespace wt {

class Stage;
class TextBlock;

/// A display object. It is a task: the scope or the timeline that made it ends it. Screens see it only as a `Clip`.
class Node final : public Task, public std::enable_shared_from_this<Node> {
public:
    /// `Stage::instantiate` makes nodes.
    Node(Stage& stage, SymbolRef symbol, std::string name);
    ~Node() override;

    bool alive() const { return live(); }
    Clip handle() const { return Clip(std::const_pointer_cast<Node>(shared_from_this())); }
    Stage& stage() const { return stage_; }
    const SymbolRef& symbol() const { return symbol_; }
    Symbol::Kind symbolKind() const { return symbol_->kind; }
    Timeline& timeline() { return timeline_; }
    TextBlock* textBlock() const { return text_.get(); }

    std::string name;
    bool visible = true;
    bool ownInput = true;
    bool childrenInput = true;
    bool passesInput = false;

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    Node* find(std::string_view path) const;
    bool contains(const Node* other) const;
    int index() const;
    void adopt(std::shared_ptr<Node> child, int index);
    void detach();
    /// Which of its parent's placements orders it; nothing once code has chosen its depth.
    std::optional<std::size_t> placement;

    const Pose& pose() const { return pose_; }
    const ColorTransform& color() const { return color_; }
    /// For code. What it sets, the timeline leaves alone from then on.
    void setProperty(double Pose::*property, double value);
    void setColor(const ColorTransform& color);
    /// For the timeline.
    void takePose(const Pose& pose);

    const std::optional<Rect>& view() const { return view_; }
    void setView(const std::optional<Rect>& view);
    const Node* mask() const { return mask_ && mask_->alive() ? mask_.get() : nullptr; }
    bool isMask() const { return maskUsers_ > 0; }
    void setMask(std::shared_ptr<Node> mask);

    /// A shape's picture, a text's glyphs, or what code has drawn into a clip.
    const DrawingRef& drawing() const { return drawing_; }
    void setDrawing(DrawingRef drawing);
    void draw(Mark mark);

    /// From its own units, the offset of its view included.
    const Matrix& toParent() const { return toParent_; }
    Matrix toStage() const { return parent_ ? parent_->toStage() * toParent_ : toParent_; }
    const std::optional<Rect>& ownBounds() const;

    Signal<const PointerEvent&>& pointerSignal(Pointer type) { return pointerSignals_[type]; }
    void dispatch(const PointerEvent& event);
    /// The task ends when this object does.
    void tie(const std::shared_ptr<Task>& task);

    /// The compositor's note of how it was last scaled and turned on the screen, and since which tick.
    struct Steadiness {
        Matrix linear;
        long since = 0;
    };
    mutable std::optional<Steadiness> steadiness;

private:
    void onEnd() override;
    void updateMatrix();
    void invalidateBounds();

    Stage& stage_;
    SymbolRef symbol_;
    Timeline timeline_{*this};
    std::unique_ptr<TextBlock> text_;
    DrawingRef drawing_;

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;

    Pose pose_;
    ColorTransform color_;
    unsigned setByCode_ = 0; ///< a bit for each property
    Matrix toParent_;
    std::optional<Rect> view_;
    std::shared_ptr<Node> mask_;
    int maskUsers_ = 0;

    mutable std::optional<Rect> bounds_;
    mutable bool boundsKnown_ = false;

    std::map<Pointer, Signal<const PointerEvent&>> pointerSignals_;
    std::vector<Job> tied_;
};

} // namespace wt
