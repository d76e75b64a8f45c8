/*
 * Runs an HTTP server in the background over one folder and collects posted answers. The
 * constructor resolves the folder, registers the handlers, binds the port and starts the listening
 * thread, which the destructor stops. A request first passes the pre-routing check, which may
 * refuse it, and then goes to the first route that matches. The workers and the owner share one
 * State, where a mutex guards the posts and an atomic flag switches on failure.
 */
#include "server/SiteServer.h"

#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

#include <httplib.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace wt {
namespace {

constexpr std::size_t largestPost = 64 << 10;
constexpr std::size_t postsKept = 100;

const char* typeOf(const fs::path& file) {
    constexpr std::pair<std::string_view, const char*> types[] = {{".html", "text/html; charset=utf-8"},
                                                                  {".php", "text/html; charset=utf-8"},
                                                                  {".xml", "text/xml"},
                                                                  {".art", "text/xml"},
                                                                  {".mp3", "audio/mpeg"},
                                                                  {".zip", "application/zip"}};
    // The match is exact, so ".HTML" falls through to the default type.
    for (const auto& [extension, type] : types)
        if (file.extension() == extension) return type;
    return "application/octet-stream";
}

} // namespace

struct SiteServer::State {
    /// `request.path` is already decoded.
    void serveFile(const httplib::Request& request, httplib::Response& response) const {
        // Each status is set before the check that may return, so an early return leaves 400 or
        // 404 as the answer.
        response.status = 400;
        if (contains(request.path, "..") || request.path.find('\0') != std::string::npos) return;
        response.status = 404;
        std::error_code error;
        // Links are resolved before the prefix check below, whose added slash keeps a root of
        // /a/site from matching /a/site2/x.
        const fs::path file =
            fs::canonical(root.string() + request.path + (request.path.ends_with('/') ? "index.html" : ""), error);
        // A link may not lead out of the folder either.
        if (error || !file.string().starts_with(root.string() + "/")) return;
        if (auto bytes = readWholeFile(file)) {
            response.status = 200;
            response.body = std::move(*bytes);
            response.set_header("Content-Type", typeOf(file));
        }
    }

    void takePost(httplib::Response& response, const httplib::ContentReader& read) {
        // The library bounds only a body that states its length.
        std::string body;
        // Returning false ends the read, so 65536 bytes pass and a longer body gets 413, as does a
        // read that fails midway.
        if (!read([&](const char* bytes, std::size_t count) {
                return body.append(bytes, count).size() <= largestPost;
            })) {
            response.status = 413;
            return;
        }
        // Keeps each post to one line of the file: "a\r\nb" becomes "ab".
        std::erase_if(body, [](char c) { return c == '\n' || c == '\r'; });
        // Held through the file write too, so that lines from concurrent posts cannot mix.
        const std::lock_guard lock(mutex);
        if (posts.size() == postsKept) posts.erase(posts.begin());
        posts.push_back(body);
        // std::endl flushes, so a failed write shows in good(). The post stays in memory even when
        // the answer is 500.
        const bool stored =
            answersFile.empty() || (std::ofstream(answersFile, std::ios::app) << body << std::endl).good();
        response.status = stored ? 200 : 500;
        response.set_content(stored ? "thanks" : "cannot store the answers", "text/plain");
    }

    fs::path root;
    std::string answersFile;
    std::string url;
    std::atomic<bool> failing = false;
    std::mutex mutex;
    std::vector<std::string> posts;
    httplib::Server server;
    std::thread thread;
};

SiteServer::SiteServer(const Options& options) : state_(std::make_unique<State>()) {
    using namespace httplib;
    State& state = *state_;
    std::error_code error;
    state.root = fs::canonical(options.folder, error);
    if (error) throw std::runtime_error("there is no site at " + options.folder);
    state.answersFile = options.answersFile;

    Server& server = state.server;
    server.new_task_queue = [] { return new ThreadPool(4); };
    server.set_payload_max_length(largestPost);
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Anything but GET, HEAD and the one accepted form post gets 405, so the catch-all Post route
    // sees that path alone. While failing is set, allowed requests get 503.
    server.set_pre_routing_handler([&state](const Request& request, Response& response) {
        const bool isAnswers = request.method == "POST" && request.path == "/registration/feedback.php" &&
                               !request.is_multipart_form_data();
        const bool allowed = request.method == "GET" || request.method == "HEAD" || isAnswers;
        if (allowed && !state.failing) return Server::HandlerResponse::Unhandled;
        response.status = allowed ? 503 : 405;
        return Server::HandlerResponse::Handled;
    });
    // These come before the catch-all Get, because the library takes the first route that matches.
    for (const auto& [page, base] : {std::pair{"download", "/"}, {"downloadstory", "/StoryFiles/"}}) {
        server.Get(std::string("/wobbletune-googleplay/") + page + "\\.php",
                   [base = base](const Request& request, Response& response) {
                       response.set_content("http://" + request.get_header_value("Host") + base, "text/plain");
                   });
    }
    server.Get(".*", [&state](const Request& request, Response& response) { state.serveFile(request, response); });
    // This handler form leaves the body unread, so takePost can cut it off early.
    server.Post(".*", [&state](const Request&, Response& response, const ContentReader& read) {
        state.takePost(response, read);
    });

    const int port = options.port == 0                                 ? server.bind_to_any_port(options.host)
                     : server.bind_to_port(options.host, options.port) ? options.port
                                                                       : -1;
    if (port < 0) throw std::runtime_error("cannot listen on " + numbered(options.host + ":", options.port));
    state.url = numbered("http://" + options.host + ":", port);
    // The port is already bound, so a failure to bind has thrown before this thread exists. The
    // wait below matters because stop() does nothing on a server that is not yet running, and the
    // destructor's join would then hang.
    state.thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

SiteServer::~SiteServer() {
    // Makes the listening call return; without it the join would wait forever.
    state_->server.stop();
    state_->thread.join();
}

const std::string& SiteServer::url() const { return state_->url; }

std::vector<std::string> SiteServer::posts() const {
    const std::lock_guard lock(state_->mutex);
    return state_->posts;
}

// Takes effect at the pre-routing check, so a request already past it is unaffected.
void SiteServer::setFailing(bool failing) { state_->failing = failing; }

} // namespace wt
