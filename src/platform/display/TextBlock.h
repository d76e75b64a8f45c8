#pragma once

#include "platform/core/Task.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"

namespace wt {

/// What a text field holds. It keeps its node's drawing up to date.
class TextBlock {
public:
    TextBlock(Node& field, const TextStyle& style, std::string text);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void colorRange(const ColorRange& range);

    Rect box() const;
    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }
    int lineCount() const { return lineCount_; }

    void makeInput(const InputRules& rules);
    bool isInput() const { return input_.has_value(); }
    void setFocused(bool focused);
    /// UTF-8, with "\b" for Backspace and "\n" for Enter.
    void type(std::string_view keys);
    Signal<> edited;

private:
    void layOut();
    Drawing asInput(const Fonts::Layout& layout) const;

    Node& field_;
    TextStyle style_;
    std::string text_;
    std::vector<ColorRange> colors_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    int lineCount_ = 1;
    std::optional<InputRules> input_;
    bool focused_ = false;
};

} // namespace wt
