/*
 * Checks that activity flags are written to a working copy in storage and carried over when the
 * app ships a newer database. The fixture writes the shipped file, and the test opens the working
 * copy, marks rows and opens it again.
 */
#include "packs/ActivitiesDatabase.h"
#include "support/Bench.h"

namespace wt::test {
namespace {

struct ActivitiesDatabase : ::testing::Test, Bench {
    /// The database that comes with the app, with one row an activity.
    void ship(const Names& activities) {
        // The old file goes first, because creating the table again in it would fail.
        appFolder.remove(shipped);
        Database db(appFolder.path() + "/" + shipped, Database::Access::Create, platform.log);
        db.execute("CREATE TABLE Activity_Info (SwfName, CSDone)");
        for (const std::string& name : activities) db.execute("INSERT INTO Activity_Info VALUES (?, 'false')", {name});
    }
    Names done(Database& db) {
        Names names;
        for (const auto& row : db.select("SELECT SwfName FROM Activity_Info WHERE CSDone = 'true' ORDER BY SwfName"))
            names.push_back(row["SwfName"]);
        return names;
    }

    const std::string shipped = "AllButtons/Activity_DATA/Activities.db";
};

TEST_F(ActivitiesDatabase, FlagsAreKeptInStorageAndOutliveANewShippedDatabase) {
    ship({"a", "b"});
    {
        Database working = openActivitiesDatabase(scope);
        // No row is called "it's"; its apostrophe must not upset the statement that marks "a".
        markActivitiesDone(working, {"a", "it's"});
    }
    Database again = openActivitiesDatabase(scope);
    EXPECT_THAT(done(again), ElementsAre("a"));

    ship({"a", "b", "c"});
    // The new row must arrive without the loss of the flag on "a".
    Database updated = openActivitiesDatabase(scope);
    EXPECT_THAT(done(updated), ElementsAre("a"));
    EXPECT_EQ(updated.select("SELECT COUNT(*) AS n FROM Activity_Info")[0]["n"], "3");
    Database original(appFolder.path() + "/" + shipped, Database::Access::Read, platform.log);
    EXPECT_THAT(done(original), IsEmpty());
}

} // namespace
} // namespace wt::test
