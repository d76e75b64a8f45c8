/*
 * Shows the questions of one category as a scrolling list, and a tapped question with its answer
 * in a box. The heading and the category buttons stay for the life of the tab, while page_ holds
 * the list or the box that is showing. openfaq clears page_ and reads the questions from the file
 * again; giveAnswer puts the box in place of the list. The cover, the back button and the back key
 * all return through openfaq.
 */
#include "settings/HelpPages.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"
#include "settings/WrappedText.h"

namespace wt {
namespace {

constexpr std::array categories = {"general", "other"};
// In the units of the clip that holds the texts.
constexpr TextStyle listFormat{.size = 30, .bold = true};
constexpr TextStyle answerFormat{.size = 24, .bold = true, .leading = -4};
constexpr double questionGap = 10;

} // namespace

HelpPages::HelpPages(Scope& scope, double tabEdge) : page_(scope) {
    const Clip faqtxt = scope.show("faqtext");
    scalingwidth(scope, faqtxt, 0.8);
    faqtxt.moveTo({scope.W() / 2, (tabEdge + 0.025 * scope.H()) * faqtxt.scaleY()});

    faqcategory_ = scope.show("faqcat");
    scalingwidth(scope, faqcategory_, 0.8);
    faqcategory_.moveTo({scope.W() / 2, faqtxt.y() + faqtxt.height() + faqcategory_.height() / 2});
    for (const char* category : categories) {
        // The category is stored first, since openfaq uses it both to mark the button and to
        // filter the questions.
        scope.onTap(faqcategory_.need(category), [this, category] {
            quecatg_ = category;
            openfaq();
        });
    }
    openfaq();
}

bool HelpPages::takeBackKey() {
    // Until a first list has been built there is nothing to go back from, so the key is not taken.
    if (!faqcontainer_) return false;
    openfaq();
    return true;
}

void HelpPages::openfaq() {
    // Clearing also drops a read that is still under way, so two quick taps on categories cannot
    // fill the page twice.
    page_.clear();
    // Frame 2 shows the chosen category, frame 1 the others.
    for (const char* category : categories) faqcategory_.child(category).gotoAndStop(category == quecatg_ ? 2 : 1);
    loadXml(page_, appFile("faq.xml"), [this](const std::optional<Xml>& faqXML) {
        if (faqXML) onfaqCompletee(*faqXML);
    });
}

// Makes the scaled clip that the texts are put into, for the list and the answer alike. It is
// empty if the art is missing.
Clip HelpPages::newContent() {
    Clip faqcontent = page_.create("FAQ1");
    scalingwidth(page_, faqcontent, 0.9);
    faqcontent.need("bg").hide();
    return faqcontent;
}

void HelpPages::onfaqCompletee(const Xml& faqXML) {
    const Clip faqcontent = newContent();
    if (!faqcontent) return;
    // The texts are laid out in the clip's own units, so the scale is divided out: 720 pixels at a
    // scale of 1.5 wrap at 480.
    const double wrapWidth = faqcontent.width() / faqcontent.scaleX();
    const Xml* head = faqXML.child("questionanswer_head");
    double y = 0;
    // A document without the head element gives an empty list.
    for (const Xml* item : head ? head->childrenNamed("questionanswer") : std::vector<const Xml*>()) {
        if (item->attribute("category") != quecatg_) continue;
        const std::string question = item->childText("question"), answer = item->childText("option");
        const Clip line = drawText(page_, question, listFormat, wrapWidth);
        faqcontent.add(line);
        line.setY(y);
        y += line.height() + questionGap;
        // Question and answer are captured as copies, so a later tap does not need the document.
        page_.onTap(line, [this, question, answer] { giveAnswer(question, answer); });
    }

    // The window leaves 5% of the height free above and below. With H = 1000 and top = 300 it
    // starts at 350, is 600 high and ends at 950.
    const double W = page_.W(), H = page_.H(), top = faqcategory_.y() + faqcategory_.height();
    faqcontainer_ = scrollInWindow(page_, faq_scroll_, faqcontent, Scrolling::Vertical,
                                   {0.05 * W, top + 0.05 * H, 0.9 * W, H - top - 0.1 * H});
}

void HelpPages::giveAnswer(const std::string& question, const std::string& answer) {
    // This removes the list too, so going back has to build it again.
    page_.clear();
    const double W = page_.W(), H = page_.H();
    const Action backfromfaq = [this] { openfaq(); };
    page_.onTap(addCover(page_), backfromfaq);

    const Rect frame = Rect::around(screenCentre(page_), 0.8 * W, 0.8 * H);
    const Clip faqbg = page_.show("FAQ");
    if (!faqbg) return backfromfaq();
    // Taken before the box is stretched to the frame, so the wrapping follows the width of the art
    // and not that of the screen.
    const double wrapWidth = 0.83 * faqbg.width();
    faqbg.setWidth(frame.width);
    faqbg.setHeight(frame.height);
    faqbg.moveTo(frame.topLeft());

    const Clip faqcontent = newContent();
    const Clip heading = drawText(page_, question, answerFormat, wrapWidth);
    const Clip body = drawText(page_, answer, answerFormat, wrapWidth);
    body.setY(heading.height() + 0.05 * H);
    faqcontent.add(heading);
    faqcontent.add(body);
    faqcontainer_ = scrollInWindow(page_, faq_scroll_, faqcontent, Scrolling::Vertical,
                                   {frame.x + 0.025 * W, frame.y + 0.1 * H, 0.95 * frame.width, 0.83 * frame.height});

    const Clip faqback = showAt(page_, "backForfaq", 0.07, {});
    // Placed in a second step, because its distance from the frame's top right corner depends on
    // its fitted size.
    faqback.moveTo({frame.right() - 0.03 * W - faqback.width() / 2, frame.y + faqback.height() / 2 + 0.03 * H});
    page_.onTap(faqback, backfromfaq);
}

} // namespace wt
