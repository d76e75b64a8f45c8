/*
 * Turns the text of an XML art file into a tree of symbols, or into a message that says why it was
 * refused. `readArt` checks the size, parses the XML and gives the top element to a `Reader`,
 * which defines symbols in file order and files them by id, so that later clips and sound actions
 * can refer to earlier symbols. The small functions before it turn attributes and elements into
 * values. Whatever finds a bad value calls `refuse`, whose exception unwinds to `readArt`, so a
 * file is taken whole or not at all.
 */
#include "platform/art/ArtReader.h"

#include "platform/core/Strings.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>
#include <unordered_map>

namespace wt {
namespace {

namespace limit {
constexpr std::size_t fileSize = 64 << 20;
constexpr std::size_t textLength = 20'000;
constexpr int frames = 100'000;
constexpr int nesting = 32;
constexpr int crops = 4;
constexpr long objects = 100'000; // that one symbol can expand to
constexpr double coordinate = 1e5;
constexpr double scale = 1e3;
} // namespace limit

using Element = pugi::xml_node;

// The message names the element and its place in the text, as in "<path> at byte 120: bad width".
// `readArt` catches it and returns it as the error.
[[noreturn]] void refuse(Element element, std::string_view why) {
    throw std::runtime_error(fmt::format("<{}> at byte {}: {}", element.name(), element.offset_debug(), why));
}

// A missing attribute gives the fallback, which is not checked against the range. Both bounds are
// themselves allowed.
double number(Element element, const char* name, double fallback, double low = -limit::coordinate,
              double high = limit::coordinate) {
    const auto attribute = element.attribute(name);
    if (!attribute) return fallback;
    const auto value = toNumber(attribute.value());
    if (!value || *value < low || *value > high) refuse(element, fmt::format("bad {}", name));
    return *value;
}

// The range is checked before the fraction is cut off. With a low bound of 1, "2.9" gives 2, while
// "0.5" is refused and does not become 0.
int whole(Element element, const char* name, int fallback, int low, int high) {
    return int(number(element, name, fallback, low, high));
}

// A missing or empty attribute gives nothing, which callers read as "not filled", "not stroked" or
// their own default.
std::optional<Color> color(Element element, const char* name) {
    const std::string_view text = element.attribute(name).value();
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Takes "#RRGGBB" or "#RRGGBBAA". The conversion must reach the end of the text, so one
    // character that is not a hex digit refuses the whole color.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, value, 16).ptr != end)
        refuse(element, fmt::format("bad {}", name));
    // With nine characters the last two are the opacity: "#FF000080" is split into 0xFF0000 and
    // 0x80 / 255, about 0.5.
    return text.size() == 7 ? Color{value} : Color{value >> 8, (value & 0xFF) / 255.0};
}

// The position in `names` becomes the enum's value, so each list must keep the order of its enum:
// in {"left", "centre", "right"}, "right" gives the value 2.
template <class Enum, std::size_t N>
Enum choice(Element element, std::string_view name, const std::array<std::string_view, N>& names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) refuse(element, fmt::format("\"{}\" is unknown", name));
    return Enum(found - names.begin());
}

Path outline(Element element) {
    auto path = Path::parse(element.attribute("d").value());
    if (!path) refuse(element, "bad outline");
    return std::move(*path);
}

// Needs 1 to 64 colors. A stop without a value counts as black, and one without a position sits at
// 0.
Gradient gradient(Element element) {
    Gradient result{.from = {number(element, "x1", 0), number(element, "y1", 0)},
                    .to = {number(element, "x2", 0), number(element, "y2", 0)},
                    .radial = element.attribute("radial").as_bool()};
    for (const Element stop : element.children("color"))
        result.stops.push_back({number(stop, "at", 0, 0, 1), color(stop, "value").value_or(0)});
    if (result.stops.empty() || result.stops.size() > 64) refuse(element, "bad number of colors");
    return result;
}

// A crop makes no mark itself: it adds its outline to the list that its children's marks carry,
// and the function calls itself for them.
void addMarks(Drawing& drawing, Element parent, const std::vector<std::shared_ptr<const Path>>& crops) {
    for (const Element element : parent.children()) {
        if (std::string_view(element.name()) == "crop") {
            // With four crops already in force a fifth is refused, which also bounds the
            // recursion.
            if (crops.size() == limit::crops) refuse(element, "nested too deeply");
            // Works on a copy, so the crop ends with its element and later siblings do not get it.
            // The outlines are shared pointers, so marks within one crop hold the same pointer.
            auto inner = crops;
            inner.push_back(std::make_shared<Path>(outline(element)));
            addMarks(drawing, element, inner);
            continue;
        }
        // Stray text between elements is a node with an empty name and is refused here too.
        if (std::string_view(element.name()) != "path") refuse(element, "does not belong in a shape");
        Mark mark{.path = outline(element),
                  .fill = color(element, "fill"),
                  .evenOdd = element.attribute("even-odd").as_bool(),
                  .stroke = color(element, "stroke"),
                  .strokeWidth = number(element, "width", 1, 0, 1000),
                  .crops = crops};
        if (const Element ramp = element.child("gradient")) mark.gradient = gradient(ramp);
        drawing.add(std::move(mark));
    }
}

// What is left out changes nothing: scale 1, full opacity, and a tint of zero opacity. Negative
// scales are allowed and mirror the art.
Pose pose(Element element) {
    return {.x = number(element, "x", 0),
            .y = number(element, "y", 0),
            .scaleX = number(element, "sx", 1, -limit::scale, limit::scale),
            .scaleY = number(element, "sy", 1, -limit::scale, limit::scale),
            .rotation = number(element, "rotation", 0),
            .alpha = number(element, "alpha", 1, 0, 1),
            .tint = color(element, "tint").value_or(Color{0, 0})};
}

// Each digit adds six bits, and a byte is taken from the top as soon as eight are waiting. `count`
// is the number of bits still waiting: for "TWFu" it goes 6, 4, 2, 0 and the bytes are "Man". Bits
// left over at the end are dropped, so "TWE=" gives "Ma".
std::string fromBase64(Element element) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : std::string_view(element.child_value())) {
        const auto digit = digits.find(c);
        if (digit == std::string_view::npos) continue; // padding and line breaks
        bits = bits << 6 | std::uint32_t(digit);
        if ((count += 6) >= 8) bytes += char(bits >> (count -= 8));
    }
    return bytes;
}

