/*
 * Text helpers that split, join, trim, change case, read numbers and encode bytes. They share no
 * state, and the number readers return nothing for text that is not wholly a number.
 */
#include "platform/core/Strings.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace wt {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    // An empty separator would be found at 0 for ever, so it yields the whole text as one part.
    // The rest after the last separator is added below, even when empty.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    // The first part is known by its address, so an empty first part is still followed by a
    // separator.
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string upperCase(std::string_view text) {
    std::string out(text);
    // The cast matters because std::toupper is undefined for negative char values.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::optional<double> toNumber(std::string_view text) {
    text = trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "12px", and the last test refuses "inf" and "nan", which from_chars
    // can read.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> toInt(std::string_view text) {
    const auto value = toNumber(text);
    // Reading through a double accepts "1e3" and "3.0" but not "3.5". The limit lies inside the
    // range of a 32-bit int, so the conversion can't overflow.
    if (!value || *value != std::floor(*value) || std::abs(*value) > 2e9) return std::nullopt;
    return int(*value);
}

std::string percentEncoded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Works byte by byte, so a UTF-8 "é" becomes %C3%A9.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 128 && std::isalnum(byte)) || contains("-._~", {&c, 1}))
            out += c;
        else
            out += fmt::format("%{:02X}", byte);
    }
    return out;
}

} // namespace wt
