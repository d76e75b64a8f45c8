#pragma once

#include "activities/Activities_files/NewActivity.h"
#include "activities/wall/ActivityOpening.h"

namespace wt {

/// One activity on the stage, from its instruction to the end of its victory.
class ActivityRun {
public:
    struct Host {
        std::function<File()> drawTune;
        Action nxtActivity; ///< after the victory, or on skip
        Action actBackBtn;
        Action onUnplayable; ///< the art lacks a clip
    };

    ActivityRun(Scope& scope, const ActivityRow& row, const ActivityArt& art, Host host);

private:
    bool placeArt(const ActivityRow& row);
    void placeVictory() const;
    void moveHand(Point from, Point to);
    void setActClass(const ActivityRow& row);
    void ftnBackFromAct(const std::string& endStarSound);

    Scope& scope_;
    ActivityArt art_;
    Host host_;
    Job finishing_;
    std::optional<NewActivity> activity_;
    Rule rule_;
};

} // namespace wt
