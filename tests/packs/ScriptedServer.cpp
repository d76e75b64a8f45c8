/*
 * Runs an HTTP server on a thread of its own and answers from a table that the test fills. Each
 * request is noted by path under a mutex, which the test's calls also take, since both sides work
 * at once. A body can come whole, without a length, cut short or stalled. The destructor first
 * releases stalled answers, then stops the server and joins its thread.
 */
#include "packs/ScriptedServer.h"

#include <httplib.h>

#include <utility>

namespace wt::test {

struct ScriptedServer::State {
    void respond(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        requests.push_back(request.path);
        // A copy, because the body is sent after this method has returned and the lock is gone.
        // The test may replace the entry meanwhile.
        const Answer answer = answers.contains(request.path) ? answers[request.path] : Answer{.status = 404};
        response.status = answer.status;
        if (answer.manner == Answer::Manner::Whole) return response.set_content(answer.body, "text/plain");
        if (answer.manner == Answer::Manner::WithoutLength) {
            return response.set_chunked_content_provider("text/plain", [answer](std::size_t, httplib::DataSink& sink) {
                sink.write(answer.body.data(), answer.body.size());
                sink.done();
                return true;
            });
        }
        // The full length is announced but just a share is sent, so the client can tell that the
        // body is incomplete.
        response.set_content_provider(
            answer.body.size(), "text/plain", [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(answer.body.data(), std::size_t(double(answer.body.size()) * answer.share));
                // Holds the connection open until the server closes. A cut answer skips the loop
                // and breaks off at once.
                while (answer.manner == Answer::Manner::Stalled && !closing)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                return false;
            });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> closing = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

ScriptedServer::ScriptedServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.Get(".*", [this](const auto& request, auto& response) { state_->respond(request, response); });
    server.set_tcp_nodelay(true);
    // The system picks a free port. Binding before the thread starts means that url() has a valid
    // number from then on.
    state_->port = server.bind_to_any_port("127.0.0.1");
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Has to come first: a stalled answer waits for this flag, and the server cannot finish while
    // one is running.
    state_->closing = true;
    state_->server.stop();
    state_->thread.join();
}

std::string ScriptedServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

Addresses ScriptedServer::addresses() const {
    return {{url("/p1"), url("/p2"), url("/p3")}, url("/site"), url("/second"), url("/server"), url("/sounds")};
}

void ScriptedServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[path] = std::move(answer);
}

std::vector<std::string> ScriptedServer::takeRequests() {
    const std::lock_guard lock(state_->mutex);
    return std::exchange(state_->requests, {});
}

} // namespace wt::test
