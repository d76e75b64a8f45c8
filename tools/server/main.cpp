/*
 * Runs the site server as a command until a signal ends it. The options are parsed first, then the
 * ending signals are blocked, and only then is the server built. It exits with 0 after a signal, 2
 * for bad options and 1 for any other standard exception.
 */
#include "platform/Config.h"
#include "server/SiteServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

int main(int argc, char** argv) try {
    wt::SiteServer::Options site{.folder = wt::builtContent("site")};
    CLI::App options("Serves the Wobbletune content site. Prints its address, and runs until it is interrupted.");
    options.add_option("--site", site.folder, "The folder to serve")->capture_default_str();
    options.add_option("--host", site.host, "The address to listen on")->capture_default_str();
    options.add_option("--port", site.port, "The port; by default a free one")->check(CLI::Range(0, 65535));
    options.add_option("--answers", site.answersFile, "A file that questionnaire answers are appended to");
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Success, thrown for --help, derives from ParseError, so it has to be caught first.
        return options.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "wobbletune-server: {}\n", error.what());
        return 2;
    }

    // Blocked before the server's threads start, so that only this thread takes them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int ending : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, ending);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const wt::SiteServer server(site);
    fmt::print("{}\n", server.url());
    // Piped output is buffered, and a reader waiting for the address would get nothing while the
    // program sits in sigwait.
    std::fflush(stdout);
    int received = 0;
    // Taking the signal here lets main return normally, so the server's destructor stops and joins
    // its thread.
    sigwait(&endings, &received);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "wobbletune-server: {}\n", error.what());
    return 1;
}
