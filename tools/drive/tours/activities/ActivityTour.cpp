#include "drive/tours/Items.h"
#include "drive/tours/activities/Solvers.h"
#include "platform/Platform.h"
#include "platform/storage/Database.h"

namespace wt::drive {

Items activityTour(const Driver& driver) {
    Platform& platform = driver.platform();
    Database database(platform.files.locate(appFile("AllButtons/Activity_DATA/Activities.db")), Database::Access::Read,
                      platform.log);
    Items items;
    for (const auto& row : database.select("SELECT * FROM Activity_Info")) {
        const std::string name = row["SwfName"], className = row["ClassName"];
        const auto open = [name](Driver& app) {
            openFromMenu(app, "activityWall");
            app.awaitClip("btnhome");
            app.scrollTo(app.find(name));
            app.tap(app.find(name));
            app.awaitClip("actHome");
        };
        const auto play = [name, className, number = toInt(row["ActivityNum"]).value_or(0)](Visit& visit) {
            Driver& app = visit.driver;
            const Clip root = app.find("mainAct").parent();
            if (root.symbolName() != name) throw Stuck("another activity has opened");
            app.wait(1s);
            app.events.clear();
            solverFor(className)({visit, app, root, number});
            app.wait(700ms);
            visit.picture("end");
            app.await("backFromAct",
                      [&] { return std::ranges::count(app.events, "backFromAct", &Driver::Event::name) == 1; });
            app.wait(1s);
            visit.picture("victory");
            app.await("the end of the victory", [&] { return !root; });
            visit.solved.insert(name);
        };
        items.push_back({"activity/" + className + "/" + name, open, play});
    }
    return items;
}

} // namespace wt::drive
