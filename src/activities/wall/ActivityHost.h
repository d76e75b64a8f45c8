#pragma once

#include "activities/wall/ActivityRun.h"
#include "activities/wall/IconWall.h"
#include "packs/App.h"

namespace wt {

/// One visit of a category: its wall, and the runs that go from activity to activity in the wall's order.
/// It stays up while the shared-sounds step moves the scene machine elsewhere.
class ActivityHost : public Screen {
public:
    ActivityHost(Scope& scope, App& app);

private:
    void sample();
    void loadBG(const std::string& tapped);
    void CheckConnection_Activity3(const std::string& tapped);
    std::string nextOffline();
    void open(const ActivityRow& row);
    void onACTLoaded(const ActivityRow& row, const ActivityArt& art);
    File drawTune();
    void nxtActivity();
    void actBackBtn();
    void removeLoadedActData();
    void cancelActDown();
    void addActCover();
    void goBacktoMain();
    void noteDownloaded(const std::string& name);

    Scope& scope_;
    App& app_;
    Slot<IconWall> wall_{scope_};
    Slot<ActivityOpening> opening_{scope_};
    Slot<ActivityRun> run_{scope_};
    Job check_;
    Clip offlineNotice_;

    int category_ = 0;
    std::vector<ActivityRow> activities_; ///< in wall order, which is drawn once a visit
    std::size_t nxtActNum_ = 0;
    Point curPosAllType_;
    std::vector<std::string_view> tuneDeck_;

    // The order of a run without network.
    std::vector<std::string> downloadedArray_;
    std::size_t numActFor_ = 0;
    bool boolNextCheck_ = false;
};

} // namespace wt
