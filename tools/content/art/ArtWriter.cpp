/*
 * Turns a tree of symbols into the XML text of an art file. Writer walks down from the root clip;
 * whenever a placement or sound action needs a symbol, idOf writes that symbol's element first and
 * hands back its id. Definitions thus come before their use, and the root clip comes last. The
 * free functions make the attributes and bodies, leaving out values that equal a default, so a
 * reader of the format has to assume the same defaults.
 */
#include "content/art/ArtWriter.h"

#include <fmt/core.h>

#include <map>
#include <unordered_map>

namespace wt::content {
namespace {

// Rounds first, so that fmt's shortest form stays short: 12.3456 gives "12.35" and 12.0 gives
// "12". Adding 0.0 turns a negative zero, as from -0.001, into "0" instead of "-0".
std::string number(double value, int decimals = 2) {
    const double unit = std::pow(10, decimals);
    return fmt::format("{}", std::round(value * unit) / unit + 0.0);
}

// Uses numeric references, so '&' becomes "&#38;". Quotes are included because the result also
// goes into attributes.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += c == '&' || c == '<' || c == '>' || c == '"' ? fmt::format("&#{};", int(c)) : std::string(1, c);
    return out;
}

// An empty value drops the attribute altogether; the callers below rely on this to leave out
// defaults.
std::string attribute(std::string_view name, std::string_view value) {
    return value.empty() ? "" : fmt::format(" {}=\"{}\"", name, escaped(value));
}

// Compares before rounding, so a value very close to the fallback is still written.
std::string attribute(std::string_view name, double value, double fallback, int decimals = 2) {
    return value == fallback ? "" : attribute(name, number(value, decimals));
}

std::string flag(std::string_view name, bool set) { return attribute(name, set ? "true" : ""); }

// Opaque colours get six digits. Others get two more for alpha: 0.5 becomes 128, written "80".
std::string color(std::string_view name, std::optional<Color> value) {
    if (!value) return "";
    const std::string alpha = value->alpha == 1 ? "" : fmt::format("{:02x}", int(std::lround(value->alpha * 255)));
    return attribute(name, fmt::format("#{:06x}{}", value->rgb, alpha));
}

// The letters follow the order of Path::Verb. Points lie in one flat array, from which a curve
// takes three, a close none and the others one, so the pointer has to advance in step with the
// verbs.
std::string pathData(const Path& path) {
    std::string text;
    const Point* point = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        text += "MLCZ"[int(verb)];
        const int count = verb == Path::Verb::Curve ? 3 : verb == Path::Verb::Close ? 0 : 1;
        for (int i = 0; i < count; ++i, ++point) text += (i ? " " : "") + number(point->x) + " " + number(point->y);
    }
    return " d=\"" + text + "\"";
}

std::string markElement(const Mark& mark) {
    const std::string start = "  <path" + color("fill", mark.fill) + flag("even-odd", mark.evenOdd) +
                              color("stroke", mark.stroke) +
                              (mark.stroke ? attribute("width", mark.strokeWidth, 1) : "") + pathData(mark.path);
    if (!mark.gradient) return start + "/>\n";
    const Gradient& ramp = *mark.gradient;
    std::string text = start + "><gradient" + attribute("x1", ramp.from.x, 0) + attribute("y1", ramp.from.y, 0) +
                       attribute("x2", ramp.to.x, 0) + attribute("y2", ramp.to.y, 0) + flag("radial", ramp.radial) +
                       ">";
    for (const auto& stop : ramp.stops)
        text += "<color" + attribute("at", stop.at, 0, 3) + color("value", stop.color) + "/>";
    return text + "</gradient></path>\n";
}

// The body starts with the ">" that ends the start tag, since idOf leaves that tag open for bodies
// with attributes of their own.
std::string shapeBody(const Drawing& drawing) {
    std::string text = ">\n";
    std::vector<std::shared_ptr<const Path>> open;
    const auto cropTo = [&](const std::vector<std::shared_ptr<const Path>>& crops) {
        // Crops nest, so only those beyond the common beginning change. With {A, B} open and {A,
        // C} wanted, B is closed and C opened inside A. They are compared by pointer, not by
        // outline.
        const auto shared = std::size_t(std::ranges::mismatch(open, crops).in1 - open.begin());
        for (std::size_t i = shared; i < open.size(); ++i) text += "  </crop>\n";
        for (std::size_t i = shared; i < crops.size(); ++i) text += "  <crop" + pathData(*crops[i]) + ">\n";
        open = crops;
    };
    for (const Mark& mark : drawing.marks()) {
        cropTo(mark.crops);
        text += markElement(mark);
    }
    // Closes whatever the last mark left open.
    cropTo({});
    return text;
}

std::string textBody(const Symbol& field) {
    const TextStyle& style = field.style;
    return attribute("size", style.size, 24) + color("color", style.color) + flag("bold", style.bold) +
           attribute("align", std::array{"", "centre", "right"}[int(style.align)]) +
           attribute("width", style.width, 0) + attribute("height", style.height, 0) +
           attribute("leading", style.leading, 0) + ">" + escaped(field.text);
}

