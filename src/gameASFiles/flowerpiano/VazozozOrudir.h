#pragma once

#include "activities/Game.h"
#include "gameASFiles/GameEvents.h"
#include "gameASFiles/flowerpiano/SongScreen.h"
#include "platform/Slot.h"

namespace wt::flowerpiano {

/// The flower piano. Its art has a frame for the title, the choice of a leaf, a melody, and free play.
class VazozozOrudir : public Game {
public:
    explicit VazozozOrudir(Scope& scope);
    void setHome(const Clip& root, const Clip& homeButton) override;

private:
    void showFrame(int frame);
    void btn1Click();
    void onLeafClick(std::size_t leaf);
    void slide(const Clip& flower);
    void open(const Clip& flower);
    void addMusic();
    void onSongComplete();
    void onBackClick();
    void playAmbience();

    Scope& scope_;
    Scope screen_{scope_};
    Slot<SongScreen> song_{screen_};
    GameEvents events_{scope_, "VazozozOrudir- "};
    Clip myClip_, home_, backButton_;
    Channel ambience_;
    std::optional<std::size_t> leafTap_; ///< none until a leaf has started the slide
    bool boolAnalyticsLoop_ = false;
};

} // namespace wt::flowerpiano
