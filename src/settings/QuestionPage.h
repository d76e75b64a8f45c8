#pragma once

#include "platform/Scope.h"
#include "settings/Questionnaire.h"

namespace wt {

/// Draws one page of the questionnaire on top of the stage, and lets the parent answer it.
class QuestionPage {
public:
    struct Handlers {
        /// The start button or a live Next, with the texts of the chosen rows or of all the boxes.
        std::function<void(const std::vector<std::string>&)> onNext;
        /// Every pick on a single-choice page.
        std::function<void(const std::string&)> onPick;
        Action onReview, onMail;
    };

    /// `pleased` chooses the text and the button of a thank-you page.
    QuestionPage(Scope& scope, Question page, bool pleased, Handlers handlers);

private:
    /// A button in the middle of the dialog, below the page text.
    struct PageButton {
        const char* art;
        double width; ///< of the dialog's
        double drop;  ///< of its own height
    };

    void addFrame();
    void setQuestion(const std::string& text, const TextStyle& style, double widest);
    void replaceNext(const PageButton& look, Action onTap);
    void addOptionRows();
    void choose(std::size_t row);
    void addTextBox();
    void addTextBoxes();
    Clip addLabel(std::string_view text);
    TextField addInput(const Rect& box, const InputRules& rules);

    void setNextLive(bool live);
    std::vector<std::string> answers() const;
    TextStyle bodyFormat() const;
    Point controlsAt() const { return {text_.x, text_.y + 1.5 * text_.height}; }

    Scope& scope_;
    Question page_;
    Handlers handlers_;
    Rect dialog_, text_;
    Clip next_;
    bool nextLive_ = true;
    std::vector<Clip> marks_; ///< of the option rows; shown while chosen
    std::vector<TextField> boxes_;
};

} // namespace wt
