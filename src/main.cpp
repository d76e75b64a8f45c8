/*
 * Turns the command line into a Config and a set of server addresses, then runs the app's document
 * in a window until it ends. Defaults are filled in first, so that options replace just what the
 * user names. Bad usage exits with status 2, a folder or window problem with 1, and both print
 * their reason to stderr.
 */
#include "platform/sdl/Window.h"
#include "shell/DocumentClass.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace wt;

namespace {

constexpr const char* defaultServer = "http://127.0.0.1:8642";

int fail(const std::string& why, int status = 1) {
    fmt::print(stderr, "wobbletune: {}\n", why);
    return status;
}

/// Each overrides what --server gives.
void addAddressOptions(CLI::App& options, Addresses& addresses) {
    // The middle element is a reference, so each option writes straight into the caller's
    // addresses. That object has to outlive the parse, not just this call.
    const std::tuple<const char*, std::string&, const char*> settings[] = {
        {"--probe-site-1", addresses.probeSites[0], "The page tried first to tell whether there is a network"},
        {"--probe-site-2", addresses.probeSites[1], "The page tried second"},
        {"--probe-site-3", addresses.probeSites[2], "The page tried last"},
        {"--content-site", addresses.contentSite, "Base lookups, mirror, activity files, questionnaire and credits"},
        {"--second-content-site", addresses.secondContentSite, "Activity files, by turns with the content site"},
        {"--content-server", addresses.contentServer, "The archives of packs and stories"},
        {"--sound-server", addresses.soundServer, "Shared sounds"},
        {"--feedback-host", addresses.feedbackHost, "Takes the answers to the questionnaire"},
        {"--store-page", addresses.storePage, "The page where the app can be rated"},
        {"--support-mail", addresses.supportMail, "The mail address for support"},
    };
    for (const auto& [name, value, help] : settings) options.add_option(name, value, help)->group("Addresses");
}

} // namespace

int main(int argc, char** argv) {
    Config config{.appDirectory = builtContent("app"),
                  .storage = userStorageFolder(),
                  .picturesFolder = userPicturesFolder(),
                  .seed = std::random_device()(),
                  .logSink = [](const std::string& line) { fmt::print(stderr, "{}\n", line); }};
    Addresses addresses = Addresses::servedBy(defaultServer);
    std::string window;

    CLI::App options("Songs, stories and games for children under five. Escape is the back key; Ctrl+Q quits.",
                     "wobbletune");
    // An option given twice takes its last value instead of being an error. The setting is
    // inherited by options added after it, so it stands before them.
    options.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    options.set_version_flag("--version", "wobbletune " + Device::appVersion());
    options.add_option("--window", window, "A window of this size, not the full screen")->type_name("WxH");
    options.add_option("--arch", config.facts.architecture, "The processor to report; only ARM has a back key")
        ->capture_default_str();
    options.add_option("--storage", config.storage, "Where downloads and flags are kept")->capture_default_str();
    options.add_option("--app-dir", config.appDirectory, "The content that comes with the app")->capture_default_str();
    // Replaces the whole set of addresses. CLI11 runs option callbacks in the order the options
    // were added, not the order typed, so this one has to be added before the single addresses, or
    // it would wipe out what they set.
    options
        .add_option_function<std::string>(
            "--server", [&](const std::string& url) { addresses = Addresses::servedBy(url); },
            std::string("Sets every address to one copy of the content site; by default ") + defaultServer)
        ->group("Addresses");
    addAddressOptions(options, addresses);
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        return fail(error.what(), 2);
    }

    const auto size = parseSize(window);
    // An empty string means that the option was not given and the full screen is used; text that
    // does not parse as a size is a usage error.
    if (!window.empty() && !size) return fail("--window takes a size such as 1280x720", 2);
    if (const auto problem = checkFolders(config)) return fail(*problem);
    // The lambda holds main's addresses by reference, which works because they stay alive for the
    // whole run.
    const auto problem =
        runInWindow(config, size, [&](Scope& scope) { return std::make_shared<DocumentClass>(scope, addresses); });
    return problem ? fail(*problem) : 0;
}
