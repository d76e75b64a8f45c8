#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

/// An XML element as a plain value. What is absent reads as empty.
struct Xml {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text; ///< its own text, without white space at either end
    std::vector<Xml> children;

    /// The root element; nothing when the document is not well formed.
    static std::optional<Xml> parse(std::string_view document);
    std::string toDocument() const;

    std::string attribute(std::string_view attributeName) const;
    /// The first child of that name, or null.
    const Xml* child(std::string_view childName) const;
    std::string childText(std::string_view childName) const;
    std::vector<const Xml*> childrenNamed(std::string_view childName) const;
};

} // namespace wt
