#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/learning/Stay.h"
#include "gameASFiles/strip/ScrollingRow.h"
#include "platform/Slot.h"

namespace wt::learning {

struct Panel {
    int number; ///< of its clip, `activity1`...
    int group;  ///< from 1; the panels of group 0 come first, in their order
    std::string level;
    Rule rule;
    std::vector<File> title;
    std::string_view rightSound;
    std::optional<File> word; ///< said at its success, in place of praise
    std::string_view cheer = "emotions/YipeeGirl1";
    Millis chimeDelay{0};
};

/// Each next member comes from another group than the last, for as long as two groups have any.
std::vector<int> drawOrder(Random& random, std::vector<std::vector<int>> groups);

/// A figure walks along an endless row of panels, and waits at each until it is solved or skipped.
class LearningStrip : public Game {
public:
    struct Setup {
        std::string_view levelPrefix;
        File music;
        bool movesRight = false;
        bool skipDisarms = false;
        int groups = 0;
        std::vector<std::string_view> yoWords;
        std::vector<Panel> panels;
    };

    void setHome(const Clip& root, const Clip& homeButton) final;

protected:
    enum Pose { Walking = 1, Standing, Victory };
    /// Of H, a frame.
    static constexpr double speed2 = 0.03;

    LearningStrip(Scope& gameScope, Setup setup);

    /// Places `bg`, `character`, `homeScreen` and `btnMove`, and adds the layers. False when the art lacks a clip.
    virtual bool layOut(const Clip& root) = 0;
    /// The sounds and the event of a success. `word` was chosen when the panel arrived.
    virtual void celebrate(const Panel& panel, const File& word) = 0;

    /// `step` runs on each frame of the walk.
    void addLayer(Action step) { layers_.push_back(std::move(step)); }
    void addLayer(strip::ScrollingRow row) {
        addLayer([row]() mutable { row.advance(); });
    }

    Scope& scope;
    GameEvents events;

private:
    struct Stop {
        Panel* panel;
        Clip clip;
        std::vector<std::pair<Clip, Point>> homes;
    };

    bool layOutPanels(const Clip& root);
    void walkOn();
    void onEnter();
    void resetActivity(const Stop& stop);
    void setupActivity(const Stop& stop);
    void playTitleSnd(const std::vector<File>& parts, std::size_t instInd = 0);
    void onClick();
    void onSolved(const Panel& panel, const File& word);

    Setup setup_;
    Clip character_, btnMove_;
    std::vector<Action> layers_;
    std::optional<strip::ScrollingRow> activity_;
    std::vector<Stop> stops_;
    const Stop* current_ = nullptr;
    Scope title_{scope};
    Slot<Stay> stay_{scope};
    Job victory_;
    bool allowMove_ = false;
};

std::unique_ptr<Game> makeDuvoruVuvir(Scope& scope);
std::unique_ptr<Game> makeZuzorirOzerevu(Scope& scope);

} // namespace wt::learning
