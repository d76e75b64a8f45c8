#pragma once

#include "packs/App.h"
#include "settings/QuestionPage.h"

namespace wt {

/// One run of the questionnaire: it fetches the questions, shows them page by page, and posts the answers from the
/// thank-you page. The run ends with its parent scope; only the post goes on.
class feedback_form {
public:
    /// `onRunOut` is called when the pages end without a thank-you page.
    feedback_form(Scope& parent, App& app, Action onRunOut)
        : scope_(parent), app_(app), onRunOut_(std::move(onRunOut)) {}

    /// Raises "removeloadingtext" when the document has arrived, whatever it holds.
    void checkXMLFileExist(Action onError);
    void cancelFetch() const { fetch_.cancel(); }
    /// Answers have been posted from this installation.
    bool answered() const;

private:
    void onCompletee(const std::string& document);
    void showPage(std::size_t index);
    void post();

    Scope scope_;
    App& app_;
    Action onRunOut_;
    Job fetch_;
    std::vector<Question> pages_;
    Slot<QuestionPage> page_{scope_};
    std::string feedBackData_;
};

} // namespace wt
