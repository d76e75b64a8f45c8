/*
 * Turns the display tree into a flat list of drawings, and compares two such lists to find what
 * must be redrawn. visit() goes down the tree with a Context, copied for each node, so that what
 * one node narrows does not affect its siblings. Each item ends up with a signature over its whole
 * look, and damage() compares nothing else. Steadiness is kept on the nodes from one call to the
 * next, so ticks must not run backwards.
 */
#include "platform/render/DrawList.h"

#include "platform/display/Node.h"
#include "platform/render/Hash.h"

#include <unordered_map>

namespace wt {
namespace {

// Longer than the pause at the turning point of a sway.
constexpr long ticksUntilSteady = 6;

/// What a node hands down to its children.
struct Context {
    Matrix matrix;
    ColorTransform color;
    double alpha = 1;
    // Only ever narrowed on the way down.
    PixelRect window;
    std::shared_ptr<const MaskShape> mask;
};

// The signature is made of drawing addresses and matrices, so a mask that is rebuilt unchanged for
// the next list gets the same one again.
void collectMask(const Node& node, const Matrix& matrix, MaskShape& shape) {
    if (node.drawing() && node.drawing()->bounds()) {
        shape.parts.emplace_back(node.drawing(), matrix);
        shape.signature = hashOf(shape.signature, node.drawing().get(), matrix);
    }
    for (const auto& child : node.children())
        if (child->visible) collectMask(*child, matrix * child->toParent(), shape);
}

// A mask that is one upright rectangle just narrows the window, which costs nothing when drawing.
// Any other becomes a MaskShape linked to the outer one, and the window merely bounds it, hence
// the rounding outwards.
void applyMask(const Node& mask, Context& context) {
    // Starting from the outer signature lets a change in an ancestor's mask show in the items
    // below.
    MaskShape shape{.outer = context.mask, .signature = context.mask ? context.mask->signature : 0};
    collectMask(mask, mask.toStage(), shape);
    const bool plain =
        shape.parts.size() == 1 && shape.parts[0].first->isUprightRectangle() && shape.parts[0].second.upright();
    const Rect box = plain ? shape.parts[0].second.apply(*shape.parts[0].first->bounds()) : mask.handle().stageBounds();
    context.window = context.window.intersected(plain ? PixelRect::nearest(box) : PixelRect::enclosing(box));
    if (!plain) context.mask = std::make_shared<MaskShape>(std::move(shape));
}

// Remembers on the node when the linear part last changed; movement alone does not count. After a
// change at tick 100 the node is unsteady up to 105 and steady from 106.
bool isSteady(const Node& node, const Matrix& matrix, long tick) {
    // What is seen for the first time counts as steady: most things never change.
    if (!node.steadiness) node.steadiness = {matrix.linear(), tick - ticksUntilSteady};
    if (node.steadiness->linear != matrix.linear()) node.steadiness = {matrix.linear(), tick};
    return tick - node.steadiness->since >= ticksUntilSteady;
}

void addItem(const Node& node, const Context& context, long tick, DrawList& list) {
    DrawItem item{node.drawing(), context.matrix, context.color, std::min(context.alpha, 1.0)};
    item.mask = context.mask;
    item.steady = isSteady(node, item.matrix, tick);
    if (item.steady) {
        // Steady items are drawn from bitmaps moved by whole pixels. Rounding before the box and
        // signature are made means that a move from 10.2 to 10.4 damages nothing.
        item.matrix.tx = std::round(item.matrix.tx);
        item.matrix.ty = std::round(item.matrix.ty);
    }
    item.box = PixelRect::enclosing(item.matrix.apply(*item.drawing->bounds()).grown(1)).intersected(context.window);
    if (item.box.empty()) return;
    item.signature = hashOf(item.drawing.get(), item.matrix, item.color, item.alpha, item.box, item.steady,
                            item.mask ? item.mask->signature : 0);
    list.push_back(std::move(item));
}

void visit(const Node& node, const Context& outer, long tick, DrawList& list) {
    // Leaves out the whole subtree. A mask is not drawn itself, but acts through applyMask on the
    // node that refers to it.
    if (!node.visible || node.isMask() || node.pose().alpha <= 0 || !node.ownBounds()) return;
    Context context{outer.matrix * node.toParent(), outer.color * node.color(), outer.alpha * node.pose().alpha,
                    outer.window, outer.mask};
    const Rect box = context.matrix.apply(*node.ownBounds());
    // Glyphs may reach a little out of a text's box.
    if (!context.matrix.invertible() || !box.grown(box.height / 4).overlaps(context.window.toRect())) return;
    if (node.view()) context.window = context.window.intersected(PixelRect::nearest(box));
    if (node.mask()) applyMask(*node.mask(), context);
    if (context.window.empty()) return;

    // Before the children, which therefore lie on top.
    if (node.drawing() && node.drawing()->bounds()) addItem(node, context, tick, list);
    for (const auto& child : node.children()) visit(*child, context, tick, list);
}

void addDisjoint(std::vector<PixelRect>& rects, PixelRect rect) {
    for (std::size_t i = 0; i < rects.size();) {
        if (rects[i].intersected(rect).empty()) {
            ++i;
            continue;
        }
        rect = rect.united(rects[i]);
        rects.erase(rects.begin() + long(i));
        // The grown rectangle may now reach one that was already passed. With x 0-10, y 0-10 and x
        // 5-30, y 20-30 in the list, adding x 20-25, y 5-25 misses the first, but merging with the
        // second gives x 5-30, y 5-30, which overlaps it.
        i = 0;
    }
    rects.push_back(rect);
}

} // namespace

DrawList flatten(const Node& root, const PixelRect& screen, long tick) {
    DrawList list;
    visit(root, {.window = screen}, tick, list);
    return list;
}

// Matches the lists in one pass. From A B C to A C B, A and C are kept; B now comes too early in
// the old list, so its old and new boxes are both damaged.
std::vector<PixelRect> damage(const DrawList& before, const DrawList& after) {
    std::unordered_map<std::size_t, std::size_t> indexBefore;
    // For equal signatures the first index stays. Later duplicates are matched by the direct
    // comparison with before[next].
    for (std::size_t i = 0; i < before.size(); ++i) indexBefore.emplace(before[i].signature, i);

    // An item is unchanged only if it also keeps its place in the order of the unchanged ones.
    std::vector<PixelRect> rects;
    std::vector<bool> kept(before.size());
    std::size_t next = 0;
    for (const DrawItem& item : after) {
        const auto found = indexBefore.find(item.signature);
        if (next < before.size() && before[next].signature == item.signature) {
            kept[next++] = true;
        } else if (found != indexBefore.end() && found->second >= next) {
            kept[found->second] = true;
            next = found->second + 1;
        } else {
            addDisjoint(rects, item.box);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i]) addDisjoint(rects, before[i].box);
    return rects;
}

} // namespace wt