class Reader {
public:
    SymbolRef read(Element art) {
        if (std::string_view(art.name()) != "art" || art.attribute("version").as_int() != 1)
            refuse(art, "not an art file of version 1");
        // All symbols are defined before the root is looked up, so the root may be any clip in the
        // file.
        for (const Element element : art.children()) define(element);
        const SymbolRef root = find(art, "root").symbol;
        if (root->kind != Symbol::Kind::Clip) refuse(art, "the root is not a clip");
        return root;
    }

private:
    // What a symbol costs when it is placed, itself included. A clip that holds two shapes has a
    // nesting of 2 and 3 objects.
    struct Definition {
        SymbolRef symbol;
        int nesting = 1;
        long objects = 1;
    };

    /// Only earlier symbols can be named, so there can be no cycle.
    const Definition& find(Element element, const char* attribute) const {
        // The reference that is returned stays valid as more symbols are defined, because an
        // `unordered_map` does not move its elements.
        const auto found = defined_.find(element.attribute(attribute).value());
        if (found == defined_.end()) refuse(element, fmt::format("its {} is not defined above it", attribute));
        return found->second;
    }

    void define(Element element) {
        auto symbol = std::make_shared<Symbol>();
        // Shares the symbol, which is filled in below. `readClip` raises the two counts, so the
        // definition is stored after that.
        Definition definition{symbol};
        symbol->id = element.attribute("id").value();
        symbol->kind = choice<Symbol::Kind, 4>(element, element.name(), {"shape", "text", "clip", "sound"});
        switch (symbol->kind) {
        case Symbol::Kind::Shape: {
            auto drawing = std::make_shared<Drawing>();
            addMarks(*drawing, element, {});
            symbol->drawing = std::move(drawing);
            break;
        }
        case Symbol::Kind::Text: readText(*symbol, element); break;
        case Symbol::Kind::Clip: readClip(*symbol, element, definition); break;
        case Symbol::Kind::Sound: symbol->mp3 = std::make_shared<std::string>(fromBase64(element)); break;
        }
        // The symbol is stored only once it is complete, so a clip that places itself does not
        // find its own id and is refused. `emplace` keeps the first symbol when an id is repeated.
        if (!defined_.emplace(symbol->id, definition).second) refuse(element, "its id is taken");
    }

    static void readText(Symbol& symbol, Element element) {
        symbol.text = element.child_value();
        // Counts bytes of UTF-8, not characters.
        if (symbol.text.size() > limit::textLength) refuse(element, "too long");
        symbol.style = {.size = number(element, "size", 24, 1, 1000),
                        .color = color(element, "color").value_or(0),
                        .bold = element.attribute("bold").as_bool(),
                        .align = choice<Align, 3>(element, element.attribute("align").as_string("left"),
                                                  {"left", "centre", "right"}),
                        .width = number(element, "width", 0, 0),
                        .height = number(element, "height", 0, 0),
                        .leading = number(element, "leading", 0, -1000, 1000)};
    }

