/*
 * Makes an item for each row of the activity table in the app's database. Opening it goes through
 * the wall of icons and works out which activity should follow. Playing it hands the activity to
 * the solver for its class and stays until the victory is over, and the item's last function
 * checks that the expected activity then opens by itself. That last step depends on the opening
 * having run first, since the name of the follower is passed between them.
 */
#include "drive/tours/Items.h"
#include "drive/tours/activities/Solvers.h"
#include "platform/Platform.h"
#include "platform/storage/Database.h"

namespace wt::drive {
namespace {

/// The wall's icons in the order that it lays them out, column by column.
std::vector<std::string> wallOrder(const Driver& app, const std::set<std::string>& names) {
    auto icons = app.findAll([&](const Clip& clip) { return names.contains(clip.name()); });
    std::ranges::sort(icons, {}, [](const Clip& icon) {
        const Point at = icon.toStage({});
        // Rounding puts icons of one column together: 119.9 and 120.2 both become 120, and their
        // height then decides.
        return std::pair(std::round(at.x), at.y);
    });
    std::vector<std::string> order;
    std::ranges::transform(icons, std::back_inserter(order), &Clip::name);
    return order;
}

} // namespace

Items activityTour(const Driver& driver) {
    Platform& platform = driver.platform();
    Database database(platform.files.locate(appFile("AllButtons/Activity_DATA/Activities.db")), Database::Access::Read,
                      platform.log);
    const auto rows = database.select("SELECT * FROM Activity_Info");
    std::set<std::string> names;
    for (const auto& row : rows) names.insert(row["SwfName"]);
    Items items;
    for (const auto& row : rows) {
        const std::string name = row["SwfName"], className = row["ClassName"];
        // The activity that the run opens after this one's victory.
        auto next = std::make_shared<std::string>();
        // The functions outlive this loop, so they hold copies of the names. `next` is a shared
        // pointer because this function writes the name that nextActivity reads later.
        const auto open = [name, names, next](Driver& app) {
            openFromMenu(app, "activityWall");
            app.awaitClip("btnhome");
            app.scrollTo(app.find(name));
            // The order is read from the wall as shown, not from the table. The last icon is
            // followed by the first: of A, B and C, C leads to A.
            const auto order = wallOrder(app, names);
            const auto at = std::ranges::find(order, name);
            if (at == order.end()) throw Stuck("the wall shows no " + name);
            *next = std::next(at) == order.end() ? order.front() : *std::next(at);
            app.tap(app.find(name));
            app.awaitClip("actHome");
        };
        const auto play = [name, className, number = toInt(row["ActivityNum"]).value_or(0)](Visit& visit) {
            Driver& app = visit.driver;
            // One activity, one goal.
            visit.has = 1;
            // The symbol of mainAct's parent tells which activity is open. The clip is kept, as
            // its going marks the end of the victory.
            const Clip root = app.find("mainAct").parent();
            if (root.symbolName() != name) throw Stuck("another activity has opened");
            app.wait(1s);
            // The count of "backFromAct" below must be of this activity alone, so older events go
            // before the solver starts.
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
        const auto nextActivity = [next](Visit& visit) {
            visit.driver.await(
                "the next activity, " + *next,
                [&] {
                    // The old activity may still be open at first, so both the clip and its name
                    // have to match.
                    const Clip act = visit.driver.find("mainAct");
                    return act && act.parent().symbolName() == *next;
                },
                60s);
        };
        items.push_back({"activity/" + className + "/" + name, open, play, nextActivity});
    }
    return items;
}

} // namespace wt::drive
