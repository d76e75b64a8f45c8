#pragma once

#include "platform/time/Millis.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

struct Request {
    std::string url;
    /// When not empty, the request is a form post of these fields.
    std::vector<std::pair<std::string, std::string>> form;
    /// It fails when nothing has arrived for this long.
    Millis patience = 15s;
    /// Bytes so far and bytes in all; the total is 0 when the server does not tell.
    std::function<void(std::uint64_t, std::uint64_t)> onProgress;
};

/// The body of a successful answer; nothing after any error, a status other than 2xx included.
using Reply = std::optional<std::string>;

/// Whether a text is a well-formed http or https address without control characters.
bool isWebAddress(const std::string& text);

/// Percent-encodes each name of a path that is to be appended to an address.
std::string urlPath(std::string_view path);

} // namespace wt
