/*
 * Forwards each call to the TextBlock of the node behind the handle. When the handle tests false,
 * reads give a default style or zero and changes do nothing.
 */
#include "platform/display/TextField.h"

#include "platform/display/Node.h"
#include "platform/display/TextBlock.h"

namespace wt {

TextStyle TextField::style() const { return *this ? node()->textBlock()->style() : TextStyle{}; }

void TextField::setStyle(const TextStyle& style) const {
    if (*this) node()->textBlock()->setStyle(style);
}

// Goes through setStyle, so it also drops the colours that colorRange gave to parts of the text.
void TextField::setTextColor(Color color) const {
    TextStyle changed = style();
    changed.color = color;
    setStyle(changed);
}

void TextField::colorRange(std::size_t begin, std::size_t end, Color color) const {
    if (*this) node()->textBlock()->colorRange({begin, end, color});
}

double TextField::textWidth() const { return *this ? node()->textBlock()->textWidth() : 0; }
double TextField::textHeight() const { return *this ? node()->textBlock()->textHeight() : 0; }
int TextField::lineCount() const { return *this ? node()->textBlock()->lineCount() : 0; }

void TextField::makeInput(const InputRules& rules) const {
    if (*this) node()->textBlock()->makeInput(rules);
}

} // namespace wt
