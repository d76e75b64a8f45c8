#pragma once

#include <memory>
#include <string>
#include <vector>

namespace wt {

/// Serves a built content site over HTTP on threads of its own, from construction to destruction.
/// Besides the files it answers the two base lookups with its own address and takes the questionnaire's post.
class SiteServer {
public:
    struct Options {
        std::string folder;
        std::string host = "127.0.0.1";
        int port = 0;            ///< 0 takes a free one
        std::string answersFile; ///< posts are appended to it, a line each; without one they are kept only in memory
    };

    /// Throws `std::runtime_error` when it cannot listen.
    explicit SiteServer(const Options& options);
    ~SiteServer();

    /// Without a final slash.
    const std::string& url() const;
    /// The bodies of the latest posts, oldest first.
    std::vector<std::string> posts() const;
    /// While set, every request is answered with an error.
    void setFailing(bool failing);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace wt
