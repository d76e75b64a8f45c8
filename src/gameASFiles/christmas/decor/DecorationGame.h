#pragma once

#include "gameASFiles/christmas/ChristmasGame.h"
#include "kit/DragAndDrop.h"

#include <deque>

namespace wt::christmas {

/// What the items of a drawer's category do.
enum class Kind {
    Star,     ///< snaps to the figure's `stararea`, larger
    Ball,     ///< smaller on the figure than in the hand, once lifted from it
    Plain,    ///< as it is
    Gift,     ///< as a ball
    Turning,  ///< larger on the figure, and facing away from its middle
    Switches, ///< not dragged: each row lights a pattern of a light chain, and the last puts it out
};

struct Category {
    Kind kind;
    double height; ///< of a copy, times H
    int columns = 2;
    std::string_view chain = {}; ///< the light chain, for switches
};

/// The constants of one decorating game.
struct DecorRules {
    std::array<Category, 5> categories;
    double figureHeight; ///< times H, before it grows by a twentieth
    Millis figureGrowth;
    Millis drawerSlide;
    bool buttonsWhileSliding; ///< otherwise they answer once the last has arrived
    double columnHeight;      ///< of the item column before it first opens, times H
    bool leavesByHittingArea; ///< otherwise the whole copy must touch a `leaves` child
    bool offSwitchOnPress;    ///< otherwise the lights go out at the release
    bool hideLogo;            ///< from the start; otherwise the first photo hides it
};

/// The decoration screen that both decorating games share: a figure, a drawer of five categories whose rows are
/// stacks of identical items to hang on it, light switches, and a camera that saves the figure as a photo.
class DecorationGame : public ChristmasGame {
protected:
    DecorationGame(Scope& scope, std::string_view className, const DecorRules& rules);

    /// Builds the decoration screen afresh for the root's child of that name, standing at `at`.
    void setGame(const std::string& figureName, Point at);
    /// The stay on a frame of the root, whatever it shows.
    void enterFrame(int frame);
    /// Stops the drag hint and the tap hint, where they are.
    void stopHints();
    void stopDragHint();

    /// The back control that the photo leaves out.
    virtual Clip backControl() const = 0;
    /// Where the camera button's place is reckoned from: the own back button, shown or not.
    virtual Clip backButton() const = 0;

    Scope screen_{scope_};
    Channel voice_;

private:
    struct Row {
        int number = 0;
        Clip tint;
        std::vector<Clip> copies;
        std::deque<Clip> stack; ///< the copies in the drawer; the first shows in the slot
        bool slotShown = true;  ///< false from the lift of the shown copy until the slot shows the next
        Point scale;            ///< in the drawer
        Point slot;
    };
    struct Shelf {
        int number = 0;
        const Category* rule = nullptr;
        Clip button;
        std::vector<Row> rows;
        bool switches() const { return rule->kind == Kind::Switches; }
    };
    struct Found {
        Shelf* shelf = nullptr;
        Row* row = nullptr;
        explicit operator bool() const { return row != nullptr; }
    };

    bool complete() const;
    void buildDrawer();
    void fillShelves();
    void wireCopies();
    void onClick(Shelf& shelf);
    void layOut(Shelf& shelf);
    void showSwitch(Shelf& shelf, Row& row);
    void lightPattern(Shelf& shelf, Row& row);
    void putOut(Shelf& shelf, bool press);
    void onObjDown(const Clip& copy);
    void onMove();
    void movement();
    void onUp(const Clip& copy);
    void armCopies(bool armed);
    void fall(const Found& found, const Clip& copy);
    void objUpDown(Shelf& shelf, Row& row);
    void popIn(const Clip& copy, const Row& row);
    bool leavesHit(const Clip& copy);
    void doTween(const Clip& from);

    void snapShot();
    void savePicture();
    void showError();
    void camFlash();

    Found find(const Clip& copy);
    Shelf* openShelf();
    void setButtonsLive(bool live, const Shelf* except = nullptr);
    Clip chainOf(const Shelf& shelf) const { return figure_.child(shelf.rule->chain); }
    void tween(const Clip& clip, Tween tween);
    void scaleTo(const Clip& clip, Point scale, double factor, Millis duration, Easing easing);
    Clip part(std::string_view name) const { return root_.child(name); }

    const DecorRules& rules_;
    Scope hint_{screen_}; ///< the drag hint's passes
    DragAndDrop drag_;
    std::vector<Shelf> shelves_;
    std::array<bool, 5> buttonLive_{};
    Clip figure_, held_;
    int leavesCnt_ = 0;
    double snapX_ = 0;
    bool liftedFromFigure_ = false;
    Point heldScale_;                       ///< of a turning item, facing left
    const Shelf* offArmed_ = nullptr;       ///< whose off switch was pressed, to act at the release over it
    bool handDown_ = true, handTap_ = true; ///< the hints are still to be shown, once in the game's life
    int side_ = -1;                         ///< of the turning line, 1 left and 0 right; unknown at first
};

} // namespace wt::christmas
