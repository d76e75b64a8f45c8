#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

class Node;

/// A handle to a display object: a clip, a shape or a text field. A handle to an object that is missing or has been
/// unloaded tests false, reads as zero or empty, and ignores every change. Like a pointer, a const handle can still
/// change its object.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node() != nullptr; }
    friend bool operator==(const Clip&, const Clip&) = default;

    bool isClip() const;
    bool isText() const;
    /// Unnamed objects are called "instance" and a number.
    std::string name() const;
    void setName(std::string_view name) const;
    std::string symbolName() const;

    // The tree. Children are counted from 0, bottom first, shapes included.

    Clip parent() const;
    /// The bottom-most child of that name; "a/b" looks inside `a`.
    Clip child(std::string_view path) const;
    /// As `child`, for one that the art must have: its absence is logged.
    Clip need(std::string_view path) const;
    /// Whether all of these children are there; logs each that is not.
    bool needAll(const std::vector<std::string>& paths) const;
    Clip childAt(int index) const;
    int childCount() const;
    std::vector<Clip> children() const;
    /// Whether `other` is this object or lies anywhere inside it.
    bool contains(const Clip& other) const;
    bool onStage() const;

    /// Puts `child` on top, taking it from where it was.
    void add(const Clip& child) const;
    void insert(const Clip& child, int index) const;
    /// Among its siblings; -1 without a parent.
    int index() const;
    void setIndex(int index) const;
    void raise() const;
    /// Takes it out of its parent. It lives on and can be added again.
    void remove() const;
    /// Ends it with its timelines, sounds and handlers, and all that its timelines placed, wherever that is now.
    void unload() const;

    // Placing, in the parent's units.

    double x() const;
    double y() const;
    Point position() const { return {x(), y()}; }
    double scaleX() const;
    double scaleY() const;
    double rotation() const; ///< degrees, clockwise
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// The upright box around all that it holds now, hidden children too.
    Rect bounds() const;
    Rect stageBounds() const;

    void setX(double x) const;
    void setY(double y) const;
    void moveTo(Point position) const;
    void moveBy(Point step) const { moveTo(position() + step); }
    void setScaleX(double scale) const;
    void setScaleY(double scale) const;
    void setScale(double scale) const;
    void setRotation(double degrees) const;
    /// Changes that axis's scale alone, and keeps a mirror.
    void setWidth(double width) const;
    void setHeight(double height) const;

    Point toStage(Point own) const;
    Point fromStage(Point onStage) const;
    /// Whether the two boxes on the stage overlap, whatever their visibility.
    bool overlaps(const Clip& other) const;
    /// Whether a point of the stage lies on its visible outlines.
    bool covers(Point onStage) const;

    // Looks.

    bool visible() const;
    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    double alpha() const;
    void setAlpha(double alpha) const;
    ColorTransform color() const;
    void setColor(const ColorTransform& color) const;
    /// From now on it shows only where `mask` lies. An empty handle takes the mask away.
    void setMask(const Clip& mask) const;
    /// The rectangle of its own units that it shows, with the top-left corner at its origin.
    std::optional<Rect> view() const;
    void setView(const std::optional<Rect>& view) const;

    /// Drawn beneath its children, and not counted among them.
    void drawLine(Point from, Point to, double width, Color color) const;
    void drawRect(const Rect& box, Color color, double cornerRadius = 0) const;
    void clearDrawing() const;

    // Pointer input.

    /// Off: a hit on its own drawing goes to what lies beneath; clips inside it still take input.
    void setInput(bool on) const;
    bool takesInput() const;
    /// Off: it is itself the target of every hit inside it.
    void setChildrenInput(bool on) const;
    /// On: the pointer ignores it and all inside it, as for a hint that lies over its target.
    void setPassesInput(bool on) const;

    // The timeline. Frames count from 1 and are clamped; an unknown label changes nothing.

    int frame() const;
    int frameCount() const;
    bool onLastFrame() const { return *this && frame() == frameCount(); }
    bool playing() const;
    void play() const;
    void stop() const;
    void gotoAndPlay(int frame) const;
    void gotoAndStop(int frame) const;
    void gotoAndPlay(std::string_view label) const;
    void gotoAndStop(std::string_view label) const;
    void nextFrame() const { gotoAndStop(frame() + 1); }
    void prevFrame() const { gotoAndStop(frame() - 1); }
    /// The label on exactly this frame, or empty.
    std::string label() const;
    /// The nearest label at or before this frame, or empty.
    std::string sectionLabel() const;
    /// Names with their frames, in timeline order.
    std::vector<std::pair<std::string, int>> labels() const;
    std::optional<int> frameOf(std::string_view label) const;

    // Text fields; `TextField` has the rest.

    std::string text() const;
    void setText(std::string_view text) const;

    /// For the platform and the tools. Null when the handle tests false.
    Node* node() const;

private:
    friend class WeakClip;
    std::shared_ptr<Node> node_;
};

/// A handle that does not keep its object, for what may outlive it: a sound that ends after its scene has gone.
class WeakClip {
public:
    WeakClip(const Clip& clip) : node_(clip.node_) {}
    /// Tests false once the object is gone.
    Clip lock() const { return Clip(node_.lock()); }

private:
    std::weak_ptr<Node> node_;
};

} // namespace wt
