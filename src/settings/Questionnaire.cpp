/*
 * Turns the questionnaire's XML into pages, and the answers given on a page back into text.
 * Parsing looks up an element's type word in a table and drops the element when the word is not
 * there. No state is kept between calls, so the page itself must be passed in again with its
 * answers.
 */
#include "settings/Questionnaire.h"

#include "platform/core/Strings.h"
#include "platform/storage/Xml.h"

#include <algorithm>

namespace wt {
namespace {

using enum Question::Type;

struct TypeName {
    std::string_view typez;
    Question::Type type;
};
constexpr TypeName typeNames[] = {
    {"start", Start},     {"radiobtn", SingleChoice}, {"checkbox", MultipleChoice},
    {"textbox", TextBox}, {"multitxtbox", TextBoxes}, {"thankYou", ThankYou},
};

/// Far more rows than a screen holds. The count comes from the network, and each row is built.
constexpr int mostOptions = 50;

std::size_t countIn(const Xml& parent, std::string_view name, int most) {
    return std::size_t(std::clamp(toInt(parent.childText(name)).value_or(0), 0, most));
}

Question questionFrom(const Xml& item, Question::Type type) {
    Question page{type, item.childText("question"), {}, item.childText("yes"), item.childText("no")};
    for (const Xml* option : item.childrenNamed("option")) page.options.push_back(option->text);
    // The stated count decides the number of rows: surplus texts are cut, missing ones become
    // empty strings, and a count that does not parse gives no rows.
    page.options.resize(countIn(item, "noofoptions", mostOptions));
    return page;
}

} // namespace

std::optional<std::vector<Question>> parseQuestionnaire(std::string_view document) {
    const auto root = Xml::parse(document);
    if (!root) return std::nullopt;
    std::vector<Question> pages;
    const Xml* head = root->child("questionanswer_head");
    if (!head) return pages;

    auto items = head->childrenNamed("questionanswer");
    // The count is clamped to the elements found, so this can only shorten the list and never adds
    // a null pointer for the loop to follow.
    items.resize(countIn(*head, "nofoquestions", int(items.size())));
    for (const Xml* item : items) {
        const auto known = std::ranges::find(typeNames, item->childText("typez"), &TypeName::typez);
        if (known != std::end(typeNames)) pages.push_back(questionFrom(*item, known->type));
    }
    return pages;
}

// On question Q, multiple choices a and b give "Q#a@b@#" and a single choice a gives "Q#a#". A
// single-choice or multi-box page with exactly one option drops both the question and the "@",
// giving "a#".
std::string answerText(const Question& page, const std::vector<std::string>& answers) {
    if (page.type == Start || page.type == ThankYou) return {};
    const bool bare = (page.type == SingleChoice || page.type == TextBoxes) && page.options.size() == 1;
    const bool isList = !bare && (page.type == MultipleChoice || page.type == TextBoxes);
    std::string text = bare ? "" : page.question + "#";
    for (const std::string& answer : answers)
        if (!answer.empty()) text += answer + (isList ? "@" : "");
    return text + "#";
}

} // namespace wt
