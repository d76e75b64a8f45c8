/*
 * Reads the command line and runs one of three modes: a script from standard input, a tour of the
 * items, or a series of monkey runs. The general options fill one `Options`, which each mode hands
 * to its drivers. The exit code is 0 when all went well, 1 when a tour or a monkey run found
 * something wrong, and 2 for an exception, such as a bad option.
 */
#include "drive/Monkey.h"
#include "drive/Script.h"
#include "drive/Tour.h"
#include "platform/Config.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

using namespace wt;
using namespace wt::drive;

namespace {

bool runMonkeys(Options options, const std::string& seeds, double minutes, const std::string& only) {
    // "7" gives one part, which is both front and back, and so a single run. "1-20" gives twenty,
    // both ends included, and "4-2" is refused.
    const auto range = split(seeds, "-");
    const auto first = toInt(range.front()), last = toInt(range.back());
    if (range.size() > 2 || !first || !last || *first > *last)
        throw std::runtime_error("--seeds takes a range such as 1-20");
    bool allWell = true;
    for (int seed = *first; seed <= *last; ++seed) {
        // `options` is a copy, and each run puts its own seed in it, so `--seed` has no effect on
        // monkeys.
        options.seed = std::uint64_t(seed);
        const auto problem = monkey(options, Seconds(minutes * 60), only);
        std::cout << nlohmann::ordered_json{{"seed", seed}, {"ok", !problem}, {"why", problem.value_or("")}}
                  << std::endl;
        // A failed run does not stop the series; it only decides the result.
        allWell &= !problem;
    }
    return allWell;
}

} // namespace

int main(int argc, char** argv) try {
    Options options;
    TourOptions tourOptions;
    std::string size = "1280x720", seeds = "1-1";
    double minutes = 1;

    CLI::App cli("Runs Wobbletune headless on a virtual clock.", "wobbletune-drive");
    // Exactly one subcommand must be given. `fallthrough` lets the general options stand after its
    // name too, as in "tour --size 800x600".
    cli.require_subcommand(1)->fallthrough();
    cli.add_option("--size", size, "Of the screen")->type_name("WxH")->capture_default_str();
    cli.add_option("--seed", options.seed, "Of the app's random numbers")->capture_default_str();
    cli.add_option("--arch", options.architecture, "The processor to report")->capture_default_str();
    cli.add_option("--app-dir", options.appDirectory, "By default the built one");
    cli.add_option("--storage", options.storage, "By default a new temporary folder");
    cli.add_option("--server", options.server, "By default the built site is served on a free loopback port");
    cli.add_flag("--verbose", options.verbose, "Print the app's log");
    const CLI::App* script = cli.add_subcommand("script", "Answer commands from standard input with JSON");
    CLI::App* touring = cli.add_subcommand("tour", "Play every item to its end");
    touring->add_option("--only", tourOptions.only, "Items whose names begin with this");
    touring->add_option("--out", tourOptions.out, "A folder for pictures and an index.html");
    touring->add_flag("--timed", tourOptions.timed, "Draw and time every frame");
    CLI::App* monkeying = cli.add_subcommand("monkey", "Behave like a toddler");
    monkeying->add_option("--seeds", seeds, "One run for each")->type_name("A-B");
    monkeying->add_option("--minutes", minutes, "Virtual minutes a run")->check(CLI::PositiveNumber);
    monkeying->add_option("--only", tourOptions.only, "Items whose names begin with this");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    }
    if (!parseSize(size)) throw std::runtime_error("--size takes a size such as 1280x720");
    options.size = *parseSize(size);

    // A subcommand converts to true when it was the one given. As one of the three is required,
    // neither script nor tour means monkey.
    if (!*script)
        return (*touring ? tour(options, tourOptions) : runMonkeys(options, seeds, minutes, tourOptions.only)) ? 0 : 1;
    Driver driver(options);
    runScript(driver, std::cin, std::cout);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wobbletune-drive: {}\n", error.what());
    return 2;
}
