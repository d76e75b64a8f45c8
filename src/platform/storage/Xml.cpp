/*
 * Converts between XML text and plain `Xml` values by way of a pugixml tree. Parsing copies the
 * tree, so the result needs neither the parser nor the input afterwards. Lookups return pointers
 * into `children`, which hold only while that vector is unchanged.
 */
#include "platform/storage/Xml.h"

#include "platform/core/Strings.h"

#include <pugixml.hpp>

#include <sstream>

namespace wt {
namespace {

// Bounds the recursion of `convert`. The root has depth 1, so an element at depth 64 is accepted
// and one at 65 fails the whole document.
constexpr int deepestNesting = 64;

bool convert(pugi::xml_node node, Xml& out, int depth) {
    if (depth > deepestNesting) return false;
    out.name = node.name();
    for (const auto attribute : node.attributes()) out.attributes.emplace_back(attribute.name(), attribute.value());
    std::string text;
    for (const auto child : node.children()) {
        // Text pieces between child elements are joined: "<a>x<b/>y</a>" gives `a` the text "xy".
        if (child.type() != pugi::node_element)
            text += child.value();
        else if (!convert(child, out.children.emplace_back(), depth + 1))
            return false;
    }
    out.text = trimmed(text);
    return true;
}

void append(const Xml& xml, pugi::xml_node parent) {
    auto node = parent.append_child(xml.name.c_str());
    for (const auto& [name, value] : xml.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Text is written ahead of the child elements, so its place among them does not survive a
    // round trip.
    if (!xml.text.empty()) node.text() = xml.text.c_str();
    for (const Xml& child : xml.children) append(child, node);
}

} // namespace

std::optional<Xml> Xml::parse(std::string_view document) {
    pugi::xml_document parsed;
    Xml root;
    if (!parsed.load_buffer(document.data(), document.size()) || !convert(parsed.document_element(), root, 1))
        return std::nullopt;
    return root;
}

std::string Xml::toDocument() const {
    pugi::xml_document document;
    append(*this, document);
    std::ostringstream out;
    document.save(out, " ");
    return std::move(out).str();
}

std::string Xml::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return {};
}

const Xml* Xml::child(std::string_view childName) const {
    const auto found = childrenNamed(childName);
    return found.empty() ? nullptr : found.front();
}

std::string Xml::childText(std::string_view childName) const {
    const Xml* found = child(childName);
    return found ? found->text : std::string();
}

// The pointers keep document order, which is why `child` can take the front one as the first.
std::vector<const Xml*> Xml::childrenNamed(std::string_view childName) const {
    std::vector<const Xml*> found;
    for (const Xml& element : children)
        if (element.name == childName) found.push_back(&element);
    return found;
}

} // namespace wt
