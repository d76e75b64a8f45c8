#pragma once

#include "platform/Scope.h"

namespace wt {

/// A piece from its press to its release, with what is needed to undo the drag.
struct Held {
    Clip piece;
    Point home;
    int depth = 0;
    int frame = 1;

    void returnHome() const { piece.moveTo(home); }
    void restoreDepth() const { piece.setIndex(depth); }
    /// Place, depth and, if it was changed, frame: as it was before the press.
    void putBack() const;
};

/// Lets pieces be picked up, one at a time. A held piece follows the finger, and a release anywhere ends the hold.
/// What a drop means is for the rule to say. When the scope ends, a piece that is still held is put back, silently.
class DragAndDrop {
public:
    struct Options {
        bool raise = false; ///< above its siblings, at the press
        int heldFrame = 0;  ///< shown from the press on; 0 leaves the frame alone
        bool followFromFirstMove = false;
        DragOptions drag;
        std::optional<File> heldSound;                ///< repeats while the piece is held
        std::function<File(const Clip&)> heldSoundOf; ///< the same, where each piece has its own
        std::function<void(const Clip&)> onPickUp;
        std::function<void(const Held&)> onMove;
        std::function<void(const Held&)> onDrop;
    };

    DragAndDrop(Scope& parent, Options options) : scope_(parent), options_(std::move(options)) {}
    ~DragAndDrop() { scope_.close(); }

    void arm(const Clip& piece);
    void disarm(const Clip& piece);
    /// Also puts back a piece that is held.
    void disarmAll() { scope_.clear(); }

private:
    void pickUp(const Clip& piece);

    Scope scope_;
    Scope hold_{scope_};
    Options options_;
    std::vector<std::pair<Clip, Job>> armed_;
    std::optional<Held> held_;
};

/// x plus half the width and y plus half the height, in the parent's units: the middle of art with a top-left origin.
inline Point middleOf(const Clip& clip) { return clip.position() + Point{clip.width(), clip.height()} * 0.5; }

} // namespace wt
