#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/strip/ScrollingRow.h"
#include "gameASFiles/strip/Turn.h"
#include "platform/Slot.h"

namespace wt::strip {

struct Panel {
    std::string clip;
    std::string level;
    MiniGame game;
    std::vector<std::string> title; ///< words of the games, in order
};

/// A world that scrolls past a character and stops at each panel of an endless strip, until its mini-game is won or
/// skipped. A game is its `Setup` and what it does at the hooks.
class StripGame : public Game {
public:
    enum class Heading { Left = -1, Right = 1 };
    struct Setup {
        std::string levelPrefix;
        File music;
        std::string titleScreen, character, startPanel;
        std::vector<std::string> needs; ///< further children of the root
        Heading heading = Heading::Left;
        double speed = 0;   ///< of the panels, in H a frame
        double overlap = 1; ///< see `ScrollingRow`
        bool shuffled = false;
        bool quitsInBackground = false; ///< on "ARM" devices
        std::vector<Panel> panels;
    };

    void setHome(const Clip& root, const Clip& homeButton) final;

protected:
    struct Layer {
        std::vector<std::string> tiles;
        double height, top, speed; ///< in H, and H a frame
    };

    StripGame(Scope& gameScope, Setup setup);

    /// Sizes and places the title screen, the character and the scenery. False when the art lacks a clip.
    virtual bool layOut(const Clip& root, const Clip& titleScreen) = 0;
    /// The title screen was tapped, or a panel skipped or finished.
    virtual void onSetOff() {}
    /// The panel is armed, and the world stands.
    virtual void onArrival(const Panel&, Turn&) {}
    virtual void onSkip(Turn&) {}
    virtual void onWon() = 0;
    /// Before the panel is reset.
    virtual void onLeave(const Panel&) {}

    /// Sizes the tiles and lays them out. False when one is missing.
    bool addLayer(const Clip& root, const Layer& layer);
    void addLayer(ScrollingRow row) { layers_.push_back(std::move(row)); }
    void walkOn();
    /// "Game Level Complete", for the panel that the strip stands at.
    void levelComplete();
    /// The same, with a word of praise.
    void playGoodSnd();

    Scope& scope;
    Clip character;

private:
    struct Stop {
        const Panel* panel;
        Clip clip;
        std::vector<std::pair<Clip, Point>> homes;
    };

    bool complete(const Clip& root) const;
    void layOutPanels(const Clip& root);
    void onEnter();
    void resetActivity();
    void setupActivity();
    double sign() const { return double(setup_.heading); }
    /// Where rows begin, and where they leave the screen.
    double edge() const { return setup_.heading == Heading::Left ? 0 : scope.W(); }

    const Setup setup_;
    GameEvents events_;
    Clip btnMove_;
    std::vector<ScrollingRow> layers_;
    std::optional<ScrollingRow> strip_;
    std::vector<Stop> stops_;
    const Stop* current_ = nullptr;
    Slot<Turn> turn_{scope};
    bool allowMove_ = false;
};

} // namespace wt::strip
