#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

/// One page of the questionnaire.
struct Question {
    enum class Type { Start, SingleChoice, MultipleChoice, TextBox, TextBoxes, ThankYou };

    Type type = Type::Start;
    std::string question;
    std::vector<std::string> options; ///< one for each row or box; empty where the document gives no text
    std::string yes, no;              ///< the two texts of a thank-you page
};

/// The pages of "feedback.xml", without those of an unknown type; nothing when it is not well formed.
std::optional<std::vector<Question>> parseQuestionnaire(std::string_view document);

/// A page's share of the answer string, from the texts of its chosen rows or of all its boxes. Nothing is escaped.
std::string answerText(const Question& page, const std::vector<std::string>& answers);

} // namespace wt
