/*
 * Holds a field's text, style and coloured ranges and turns them into its node's drawing. Changes
 * to these, to the input rules or to the focus end in layOut, which stores the new measurements
 * and replaces the drawing at once. Typed keys are applied to a copy that goes through setText, so
 * a batch costs one layout and emits edited at most once.
 */
#include "platform/display/TextBlock.h"

#include "platform/core/Strings.h"
#include "platform/display/Stage.h"

namespace wt {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. In the pair C3 A9, C3 masks to C0 and begins a
// character, while A9 masks to 80 and does not.
bool beginsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void dropLastCharacter(std::string& text) {
    while (!text.empty() && !beginsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

TextBlock::TextBlock(Node& field, const TextStyle& style, std::string text)
    : field_(field), style_(style), text_(std::move(text)) {
    layOut();
}

void TextBlock::setText(std::string_view text) {
    // Equal text still goes on when ranges are coloured, because setting the text must drop them.
    if (text == text_ && colors_.empty()) return;
    text_ = text;
    colors_.clear();
    layOut();
}

void TextBlock::setStyle(const TextStyle& style) {
    style_ = style;
    colors_.clear();
    layOut();
}

void TextBlock::colorRange(const ColorRange& range) {
    // Offsets count bytes. With 5 bytes of text, the range 5 to 9 is ignored, since min(9, 5) is
    // not above 5.
    if (range.begin >= std::min(range.end, text_.size())) return;
    std::erase_if(colors_, [&](const ColorRange& old) { return old.begin >= range.begin && old.end <= range.end; });
    colors_.push_back(range);
    layOut();
}

Rect TextBlock::box() const {
    return {0, 0, style_.width > 0 ? style_.width : textWidth_, style_.height > 0 ? style_.height : textHeight_};
}

void TextBlock::makeInput(const InputRules& rules) {
    input_ = rules;
    layOut();
}

void TextBlock::setFocused(bool focused) {
    focused_ = focused;
    layOut();
}

void TextBlock::type(std::string_view keys) {
    if (!input_) return;
    std::string text = text_;
    while (!keys.empty()) {
        const auto size = std::size_t(std::find_if(keys.begin() + 1, keys.end(), beginsCharacter) - keys.begin());
        const std::string_view key = keys.substr(0, size);
        keys.remove_prefix(size);
        // The limit counts characters, not bytes. Backspace is handled before this is consulted,
        // so it works in a full field.
        const bool full =
            input_->maxChars > 0 && std::size_t(std::ranges::count_if(text, beginsCharacter)) >= input_->maxChars;
        const bool printable = static_cast<unsigned char>(key.front()) >= ' ' || (key == "\n" && input_->takesEnter);
        if (key == "\b")
            dropLastCharacter(text);
        else if (printable && !full && !contains(input_->refused, key))
            text += key;
    }
    if (text == text_) return;
    setText(text);
    edited.emit();
}

void TextBlock::layOut() {
    Fonts::Layout layout = field_.stage().fonts().layOut(text_, style_, colors_);
    // The sizes are stored before asInput runs, because box() falls back on them where the style
    // gives no width or height.
    textWidth_ = layout.width;
    textHeight_ = layout.height;
    lineCount_ = layout.lines;
    field_.setDrawing(std::make_shared<Drawing>(input_ ? asInput(layout) : std::move(layout.glyphs)));
}

Drawing TextBlock::asInput(const Fonts::Layout& layout) const {
    // Text 100 high in a box 40 high moves up by 60 to show its end; text that fits is not moved.
    // The crop below stays with the box.
    const Matrix scroll = Matrix::translation({0, std::min(0.0, box().height - layout.height)});
    const auto crop = std::make_shared<const Path>(Path::rectangle(box().grown(style_.size / 10)));
    std::vector<Mark> marks = layout.glyphs.marks();
    if (focused_) {
        const Rect caret{layout.end.x, layout.end.y + style_.size / 8, style_.size / 14, style_.size};
        marks.push_back({.path = Path::rectangle(caret), .fill = style_.color});
    }
    Drawing drawing;
    for (Mark& mark : marks) {
        mark.path = mark.path.transformed(scroll);
        mark.crops = {crop};
        drawing.add(std::move(mark));
    }
    return drawing;
}

} // namespace wt
