#pragma once

#include "platform/Scope.h"

namespace wt {

/// The placing activity on frame 2 of a profession's or a place's art: one object after another comes up at the side,
/// and the child drags it onto its silhouette.
class activity {
public:
    explicit activity(Scope& scope) : scope_(scope) {}

    /// `sounds` are the background loop's name and the paths of the right-drop and the wrong-drop sound. For the
    /// calling scene "LoadProfession" it raises "callRemoveBtn" at the last placement and "playSong" when it is over.
    /// False when the art lacks a part that it needs.
    bool setGame(std::vector<std::string> sounds, const Clip& root, std::string_view callingScene);

private:
    /// The holder in which objects come up. Its first part opens it and its second closes it.
    struct SideClip {
        Clip clip;
        int openFrame = 1;

        void open() const;
        void close() const;
    };
    struct Piece {
        Clip object, target;
    };

    SideClip setUpSide(const Clip& clip, Point edge, double inward);
    bool collectPieces();
    const Piece& current() const { return pieces_[placed_]; }
    void screenlocal();
    void doTween();
    void doHighlight(bool swelling);
    void awaitPress();
    void onDown();
    void place();
    void miss(Point pressedAt);
    void bgameOverCover();
    void tellHost(const std::string& event);

    Scope& scope_;
    Scope holding_{scope_}; ///< the wait for a press, or the drag that follows it
    Scope hand_{scope_};
    Scope pulse_{scope_};
    std::vector<std::string> sounds_;
    bool hostListens_ = false;
    Clip root_, ccontent_;
    SideClip lbs_, rbs_;
    std::vector<Piece> pieces_;
    std::size_t placed_ = 0;
    Point popInScale_, baseScale_; ///< of the current object and of its target
};

} // namespace wt
