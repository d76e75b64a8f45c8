#pragma once

#include "kit/ScrollController.h"
#include "packs/App.h"
#include "settings/ParentalQuestion.h"
#include "shell/PanelLayout.h"

namespace wt {

/// The home screen: the buttons of one category. A tap opens a button's item, or fetches its pack first.
class MainPanel : public Screen {
public:
    MainPanel(Scope& scope, App& app);

    void backKey() override { exitFromCategory(); }

private:
    void onbtninnerLoaded(const std::vector<Clip>& roots);
    void fillPlaylist();
    void setWaiting(int k, bool waiting);
    void playsong(int k);
    void downloadsong(const std::string& pack);
    void downCompleted();
    void exitFromCategory();

    Scope& scope_;
    App& app_;
    ParentalQuestion parentalQuestion_{scope_, app_};
    Clip loadingCover_;
    PanelLayout layout_;
    ScrollController scroller_{scope_};
    std::vector<Clip> buttons_;
    std::vector<bool> waiting_; ///< for its pack
};

} // namespace wt
