#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Keeps empty elements: "a$$" split at "$" has three.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view trimmed(std::string_view text);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

/// The whole text, white space around it aside, as a finite decimal number.
std::optional<double> toNumber(std::string_view text);
std::optional<int> toInt(std::string_view text);

/// "o" and 3 give "o3": the way art numbers its clips.
inline std::string numbered(std::string_view prefix, int number, std::string_view suffix = {}) {
    return std::string(prefix).append(std::to_string(number)).append(suffix);
}

/// Everything but letters, digits and "-._~" becomes %XX.
std::string percentEncoded(std::string_view text);

} // namespace wt
