/*
 * Plays items one after another on a shared driver and prints a JSON report for each. `visitItem`
 * opens an item, lets it play itself, returns to the main panel and compares what was solved with
 * the item's own count. The album gathers pictures along the way and writes a page of them. After
 * an item that got stuck, the tour goes on with a fresh driver, as the old one may stand anywhere.
 */
#include "drive/Tour.h"

#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace wt::drive {
namespace {

// Takes the value at the rounded-down index, without interpolation: for 10, 20, 30, 40 and a share
// of 0.5 the index is 1.5, cut to 1, which gives 20. The result is rounded to hundredths.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return std::round(values[std::size_t(share * double(values.size() - 1))] * 100) / 100;
}

/// The pictures of a tour, and a page that shows them.
class Album {
public:
    explicit Album(std::string folder) : folder_(std::move(folder)) {}

    // The page grows over the whole tour, while the picture numbers start again at 1 for each
    // item.
    void begin(const std::string& item) {
        page_ += "<h2>" + item + "</h2>\n";
        item_ = item;
        count_ = 0;
    }
    void add(Driver& driver, const std::string& label) {
        if (folder_.empty()) return;
        std::string file = fmt::format("{}-{:03}-{}.png", item_, ++count_, label);
        // Item names hold a slash, which would ask for a subfolder: "game/Space" with "start"
        // becomes "game_Space-001-start.png".
        std::ranges::replace_if(
            file, [](char c) { return c == '/' || c == ' '; }, '_');
        driver.savePicture(folder_ + "/" + file);
        page_ += fmt::format("<figure><img loading=lazy src=\"{}\"><figcaption>{}</figcaption></figure>\n",
                             urlPath(file), label);
        // Rewritten after each picture, so the page is usable even if the tour breaks off.
        writeWholeFile(folder_ + "/index.html", page_);
    }

private:
    std::string folder_, item_;
    int count_ = 0;
    std::string page_ =
        "<!doctype html>\n<meta charset=utf-8>\n<title>Wobbletune tour</title>\n"
        "<style>body{font-family:sans-serif}figure{display:inline-block;margin:4px}img{width:400px}</style>\n";
};

nlohmann::ordered_json visitItem(Driver& driver, const Item& item, bool timed, Album& album) {
    nlohmann::ordered_json report{{"item", item.name}, {"finished", false}, {"solved", 0}, {"missing", nullptr}};
    Visit visit{.driver = driver, .picture = [&](const std::string& label) { album.add(driver, label); }};
    album.begin(item.name);
    try {
        if (timed) {
            // Once to have it downloaded, and again to time its opening.
            item.open(driver);
            returnToMainPanel(driver);
            // Timing starts only now, which keeps the first opening and its download out of the
            // figures.
            driver.timing.emplace();
        }
        item.open(driver);
        // The exchange puts an empty record in place, so the frames measured below begin after the
        // opening. With a single value the percentile only rounds it.
        if (timed) report["openMs"] = percentile({std::exchange(*driver.timing, {}).sinceLastTouch}, 0);
        visit.picture("start");
        item.play(visit);
        if (item.next) item.next(visit);
        if (timed) {
            report["medianMs"] = percentile(driver.timing->frames, 0.5);
            report["p99Ms"] = percentile(driver.timing->frames, 0.99);
        }
        // Ends the timing before the way back, and also leaves none running for the next item.
        driver.timing.reset();
        returnToMainPanel(driver);
        report["finished"] = true;
    } catch (const Stuck& stuck) {
        report["why"] = stuck.what();
        visit.picture("stuck");
    }
    report["solved"] = visit.solved.size();
    if (visit.has) report["has"] = *visit.has;
    // A stuck item has said why already.
    if (report["finished"] == true && !visit.has) report["why"] = "the item's own count was not read";
    // A wrong count leaves `finished` true but sets `why`, and that alone makes the tour fail.
    if (report["finished"] == true && visit.has && visit.solved.size() != *visit.has)
        report["why"] = fmt::format("solved {} of {}", visit.solved.size(), *visit.has);
    // Missing files, sounds and events are cleared away here, whether or not the item finished, so
    // that the next report starts from nothing.
    report["missing"] = driver.platform().log.takeMissing();
    driver.sounds.clear();
    driver.events.clear();
    return report;
}

} // namespace

bool tour(const Options& options, const TourOptions& tourOptions) {
    auto driver = std::make_unique<Driver>(options);
    const auto items = tourItems(*driver, tourOptions.only);
    if (items.empty()) throw std::runtime_error("no item begins with \"" + tourOptions.only + "\"");
    Album album(tourOptions.out);
    bool allWell = true;
    for (const Item& item : items) {
        const auto report = visitItem(*driver, item, tourOptions.timed, album);
        std::cout << report << std::endl;
        allWell &= report["finished"] == true && !report.contains("why") && report["missing"].empty();
        if (report["finished"] == true) continue;
        driver.reset(); // one item that is stuck must not fail the others
        driver = std::make_unique<Driver>(options);
    }
    return allWell;
}

} // namespace wt::drive
