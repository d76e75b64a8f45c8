#pragma once

#include "kit/Addresses.h"

#include <map>
#include <memory>
#include <vector>

namespace wt::test {

/// A real HTTP server on loopback that answers each path as a test tells it to, and 404 otherwise.
class ScriptedServer {
public:
    struct Answer {
        enum class Manner { Whole, WithoutLength, Cut, Stalled };
        std::string body;
        int status = 200;
        Manner manner = Manner::Whole;
        double share = 0.5; ///< of the body, sent before a cut or a stall
    };

    ScriptedServer();
    ~ScriptedServer();

    /// Probes under /p1 to /p3, and the sites under /site, /second, /server and /sounds.
    Addresses addresses() const;
    std::string url(const std::string& path) const;
    void answer(const std::string& path, Answer answer);
    /// The paths asked for since the last call.
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace wt::test
