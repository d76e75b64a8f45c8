/*
 * Keeps the display tree and the pose, colour, drawing, mask and view of its nodes. A parent owns
 * its children through shared pointers, and a child points back with a plain one that must be
 * cleared when they part. Values set by code, tracked by one bit each, take precedence over those
 * the timeline brings later. Bounds are cached in a node's own units; a change clears the cache up
 * to the root, and the next reader computes them anew.
 */
#include "platform/display/Node.h"

#include "platform/display/Stage.h"
#include "platform/display/TextBlock.h"

#include <utility>

namespace wt {
namespace {

constexpr std::array properties = {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha};
// The bit after the last property: with six of them, bit 6.
constexpr unsigned colorBit = 1U << properties.size();

} // namespace

Node::Node(Stage& stage, SymbolRef symbol, std::string instanceName)
    : name(std::move(instanceName)), stage_(stage), symbol_(std::move(symbol)), drawing_(symbol_->drawing) {
    ++stage_.objectCount_;
    if (symbolKind() == Symbol::Kind::Text) text_ = std::make_unique<TextBlock>(*this, symbol_->style, symbol_->text);
}

Node::~Node() = default;

void Node::onEnd() {
    // The parent may hold the last other reference, which `detach` drops; this one keeps the node
    // alive to the end of the method.
    const auto self = shared_from_this();
    --stage_.objectCount_;
    detach();
    setMask(nullptr);
    // Children that code added belong to whoever made them, and live on.
    for (const auto& child : std::exchange(children_, {})) child->parent_ = nullptr;
    timeline_.end();
    for (auto& [type, signal] : pointerSignals_) signal.clear();
    for (const Job& job : std::exchange(tied_, {})) job.cancel();
    drawing_.reset();
}

Node* Node::find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children_)
        if (child->name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->find(path.substr(slash + 1));
    return nullptr;
}

bool Node::contains(const Node* other) const {
    while (other && other != this) other = other->parent_;
    return other == this;
}

int Node::index() const {
    if (!parent_) return -1;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::shared_ptr<Node>::get) - siblings.begin());
}

void Node::adopt(std::shared_ptr<Node> child, int index) {
    // Detached first, so `index` counts the siblings without the child: A moved to 2 in A, B, C
    // gives B, C, A.
    child->detach();
    child->parent_ = this;
    children_.insert(children_.begin() + std::clamp(index, 0, int(children_.size())), std::move(child));
    invalidateBounds();
}

void Node::detach() {
    placement.reset();
    if (!parent_) return;
    // `index` reads `parent_`, so the place is found before that is cleared. The erase comes last,
    // as it may destroy this node.
    const auto position = parent_->children_.begin() + index();
    Node* parent = std::exchange(parent_, nullptr);
    parent->invalidateBounds();
    parent->children_.erase(position);
}

void Node::setProperty(double Pose::*property, double value) {
    setByCode_ |= 1U << (std::ranges::find(properties, property) - properties.begin());
    pose_.*property = value;
    updateMatrix();
}

void Node::setColor(const ColorTransform& color) {
    setByCode_ |= colorBit;
    color_ = color;
}

// Takes what the timeline wants, save what code has set: once code has set x, a new pose still
// moves y but not x.
void Node::takePose(const Pose& pose) {
    if (pose == pose_) return;
    for (std::size_t i = 0; i < properties.size(); ++i)
        if (!(setByCode_ & 1U << i)) pose_.*properties[i] = pose.*properties[i];
    pose_.tint = pose.tint;
    if (!(setByCode_ & colorBit)) color_ = ColorTransform::tint(pose.tint, pose.tint.alpha);
    updateMatrix();
}

void Node::setView(const std::optional<Rect>& view) {
    view_ = view;
    invalidateBounds();
    updateMatrix();
}

void Node::setMask(std::shared_ptr<Node> mask) {
    // One mask can serve several nodes, so its users are counted.
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskUsers_;
}

void Node::setDrawing(DrawingRef drawing) {
    drawing_ = std::move(drawing);
    invalidateBounds();
}

void Node::draw(Mark mark) {
    // The drawing may be shared with the symbol, so the mark is added to a copy.
    auto drawing = drawing_ ? std::make_shared<Drawing>(*drawing_) : std::make_shared<Drawing>();
    drawing->add(std::move(mark));
    setDrawing(std::move(drawing));
}

void Node::updateMatrix() {
    toParent_ = Matrix::placing({pose_.x, pose_.y}, pose_.scaleX, pose_.scaleY, pose_.rotation);
    // A view at (30, 10) shifts its own (30, 10) to the origin, before scale and rotation apply.
    if (view_) toParent_ = toParent_ * Matrix::translation(view_->topLeft() * -1);
    // A node's own bounds do not depend on its pose; only the parent's do.
    if (parent_) parent_->invalidateBounds();
}

void Node::invalidateBounds() {
    for (Node* node = this; node; node = node->parent_) node->boundsKnown_ = false;
}

const std::optional<Rect>& Node::ownBounds() const {
    if (std::exchange(boundsKnown_, true)) return bounds_;
    // A view stands for all the contents, however far they reach.
    if (view_) return bounds_ = view_;
    if (text_) return bounds_ = text_->box();
    bounds_ = drawing_ ? drawing_->bounds() : std::nullopt;
    for (const auto& child : children_) {
        if (!child->ownBounds()) continue;
        const Rect box = child->toParent_.apply(*child->ownBounds());
        bounds_ = bounds_ ? bounds_->united(box) : box;
    }
    return bounds_;
}

void Node::dispatch(const PointerEvent& event) {
    if (const auto found = pointerSignals_.find(event.type); found != pointerSignals_.end()) found->second.emit(event);
}

void Node::tie(const std::shared_ptr<Task>& task) {
    // Drops jobs that test false, so that the list does not grow with each tie.
    std::erase_if(tied_, [](const Job& job) { return !job; });
    tied_.emplace_back(task);
}

} // namespace wt