    void readClip(Symbol& clip, Element element, Definition& size) const {
        // Read before the children, whose frame numbers must lie within it.
        clip.frames = whole(element, "frames", 1, 1, limit::frames);
        for (const Element child : element.children()) {
            const std::string_view name = child.name();
            if (name == "label")
                clip.labels.push_back({whole(child, "frame", 1, 1, clip.frames), child.attribute("name").value()});
            else if (name == "place")
                clip.placements.push_back(placement(child, clip.frames, size));
            else
                clip.actions.push_back(action(child, clip.frames));
        }
        // The stable sorts keep file order among labels on the same frame and among placements at
        // the same depth.
        std::ranges::stable_sort(clip.labels, {}, &Label::frame);
        std::ranges::stable_sort(clip.placements, {}, &Placement::depth);
    }

    Placement placement(Element element, int frames, Definition& size) const {
        const Definition& placed = find(element, "symbol");
        if (placed.symbol->kind == Symbol::Kind::Sound) refuse(element, "a sound cannot be placed");
        // Nesting takes the deepest child, objects add up over all placements. A clip that twice
        // places a symbol of nesting 2 with 3 objects ends with a nesting of 3 and 1 + 3 + 3 = 7
        // objects.
        size.nesting = std::max(size.nesting, placed.nesting + 1);
        size.objects += placed.objects;
        // Checked at each placement, so the sum cannot overflow, and a short file cannot grow huge
        // through clips that repeat clips.
        if (size.nesting > limit::nesting) refuse(element, "nested too deeply");
        if (size.objects > limit::objects) refuse(element, "too many objects");

        Placement result{.symbol = placed.symbol,
                         .name = element.attribute("name").value(),
                         .depth = int(number(element, "depth", 0)),
                         .from = whole(element, "from", 1, 1, frames),
                         .hidden = element.attribute("hidden").as_bool(),
                         .passesInput = element.attribute("passes-input").as_bool()};
        // Set after `from`, which is its lower bound, so the range holds at least one frame. Left
        // out, it runs to the clip's last frame.
        result.to = whole(element, "to", frames, result.from, frames);
        for (const Element key : element.children("key")) {
            const int frame = whole(key, "frame", 1, 1, frames);
            // Frames must strictly rise, so a repeated frame is refused as well.
            if (!result.keys.empty() && frame <= result.keys.back().frame) refuse(key, "out of order");
            result.keys.push_back(
                {frame, pose(key), choice<Blend>(key, key.attribute("blend").as_string("linear"), blendNames)});
        }
        // Without keys, the pose comes from the placement's own attributes and becomes a single
        // key on frame 1. With keys, those attributes are not read.
        if (result.keys.empty()) result.keys.push_back({1, pose(element)});
        return result;
    }

    FrameAction action(Element element, int frames) const {
        using enum FrameAction::Kind;
        FrameAction result{.frame = whole(element, "frame", 1, 1, frames),
                           .kind = choice<FrameAction::Kind>(element, element.name(), actionNames)};
        if (result.kind == GoTo) result.target = whole(element, "to", 1, 1, frames);
        // Unlike the target of `GoTo`, this one is not held to the frames of this clip, and it is
        // 0 when left out.
        if (result.kind == Play) result.target = whole(element, "to", 0, 0, limit::frames);
        result.text = element.attribute(result.kind == Play ? "path" : "event").value();
        if (result.kind == Sound || result.kind == Stream) {
            result.sound = find(element, "symbol").symbol;
            // `define` sets `mp3` for sound symbols alone, so the pointer tells the kind. A sound
            // without data still passes, since its pointer is set.
            if (!result.sound->mp3) refuse(element, "its symbol is not a sound");
        }
        return result;
    }

    std::unordered_map<std::string, Definition> defined_;
};

} // namespace

ArtResult readArt(std::string_view text) {
    // Comes before parsing, so that an oversized text costs no work or memory here.
    if (text.size() > limit::fileSize) return {.error = "the file is too large"};
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        return {.error = fmt::format("{} at byte {}", parsed.description(), parsed.offset)};
    try {
        // Only refusals and other runtime errors become an error text; an exception such as
        // `std::bad_alloc` goes on to the caller.
        return {.root = Reader().read(document.document_element())};
    } catch (const std::runtime_error& refusal) {
        return {.error = refusal.what()};
    }
}

} // namespace wt
