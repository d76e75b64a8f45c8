/*
 * Keeps a writable copy of the shipped activities database, next to an untouched copy of the
 * shipped file it was made from. Comparing that second copy with the shipped file shows whether
 * the app brought a new database.
 */
#include "packs/ActivitiesDatabase.h"

namespace wt {

Database openActivitiesDatabase(Scope& scope) {
    Files& files = scope.files();
    const File shipped = appFile("AllButtons/Activity_DATA/Activities.db");
    const File working = storageFile("Activities.db"), original = storageFile("Activities.shipped.db");
    const auto open = [&](const File& file, Database::Access access) {
        return Database(files.locate(file), access, scope.log());
    };
    if (files.exists(working) && files.read(original) == files.read(shipped))
        return open(working, Database::Access::Write);

    // The flags have to be read out before the copy below overwrites them. On a first run there is
    // no working copy and the list stays empty.
    std::vector<std::string> done;
    if (files.exists(working))
        for (const auto& row :
             open(working, Database::Access::Read).select("SELECT SwfName FROM Activity_Info WHERE CSDone = 'true'"))
            done.push_back(row["SwfName"]);
    // Without a copy the app can still read the shipped database, but flags cannot be written.
    if (!files.copy(shipped, working)) return open(shipped, Database::Access::Read);
    Database database = open(working, Database::Access::Write);
    markActivitiesDone(database, done);
    // Written last, so a renewal cut short before this point is found out of date and repeated at
    // the next opening.
    files.copy(shipped, original);
    return database;
}

void markActivitiesDone(Database& database, const std::vector<std::string>& artNames) {
    // One transaction commits the updates together instead of one by one. A name without a row
    // changes nothing.
    database.execute("BEGIN");
    for (const std::string& name : artNames)
        database.execute("UPDATE Activity_Info SET CSDone = 'true' WHERE SwfName = ?", {name});
    database.execute("COMMIT");
}

} // namespace wt
