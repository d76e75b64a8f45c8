/*
 * Fetches a questionnaire, leads through its pages and posts the answers. Each page's next handler
 * adds its answers to one growing text and opens the following index, until a thank-you page sets
 * off the post. A stored flag remembers beyond the run that answers were given.
 */
#include "settings/FeedbackForm.h"

#include "platform/storage/Store.h"
#include "settings/Links.h"

namespace wt {
namespace {

/// The answers end with a field for the device, about which we tell nothing.
constexpr const char* deviceOS = "null";

Store feedbackStore(App& app) { return {app.scope.files(), app.scope.log(), "feedBac"}; }

void recordAnswered(App& app, bool answered) {
    Store store = feedbackStore(app);
    // Taking the mark back removes the key altogether.
    answered ? store.setFlag("feedback_bool", true) : store.remove("feedback_bool");
    store.flush();
}

} // namespace

bool feedback_form::answered() const { return feedbackStore(app_).flag("feedback_bool"); }

void feedback_form::checkXMLFileExist(Action onError) {
    fetch_ = scope_.fetch({app_.addresses.contentSite + "/androidTemp/feedback.xml"},
                          [this, onError](const Reply& document) { document ? onCompletee(*document) : onError(); });
}

void feedback_form::onCompletee(const std::string& document) {
    scope_.raise("removeloadingtext");
    auto pages = parseQuestionnaire(document);
    if (!pages) return scope_.log().line("feedback.xml is not well-formed XML");
    pages_ = std::move(*pages);
    showPage(0);
}

void feedback_form::showPage(std::size_t index) {
    // An index past the last page ends the run, and an empty questionnaire gets here at once.
    if (index == pages_.size()) return onRunOut_();
    const auto nextQuestion = [this, index](const std::vector<std::string>& answers) {
        // The answers are added before the next page opens, because a thank-you page posts the
        // text as soon as it is shown.
        feedBackData_ += answerText(pages_[index], answers);
        showPage(index + 1);
    };
    const auto notePick = [this](const std::string& pick) {
        // The last "Yes" or "No" is kept and passed to each later page, where it selects the
        // thank-you text and button. Other picks leave it alone.
        if (pick == "Yes" || pick == "No") app_.nav.boolChck = pick == "Yes";
    };
    page_.open(pages_[index], app_.nav.boolChck,
               QuestionPage::Handlers{.onNext = nextQuestion,
                                      .onPick = notePick,
                                      .onReview = [this] { openStorePage(app_); },
                                      .onMail = [this] { mailFeedback(app_); }});
    if (pages_[index].type == Question::Type::ThankYou) post();
}

void feedback_form::post() {
    // The request belongs to the app's scope and its callback holds only the app, so the reply can
    // be handled after this form is gone.
    app_.scope.fetch({.url = app_.addresses.feedbackHost + "/registration/feedback.php",
                      .form = {{"usermessage", feedBackData_ + deviceOS + "#"}, {"sendRequest", "parse"}}},
                     [&app = app_](const Reply& reply) {
                         // Answers that were lost may be given again.
                         reply ? app.scope.log().line("feedback posted: {}", *reply) : recordAnswered(app, false);
                     });
    // The mark is set without waiting for the reply, and a failed post removes it again.
    recordAnswered(app_, true);
    scope_.raise("FeedbackPosted");
}

} // namespace wt
