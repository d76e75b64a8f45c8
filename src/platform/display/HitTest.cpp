/*
 * Finds what lies under a point of the stage by walking the display tree. On the way down the
 * point is carried into each node's own units, where bounds are tried before outlines and
 * children, while the stage point goes along unchanged for the masks. One walk asks only whether
 * visible outlines are there; the other goes topmost first and applies the input switches to
 * choose a target.
 */
#include "platform/display/HitTest.h"

#include "platform/display/Node.h"
#include "platform/display/TextBlock.h"
#include "platform/render/Painter.h"

#include <ranges>

namespace wt {
namespace {

bool shown(const Node& node) { return node.visible && !node.isMask(); }

/// The point in the node's own units, unless it is plainly outside.
std::optional<Point> enter(const Node& node, const Matrix& toOuter, Point outer) {
    // Bounds take in the children, so a miss here rules out the whole subtree. A node scaled to
    // zero has no inverse and cannot be hit.
    if (!node.ownBounds() || !toOuter.invertible()) return std::nullopt;
    const Point own = toOuter.inverse().apply(outer);
    return node.ownBounds()->contains(own) ? std::optional(own) : std::nullopt;
}

bool drawingHit(const Node& node, Point own) {
    // Text is hit anywhere in its box, which the caller has already tested through `enter`.
    return node.textBlock() || (node.drawing() && drawingCovers(*node.drawing(), own));
}

bool maskCovers(const Node& mask, const Matrix& toOuter, Point outer) {
    const auto own = enter(mask, toOuter, outer);
    return own && (drawingHit(mask, *own) || std::ranges::any_of(mask.children(), [&](const auto& child) {
                       return child->visible && maskCovers(*child, child->toParent(), *own);
                   }));
}

bool maskedOut(const Node& node, Point onStage) {
    // A mask may hang elsewhere in the tree, so it is tested from the stage and not in the node's
    // units.
    return node.mask() && !maskCovers(*node.mask(), node.mask()->toStage(), onStage);
}

bool covers(const Node& node, const Matrix& toOuter, Point outer, Point onStage) {
    const auto own = enter(node, toOuter, outer);
    if (!own || maskedOut(node, onStage)) return false;
    return drawingHit(node, *own) || std::ranges::any_of(node.children(), [&](const auto& child) {
               return shown(*child) && covers(*child, child->toParent(), *own, onStage);
           });
}

/// Something was hit; `target` is null while no clip has taken the hit.
struct Hit {
    Node* target = nullptr;
};

std::optional<Hit> hit(Node& node, Point inParent, Point onStage) {
    if (!shown(node) || node.passesInput) return std::nullopt;
    const auto own = enter(node, node.toParent(), inParent);
    if (!own || maskedOut(node, onStage)) return std::nullopt;

    const bool isTarget = node.symbolKind() == Symbol::Kind::Clip || (node.textBlock() && node.textBlock()->isInput());
    const Hit onItself{isTarget && node.ownInput ? &node : nullptr};
    bool passedOn = false;
    for (const auto& child : node.children() | std::views::reverse) {
        const auto found = hit(*child, *own, onStage);
        if (!found) continue;
        // With its own input off too, this is a hit without a target.
        if (!node.childrenInput) return onItself;
        if (found->target) return found;
        // A shape is this clip's own drawing and blocks what is beneath; a clip with its input off does not.
        if (child->symbolKind() != Symbol::Kind::Clip && child->ownInput && onItself.target) return onItself;
        // No target as yet, so lower siblings are still asked.
        passedOn = true;
    }
    return passedOn || drawingHit(node, *own) ? std::optional(onItself) : std::nullopt;
}

} // namespace

bool outlineCovers(const Node& node, Point onStage) { return covers(node, node.toStage(), onStage, onStage); }

Node& pointerTarget(Node& stage, Point onStage) {
    const auto found = hit(stage, onStage, onStage);
    return found && found->target ? *found->target : stage;
}

} // namespace wt
