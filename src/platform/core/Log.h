#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace wt {

/// Free-form debug lines. No behaviour depends on them.
class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    explicit Log(Sink sink) : sink_(std::move(sink)) {}

    template <class... Args> void line(fmt::format_string<Args...> format, Args&&... args) {
        if (sink_) sink_(fmt::format(format, std::forward<Args>(args)...));
    }
    /// Art, a clip or a sound was asked for and not found. Each is logged once.
    void missing(const std::string& what) {
        if (missing_.insert(what).second) line("missing: {}", what);
    }
    std::set<std::string> takeMissing() { return std::exchange(missing_, {}); }

private:
    Sink sink_;
    std::set<std::string> missing_;
};

} // namespace wt
