#pragma once

#include "activities/wall/ActivityRow.h"

namespace wt {

struct App;

/// An activity's art, loaded. `background` tests false when it has none.
struct ActivityArt {
    Clip background, activity, hand, victory, star;
};

/// Gets one activity ready: fetches its missing files behind the loading screen, has their shared sounds fetched, and
/// loads the art, which then lasts as long as the scope. Ending the scope abandons whatever step it is at.
class ActivityOpening {
public:
    enum class Failure { Cancelled, Offline };

    ActivityOpening(Scope& scope, App& app, ActivityRow row, std::function<void(const ActivityArt&)> onLoaded,
                    std::function<void(Failure)> onFailed);

private:
    void CheckConnection_Activity2();
    void ftnNxtActFile();
    void loadActivityFiles();
    void fail(Failure why);

    Scope& scope_;
    Scope downloading_{scope_};
    App& app_;
    ActivityRow row_;
    std::function<void(const ActivityArt&)> onLoaded_;
    std::function<void(Failure)> onFailed_;
    std::vector<std::string> actDownContent_;
    std::size_t actFileNum_ = 0;
    Job check_;
};

} // namespace wt
