/*
 * Reads the activities of a category from the database and works out which of a row's art files
 * have still to be fetched.
 */
#include "activities/wall/ActivityRow.h"

#include "kit/Loading.h"
#include "packs/ActivitiesDatabase.h"
#include "packs/PackLayout.h"
#include "platform/core/Strings.h"

namespace wt {

// An empty name means that the row has no such file, and is skipped. The result keeps the order of
// the list below, which is the order of download.
std::vector<std::string> ActivityRow::missingFiles(const Files& files) const {
    std::vector<std::string> missing;
    for (const std::string& name : {BgName, SwfName, VictoryNum, HandExp, StarNum})
        if (const std::string file = name + ".art"; !name.empty() && !files.exists(activityFilesFolder() / file))
            missing.push_back(file);
    return missing;
}

// A category without activities gives an empty list, and an unreadable `ActivityNum` becomes 0.
std::vector<ActivityRow> activitiesOfCategory(Scope& scope, int category) {
    constexpr const char* sql =
        "SELECT Activity_Info.* FROM Activity_Info, Category_Info, relation"
        " WHERE Activity_Info.Act_Id = relation.Act_Id"
        " AND relation.Category_Id = Category_Info.Category_Id AND Category_Info.Category_Id = ?";
    std::vector<ActivityRow> rows;
    for (const auto& row : openActivitiesDatabase(scope).select(sql, {std::to_string(category)}))
        rows.push_back({row["SwfName"], row["ClassName"], toInt(row["ActivityNum"]).value_or(0), row["BgName"],
                        row["VictoryNum"], row["HandExp"], row["StarNum"], row["Instruction"], row["RightSound"],
                        row["WrongSound"], row["FinalSound"], row["EndStarSound"], row["CSDone"] == "true"});
    return rows;
}

File wallArt(std::string_view name) { return artFile(appFile("AllButtons/Activity_DATA") / name); }

} // namespace wt
