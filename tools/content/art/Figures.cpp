/*
 * Supplies named figures and lettering as shapes. A figure comes from the app's own drawings if
 * there is one, and otherwise from an icon set, whose SVG text SvgReader turns into marks.
 * SvgReader first indexes the elements by id and then draws the tree, passing style and opacity
 * down. Lettering is laid out as glyphs by Fonts and centred, with ranges of text to colour single
 * letters.
 */
#include "content/art/Figures.h"

#include "content/Sources.h"
#include "content/art/OwnFigures.h"
#include "platform/core/Strings.h"
#include "platform/display/Fonts.h"
#include "platform/storage/Xml.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace wt::content {
namespace {

// Parsed on first use and then kept, so a program that draws only its own figures never reads the
// file.
const nlohmann::json& figureSet() {
    static const auto set =
        nlohmann::json::parse(readSource("node_modules/@iconify-json/fluent-emoji-flat/icons.json"));
    return set;
}

/// Reads the little of SVG that the figure set uses. Blurs are left out and gradients become their first colour.
class SvgReader {
public:
    Shape read(const Xml& svg) {
        // Comes before drawing because an element may refer to one that stands later. The index
        // points into `svg`, which has to live until the drawing is done.
        index(svg);
        // Black is what SVG fills with when nothing else is said.
        return draw(svg, {{"fill", "#000"}}, 1);
    }

private:
    using Style = std::map<std::string, std::string>;

    void index(const Xml& element) {
        byId_["#" + element.attribute("id")] = &element;
        for (const Xml& child : element.children) index(child);
    }
    // Takes both "url(#a)" and "#a", the first from paints and the second from `use`. An unknown
    // id throws.
    const Xml& referenced(const std::string& text) const {
        return *byId_.at(text.starts_with("url(") ? text.substr(4, text.size() - 5) : text);
    }

    // No paint results from "none", an empty text or a colour given by name. Short colours double
    // their digits: "#1af" reads as "11aaff".
    std::optional<Color> color(const std::string& text, double alpha) const {
        if (text.starts_with("url(")) return color(referenced(text).children.at(0).attribute("stop-color"), alpha);
        if (!text.starts_with('#')) return std::nullopt;
        const std::string digits =
            text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]} : text.substr(1);
        return Color(std::uint32_t(std::stoul(digits, nullptr, 16)), alpha);
    }

    // Whatever isn't a matrix is read as a rotation with an optional centre: "rotate(30 8 8)"
    // moves (8, 8) to the origin, turns by 30 and moves back. Numbers have to be set apart by
    // spaces.
    static Matrix transform(const std::string& text) {
        if (text.empty()) return {};
        std::istringstream in(text.substr(text.find('(') + 1));
        std::array<double, 6> v{};
        for (double& value : v) in >> value;
        if (text.starts_with("matrix")) return {v[0], v[1], v[2], v[3], v[4], v[5]};
        return Matrix::placing({v[1], v[2]}, 1, 1, v[0]) * Matrix::translation({-v[1], -v[2]});
    }

    static Path geometry(const Xml& element) {
        const auto value = [&](const char* name) { return toNumber(element.attribute(name)).value_or(0); };
        const Point centre{value("cx"), value("cy")};
        if (element.name == "path") return outline(element.attribute("d"));
        if (element.name == "circle") return circlePath(centre, value("r"));
        if (element.name == "ellipse") return Path::ellipse(Rect::around(centre, 2 * value("rx"), 2 * value("ry")));
        if (element.name == "rect")
            return Path::rectangle({value("x"), value("y"), value("width"), value("height")}, value("rx"));
        return {};
    }

    // The style is a copy, so what an element sets reaches its children but not its siblings.
    Shape draw(const Xml& element, Style style, double alpha) const {
        // Definitions appear only where something refers to them.
        if (element.name == "defs") return {};
        for (const auto& [name, value] : element.attributes) style[name] = value;
        // Read from the element and not from the inherited style, or a parent's opacity would
        // count again for each child.
        alpha *= toNumber(element.attribute("opacity")).value_or(1);

        Shape shape;
        shape.mark({.path = geometry(element),
                    .fill = color(style["fill"], alpha),
                    .evenOdd = style["fill-rule"] == "evenodd",
                    .stroke = color(style["stroke"], alpha),
                    .strokeWidth = toNumber(style["stroke-width"]).value_or(1)});
        // Drops a mark that would paint nothing. The children are added later, so they stay.
        if (!shape.drawing().marks().empty() && style["fill"] == "none" && style["stroke"].empty()) shape = {};
        if (element.name == "use") shape.add(draw(referenced(element.attribute("href")), style, alpha));
        for (const Xml& child : element.children) shape.add(draw(child, style, alpha));
        // Applied after the children are in, so a group moves as a whole.
        return shape.transformed(transform(element.attribute("transform")));
    }

    std::map<std::string, const Xml*> byId_;
};

Fonts::Layout layOut(std::string_view text, const TextStyle& style, const std::vector<ColorRange>& colors = {}) {
    // One set of fonts per thread, loaded on the first lettering and used again after that.
    thread_local Fonts fonts(fontFolder);
    return fonts.layOut(std::string(text), style, colors);
}

} // namespace

bool hasFigure(std::string_view name) { return findOwnFigure(name) || figureSet()["icons"].contains(name); }

Shape figure(std::string_view name, double size) {
    if (const DrawFigure draw = findOwnFigure(name)) return draw().fitted(Rect::around({}, size, size));
    if (!hasFigure(name)) throw std::runtime_error("there is no figure called \"" + std::string(name) + "\"");
    const std::string body = figureSet()["icons"][std::string(name)]["body"];
    // The body may hold several elements side by side, so it is wrapped to give the parser a
    // single root.
    return SvgReader().read(Xml::parse("<svg>" + body + "</svg>").value()).fitted(Rect::around({}, size, size));
}

Shape lettering(std::string_view text, double size, Color color) {
    return Shape(layOut(text, {.size = size, .color = color, .bold = true, .align = Align::Centre}).glyphs).centred();
}

// The index counts bytes, and the highlight covers exactly one.
Shape highlightedLettering(std::string_view text, double size, Color color, std::size_t index, Color highlight) {
    return Shape(layOut(text, {.size = size, .color = color, .bold = true}, {{index, index + 1, highlight}}).glyphs)
        .centred();
}

Shape rainbowLettering(std::string_view text, double size) {
    constexpr std::array colors = {palette::red,  palette::orange, palette::green,
                                   palette::blue, palette::purple, palette::pink};
    std::vector<ColorRange> ranges;
    // Colours advance with the ranges and not with the text, so spaces use none up: in "A B", A is
    // red and B orange.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] > ' ') ranges.push_back({i, i + 1, colors[ranges.size() % colors.size()]});
    const auto layout = layOut(text, {.size = size, .bold = true, .align = Align::Centre}, ranges);
    return Shape(layout.glyphs).centred().rimmed(palette::white, size * 0.11);
}

} // namespace wt::content
