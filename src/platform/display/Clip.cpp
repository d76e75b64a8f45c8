/*
 * Gives callers a handle to a display node that stays usable after the node has ended. Methods
 * check the handle first, so on a dead one getters return zero or empty values and setters do
 * nothing. Pose changes pass through setProperty(), frame changes through the stage's jump(), and
 * changes of children through insert(). The methods are const because they change the node and not
 * the handle.
 */
#include "platform/display/Clip.h"

#include "platform/core/Log.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/display/TextBlock.h"

namespace wt {
namespace {

void setProperty(const Clip& clip, double Pose::*property, double value) {
    // The one gate for pose changes: NaN and infinite values are dropped here, so the old value
    // stays.
    if (Node* node = clip.node(); node && std::isfinite(value)) node->setProperty(property, value);
}

/// The size on one axis is `own` times the scale of that axis, plus `cross`, which a rotation brings in.
void resize(const Clip& clip, double Pose::*scale, double wanted, double own, double cross) {
    // There is nothing to scale when the clip has no extent, or when a quarter turn makes this
    // axis's scale irrelevant to the size. The caller must have checked that the clip is live, as
    // node() is dereferenced below.
    if (own < 1e-9) return;
    // Keeps the sign, so a mirrored clip stays mirrored: own 100, wanted 50 and a scale of -1 give
    // -0.5. If the cross part alone exceeds the wanted size, the scale becomes 0.
    setProperty(clip, scale, std::copysign(std::max(0.0, wanted - cross) / own, clip.node()->pose().*scale));
}

} // namespace

// The handle may still hold a node that has ended; it is then treated as holding none.
Node* Clip::node() const { return node_ && node_->alive() ? node_.get() : nullptr; }

bool Clip::isClip() const { return *this && node_->symbolKind() == Symbol::Kind::Clip; }
bool Clip::isText() const { return *this && node_->symbolKind() == Symbol::Kind::Text; }
std::string Clip::name() const { return *this ? node_->name : std::string(); }
std::string Clip::symbolName() const { return *this ? node_->symbol()->id : std::string(); }

void Clip::setName(std::string_view name) const {
    if (*this) node_->name = name;
}

Clip Clip::parent() const { return *this && node_->parent() ? node_->parent()->handle() : Clip(); }

Clip Clip::child(std::string_view path) const {
    const Node* found = *this ? node_->find(path) : nullptr;
    return found ? found->handle() : Clip();
}

Clip Clip::need(std::string_view path) const {
    Clip found = child(path);
    // Logged only if this clip is live, so one missing parent does not also report everything
    // looked up below it.
    if (*this && !found) node_->stage().log().missing(fmt::format("clip {} in {}", path, symbolName()));
    return found;
}

bool Clip::needAll(const std::vector<std::string>& paths) const {
    // Counting visits every path, so each missing clip gets logged, where all_of would stop at the
    // first. A dead clip gives false even for an empty list.
    return std::ranges::count_if(paths, [this](const std::string& path) { return !need(path); }) == 0 && *this;
}

Clip Clip::childAt(int index) const {
    // A dead clip has a count of 0, so the range test also keeps node_ from being used.
    return index >= 0 && index < childCount() ? Clip(node_->children()[index]) : Clip();
}

int Clip::childCount() const { return *this ? int(node_->children().size()) : 0; }

std::vector<Clip> Clip::children() const {
    // The handles are copied into a new vector, so callers can add or remove children while they
    // loop over it.
    return *this ? std::vector<Clip>(node_->children().begin(), node_->children().end()) : std::vector<Clip>();
}

bool Clip::contains(const Clip& other) const { return *this && node_->contains(other.node()); }
bool Clip::onStage() const { return *this && node_->stage().root().contains(*this); }

void Clip::add(const Clip& child) const { insert(child, childCount()); }

void Clip::insert(const Clip& child, int index) const {
    // Only clips take children, not shapes or texts. A clip can't go inside its own descendant,
    // which would close the tree into a loop.
    if (isClip() && child && !child.contains(*this)) node_->adopt(child.node_, index);
}

int Clip::index() const { return *this ? node_->index() : -1; }
// Without a parent, parent() is an empty handle and insert() on it does nothing; raise() relies on
// the same.
void Clip::setIndex(int index) const { parent().insert(*this, index); }
void Clip::raise() const { parent().add(*this); }

void Clip::remove() const {
    if (*this) node_->detach();
}

void Clip::unload() const {
    if (*this) node_->end();
}

double Clip::x() const { return *this ? node_->pose().x : 0; }
double Clip::y() const { return *this ? node_->pose().y : 0; }
// A dead clip reports 0 here, not the neutral scale of 1.
double Clip::scaleX() const { return *this ? node_->pose().scaleX : 0; }
double Clip::scaleY() const { return *this ? node_->pose().scaleY : 0; }
double Clip::rotation() const { return *this ? node_->pose().rotation : 0; }
double Clip::alpha() const { return *this ? node_->pose().alpha : 0; }

// A clip without bounds of its own gives a box of no size at its mapped origin.
Rect Clip::bounds() const { return *this ? node_->toParent().apply(node_->ownBounds().value_or(Rect{})) : Rect{}; }
Rect Clip::stageBounds() const { return *this ? node_->toStage().apply(node_->ownBounds().value_or(Rect{})) : Rect{}; }

void Clip::setX(double x) const { setProperty(*this, &Pose::x, x); }
void Clip::setY(double y) const { setProperty(*this, &Pose::y, y); }
void Clip::setScaleX(double scale) const { setProperty(*this, &Pose::scaleX, scale); }
void Clip::setScaleY(double scale) const { setProperty(*this, &Pose::scaleY, scale); }
void Clip::setRotation(double degrees) const { setProperty(*this, &Pose::rotation, degrees); }
void Clip::setAlpha(double alpha) const { setProperty(*this, &Pose::alpha, alpha); }

void Clip::moveTo(Point position) const {
    setX(position.x);
    setY(position.y);
}

void Clip::setScale(double scale) const {
    setScaleX(scale);
    setScaleY(scale);
}

void Clip::setWidth(double width) const {
    if (!*this) return;
    const Rect own = node_->ownBounds().value_or(Rect{});
    // The scale being solved for is set to 1, so the matrix gives the factors of both parts. A 100
    // by 40 clip turned by 30 degrees with scaleY 1 has 86.6 from its width and 20 from its
    // height, so a wanted width of 106.6 gives scaleX 1.
    const Matrix turn = Matrix::placing({}, 1, scaleY(), rotation());
    resize(*this, &Pose::scaleX, width, std::abs(turn.a) * own.width, std::abs(turn.c) * own.height);
}

void Clip::setHeight(double height) const {
    if (!*this) return;
    const Rect own = node_->ownBounds().value_or(Rect{});
    const Matrix turn = Matrix::placing({}, scaleX(), 1, rotation());
    resize(*this, &Pose::scaleY, height, std::abs(turn.d) * own.height, std::abs(turn.b) * own.width);
}

Point Clip::toStage(Point own) const { return *this ? node_->toStage().apply(own) : Point{}; }
// If a scale on the way to the stage is 0, the map has no inverse and the result is the origin.
Point Clip::fromStage(Point onStage) const { return *this ? node_->toStage().inverse().apply(onStage) : Point{}; }

bool Clip::overlaps(const Clip& other) const {
    // Both need bounds of their own, since stageBounds() would otherwise give a box of no size
    // that still counts as touching. Upright boxes are compared, so turned clips may overlap here
    // without their outlines meeting.
    return *this && other && node_->ownBounds() && other.node_->ownBounds() &&
           stageBounds().overlaps(other.stageBounds());
}

bool Clip::covers(Point onStage) const { return *this && outlineCovers(*node_, onStage); }

bool Clip::visible() const { return *this && node_->visible; }

void Clip::setVisible(bool visible) const {
    if (*this) node_->visible = visible;
}

ColorTransform Clip::color() const { return *this ? node_->color() : ColorTransform{}; }

void Clip::setColor(const ColorTransform& color) const {
    if (*this) node_->setColor(color);
}

void Clip::setMask(const Clip& mask) const {
    // A mask whose node has ended is passed on as null, the same as an empty handle.
    if (*this) node_->setMask(mask ? mask.node_ : nullptr);
}

std::optional<Rect> Clip::view() const { return *this ? node_->view() : std::nullopt; }

void Clip::setView(const std::optional<Rect>& view) const {
    if (*this) node_->setView(view);
}

void Clip::drawLine(Point from, Point to, double width, Color color) const {
    if (isClip()) node_->draw({.path = Path::polyline({from, to}), .stroke = color, .strokeWidth = width});
}

void Clip::drawRect(const Rect& box, Color color, double cornerRadius) const {
    if (isClip()) node_->draw({.path = Path::rectangle(box, cornerRadius), .fill = color});
}

void Clip::clearDrawing() const {
    if (isClip()) node_->setDrawing(nullptr);
}

void Clip::setInput(bool on) const {
    if (*this) node_->ownInput = on;
}

// Tells only about the clip's own flag, not those set by setChildrenInput() or setPassesInput().
bool Clip::takesInput() const { return *this && node_->ownInput; }

void Clip::setChildrenInput(bool on) const {
    if (*this) node_->childrenInput = on;
}

void Clip::setPassesInput(bool on) const {
    if (*this) node_->passesInput = on;
}

int Clip::frame() const { return *this ? node_->timeline().frame() : 0; }
int Clip::frameCount() const { return *this ? node_->symbol()->frames : 0; }
bool Clip::playing() const { return *this && node_->timeline().playing(); }

// Resuming and stopping are jumps to the current frame, so they take the same route through the
// stage as any other jump.
void Clip::play() const { gotoAndPlay(frame()); }
void Clip::stop() const { gotoAndStop(frame()); }

void Clip::gotoAndPlay(int frame) const {
    if (*this) node_->stage().jump(node_, frame, true);
}

void Clip::gotoAndStop(int frame) const {
    if (*this) node_->stage().jump(node_, frame, false);
}

void Clip::gotoAndPlay(std::string_view label) const {
    // An unknown label leaves the clip's frame and play state as they were.
    if (const auto frame = frameOf(label)) gotoAndPlay(*frame);
}

void Clip::gotoAndStop(std::string_view label) const {
    if (const auto frame = frameOf(label)) gotoAndStop(*frame);
}

std::string Clip::label() const {
    if (!*this) return {};
    const auto& labels = node_->symbol()->labels;
    // Matches only a label on this very frame. With labels at 1 and 10, frame 12 gives an empty
    // text here, while sectionLabel() gives the one at 10.
    const auto found = std::ranges::find(labels, frame(), &Label::frame);
    return found == labels.end() ? std::string() : found->name;
}

std::string Clip::sectionLabel() const {
    if (!*this) return {};
    const auto& labels = node_->symbol()->labels;
    const auto after = std::ranges::upper_bound(labels, frame(), {}, &Label::frame);
    // Needs labels in frame order. after[-1] is the last label on its frame, so the search goes
    // back to the first one there, the one that label() would return.
    return after == labels.begin() ? std::string() : std::ranges::find(labels, after[-1].frame, &Label::frame)->name;
}

std::vector<std::pair<std::string, int>> Clip::labels() const {
    std::vector<std::pair<std::string, int>> labels;
    if (*this)
        for (const Label& label : node_->symbol()->labels) labels.emplace_back(label.name, label.frame);
    return labels;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    if (!*this) return std::nullopt;
    const auto& labels = node_->symbol()->labels;
    // If a name occurs twice, the first in the list wins.
    const auto found = std::ranges::find(labels, label, &Label::name);
    return found == labels.end() ? std::nullopt : std::optional(found->frame);
}

// isText() also covers a dead handle, so the text block is reached only on a live text node.
std::string Clip::text() const { return isText() ? node_->textBlock()->text() : std::string(); }

void Clip::setText(std::string_view text) const {
    if (isText()) node_->textBlock()->setText(text);
}

} // namespace wt