// Each three bytes become four digits, with zeros in place of missing bytes and '=' for digits
// that hold none of the input: the single byte "M" gives "TQ==". The cast to std::uint8_t keeps
// bytes above 127 from spilling ones into the higher bits.
std::string base64(std::string_view bytes) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t bits = 0;
        for (std::size_t k = i; k < i + 3; ++k) bits = bits << 8 | (k < bytes.size() ? std::uint8_t(bytes[k]) : 0);
        for (std::size_t k = 0; k < 4; ++k) text += i + k <= bytes.size() ? digits[(bits >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// Scales keep four decimals and alpha three, as small errors there show more than in positions. A
// tint without alpha is left out.
std::string poseAttributes(const Pose& pose) {
    return attribute("x", pose.x, 0) + attribute("y", pose.y, 0) + attribute("sx", pose.scaleX, 1, 4) +
           attribute("sy", pose.scaleY, 1, 4) + attribute("rotation", pose.rotation, 0) +
           attribute("alpha", pose.alpha, 1, 3) + (pose.tint.alpha > 0 ? color("tint", pose.tint) : "");
}

class Writer {
public:
    std::string write(const Symbol& root, std::string_view name) {
        // Has to run before text_ is read, because it fills text_ with the symbols that the root
        // uses.
        const std::string body = clipBody(root), id = escaped(name);
        return fmt::format("<art version=\"1\" root=\"{}\">\n{}<clip id=\"{}\"{}</clip>\n</art>\n", id, text_, id,
                           body);
    }

private:
    // Looks a symbol up by address, then by its finished text, so that separate but equal symbols
    // share one element.
    std::string idOf(const SymbolRef& symbol) {
        if (const auto known = written_.find(symbol.get()); known != written_.end()) return known->second;
        const char* kind = std::array{"shape", "text", "clip", "sound"}[int(symbol->kind)];
        const std::string body = symbol->kind == Symbol::Kind::Shape  ? shapeBody(*symbol->drawing)
                                 : symbol->kind == Symbol::Kind::Text ? textBody(*symbol)
                                 : symbol->kind == Symbol::Kind::Clip ? clipBody(*symbol)
                                                                      : ">" + base64(*symbol->mp3);
        // The kind is part of the key, so equal bodies of different kinds stay apart. Numbers run
        // across all kinds: "shape-1" may be followed by "clip-2".
        const auto [entry, isNew] =
            idByText_.try_emplace(kind + body, fmt::format("{}-{}", kind, idByText_.size() + 1));
        // Making the body has already added the nested symbols to text_, so this element lands
        // after them.
        if (isNew) text_ += fmt::format("<{} id=\"{}\"{}</{}>\n", kind, entry->second, body, kind);
        return written_[symbol.get()] = entry->second;
    }

    std::string clipBody(const Symbol& clip) {
        std::string text = attribute("frames", clip.frames, 1) + ">\n";
        for (const Label& label : clip.labels)
            text += fmt::format("  <label frame=\"{}\"{}/>\n", label.frame, attribute("name", label.name));
        for (const Placement& placement : clip.placements) text += placeElement(placement, clip.frames);
        for (const FrameAction& action : clip.actions) {
            text += fmt::format("  <{} frame=\"{}\"", actionNames[int(action.kind)], action.frame);
            text += attribute("to", action.target, 0);
            text += attribute(action.kind == FrameAction::Kind::Play ? "path" : "event", action.text);
            text += attribute("symbol", action.sound ? idOf(action.sound) : "") + "/>\n";
        }
        return text;
    }

    // The clip's length is passed in because it is the default for "to": a placement that lasts
    // until the end leaves it out.
    std::string placeElement(const Placement& placement, int frames) {
        std::string text = "  <place" + attribute("symbol", idOf(placement.symbol)) +
                           attribute("name", placement.name) + attribute("depth", placement.depth, 0) +
                           attribute("from", placement.from, 1) + attribute("to", placement.to, frames) +
                           flag("hidden", placement.hidden) + flag("passes-input", placement.passesInput);
        // A single key has nothing to blend with, so its pose goes straight onto the element.
        if (placement.keys.size() == 1) return text + poseAttributes(placement.keys.front().pose) + "/>\n";
        text += ">\n";
        for (const Key& key : placement.keys)
            text += fmt::format("    <key frame=\"{}\"{}{}/>\n", key.frame, poseAttributes(key.pose),
                                attribute("blend", key.blend == Blend::Linear ? "" : blendNames[int(key.blend)]));
        return text + "  </place>\n";
    }

    std::string text_;
    // Keyed by address, which holds as long as the tree being written is alive.
    std::map<const Symbol*, std::string> written_;
    std::unordered_map<std::string, std::string> idByText_;
};

} // namespace

std::string writeArt(const Art& root, std::string_view name) { return Writer().write(*root.symbol, name); }

} // namespace wt::content
