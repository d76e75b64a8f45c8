#pragma once

#include "platform/Scope.h"

namespace wt {

/// A row of "Activities.db".
struct ActivityRow {
    std::string SwfName, ClassName;
    int ActivityNum = 0;
    std::string BgName, VictoryNum, HandExp, StarNum;
    std::string Instruction, RightSound, WrongSound, FinalSound, EndStarSound;
    bool CSDone = false;

    /// The names of its art files, with their extension, that are not in the activity folder.
    std::vector<std::string> missingFiles(const Files& files) const;
};

/// The activities of a category, in the order of the database.
std::vector<ActivityRow> activitiesOfCategory(Scope& scope, int category);

File wallArt(std::string_view name);
/// The music of the wall and of the activities.
constexpr std::array<std::string_view, 5> activityTunes = {
    "y_activities/Activities Tune 1", "y_activities/Activities Tune 4", "y_activities/Activities Tune 6",
    "y_activities/Activities Tune 8", "y_activities/Activities Tune 9"};

} // namespace wt
