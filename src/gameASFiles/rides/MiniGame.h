#pragma once

#include "kit/Burst.h"

#include <map>
#include <memory>

namespace wt::rides {

/// Where a mini-game stands.
struct Site {
    Scope& game; ///< owns the sounds and animations, which may outlast a stop
    Clip panel;
    Action solved; ///< the success ending, from the vehicle's cheer on
    Action cheer;  ///< what the success ending starts with, before the panel's own end
};

/// The rules of one panel. Its controls answer from `arm` until `resetAll`, and never touch another panel.
class MiniGame {
public:
    explicit MiniGame(const Site& site)
        : game_(site.game), panel_(site.panel), solved_(site.solved), cheer_(site.cheer) {}
    virtual ~MiniGame() = default;

    /// Whether the panel has the clips that it takes to win; what it lacks is logged.
    virtual bool complete() const = 0;
    virtual void arm() = 0;
    /// The ride moves on unsolved. The controls go on answering.
    virtual void skip() {}
    /// Ends the visit, with any drag or stroke, and puts the panel into its start state.
    void resetAll() {
        visit_.clear();
        restore();
    }

protected:
    virtual void restore() = 0;

    /// The children whose names contain `part` but not `except`.
    std::vector<Clip> named(std::string_view part, std::string_view except = {}) const;
    std::vector<Clip> beginningWith(std::string_view prefix) const;
    /// Whether there are any; if not, `what` is logged as missing.
    bool needAny(const std::vector<Clip>& clips, std::string_view what) const;
    /// Out of the pointer's way, since it bursts over the controls.
    Clip stars() const;
    void chime() const;
    /// Says a part of the clip's name, as split at "_" and counted from 0. A name without that part says nothing.
    void sayNamePart(const Clip& clip, std::size_t part) const;
    /// The success ending, with the panel's own end of play between its cheer and the rest.
    void succeed(const Action& ownEnd = {}) const;

    Scope& game_;
    Scope visit_{game_};
    const Clip panel_;

private:
    const Action solved_, cheer_;
};

/// Where the art has put some clips.
class StartPlaces {
public:
    explicit StartPlaces(const std::vector<Clip>& clips);
    /// Each is shown in its place, turned as it was.
    void restore() const;

private:
    struct Place {
        Clip clip;
        Point position;
        double rotation;
    };
    std::vector<Place> places_;
};

void setVisible(const std::vector<Clip>& clips, bool visible);
void rewind(const std::vector<Clip>& clips);

using Rules = std::function<std::unique_ptr<MiniGame>(const Site&)>;

template <class Kind, class... Options> Rules rulesOf(Options... options) {
    return [=](const Site& site) { return std::make_unique<Kind>(site, options...); };
}

struct Puzzle {
    enum class Extra { None, LeavesAtEnd, InFrontOfPieces };

    bool hideAtEnd = false;
    bool piecesComeAlive = false;
    Extra extra = Extra::None;
    std::map<std::string, std::string> words; ///< by piece
};

struct Feeding {
    int heldFrame = 0;
    bool oneAtATime = false; ///< a drop on an animal that is still eating is a miss
    int chews = 1;
};

Rules setDragDrop(const Puzzle& puzzle);
Rules setDotToDot(bool restartsPicture);
Rules setFeedAnim(const Feeding& feeding);
Rules setCollectObjects();
Rules setBrushThrough();
Rules setWhackaMole();
Rules setTapToProgress();
Rules setRightWrong();
Rules setMatchPairs();
Rules setColoring();

} // namespace wt::rides
