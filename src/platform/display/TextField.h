#pragma once

#include "platform/art/TextStyle.h"
#include "platform/display/Clip.h"

namespace wt {

struct InputRules {
    std::size_t maxChars = 0; ///< 0 for no limit
    std::string refused;      ///< characters that cannot be typed
    bool takesEnter = false;  ///< Enter begins a new line; otherwise it is swallowed
};

/// A handle to a text field, with what only text fields can do. Every change is measured at once.
class TextField : public Clip {
public:
    TextField() = default;
    /// Tests false when `clip` is not a text field.
    explicit TextField(const Clip& clip) : Clip(clip.isText() ? clip : Clip()) {}

    TextStyle style() const;
    void setStyle(const TextStyle& style) const;
    void setTextColor(Color color) const;
    /// Colours bytes `begin` up to `end`, until the text changes.
    void colorRange(std::size_t begin, std::size_t end, Color color) const;

    /// Of the text itself, in the field's own units.
    double textWidth() const;
    double textHeight() const;
    int lineCount() const;

    /// A press gives it the focus. The caret stays at the end of the text, and the field scrolls to show it.
    void makeInput(const InputRules& rules) const;
};

} // namespace wt
