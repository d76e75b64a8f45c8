/*
 * Builds one page of a questionnaire and reports through handlers what the user does on it. The
 * constructor lays out the frame and the text, then gives a start or thank-you page a button of
 * its own, and any other page the controls for its type. The order matters: addFrame sets dialog_
 * and next_, setQuestion needs the first and sets text_, and the later steps measure from these.
 * The controls keep their state in marks_ and boxes_, from which answers() is read when Next is
 * tapped.
 */
#include "settings/QuestionPage.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "platform/core/Strings.h"
#include "settings/WrappedText.h"

namespace wt {
namespace {

using enum Question::Type;

constexpr Color textColor = 0x00345C, rowColor = 0xFFFF00, boxColor = 0xFFFFFF, borderColor = 0x000000;
constexpr double bodySize = 0.035, largeSize = 0.045; // of H
constexpr double dimmedAlpha = 0.2;
// The limit in characters for each input field.
constexpr std::size_t longestAnswer = 150;

// In pixels.
constexpr double indent = 5;
constexpr double nextMargin = 20;
constexpr double rowOutline = 5, rowCornerSize = 25;
constexpr double firstBoxGap = 5;

} // namespace

QuestionPage::QuestionPage(Scope& scope, Question page, bool pleased, Handlers handlers)
    : scope_(scope), page_(std::move(page)), handlers_(std::move(handlers)) {
    constexpr PageButton start{"startBtn", 0.25, 1.1}, review{"reviewBtn", 0.2, 0.5}, mail{"mailusBtn", 0.25, 0.8};
    const TextStyle largeFormat{.size = largeSize * scope.H(), .color = textColor};
    addFrame();
    if (page_.type == Start) {
        setQuestion(page_.question, largeFormat, 0.9);
        // A start page asks nothing, so it passes on an empty list of answers.
        replaceNext(start, [this] { handlers_.onNext({}); });
    } else if (page_.type == ThankYou) {
        // A pleased user gets the "yes" text and the review button, any other the "no" text and
        // the mail button.
        setQuestion(pleased ? page_.yes : page_.no, largeFormat, pleased ? 0.92 : 0.9);
        pleased ? replaceNext(review, handlers_.onReview) : replaceNext(mail, handlers_.onMail);
    } else {
        setQuestion(page_.question, bodyFormat(), 0.9);
        // A page with one large text box can be left without typing; the other types keep Next
        // dimmed until something is chosen or entered.
        setNextLive(page_.type == TextBox);
        page_.type == TextBox ? addTextBox() : page_.type == TextBoxes ? addTextBoxes() : addOptionRows();
    }
}

TextStyle QuestionPage::bodyFormat() const { return {.size = bodySize * scope_.H(), .color = textColor}; }

void QuestionPage::addFrame() {
    const double W = scope_.W(), H = scope_.H();
    const Clip dialog = showAt(scope_, "mClip", 0.7, {});
    if (dialog.width() > W) scalingwidth(scope_, dialog, 0.8);
    // Centred across and a quarter of the way down. The rectangle is kept because the text,
    // buttons and boxes are sized or placed by it.
    dialog_ = {(W - dialog.width()) / 2, 0.25 * H, dialog.width(), dialog.height()};
    dialog.moveTo(dialog_.topLeft());

    next_ = scope_.show("nextbutton2");
    scalingwidth(scope_, next_, 0.2);
    next_.moveTo({W - next_.width() / 2 - nextMargin, H - next_.height() / 2 - nextMargin});
    addEffect(scope_, next_);
    scope_.onTap(next_, [this] {
        // Dimming does not remove the tap handler, so the state is checked at each tap.
        if (nextLive_) handlers_.onNext(answers());
    });
}

void QuestionPage::setNextLive(bool live) {
    nextLive_ = live;
    next_.setAlpha(live ? 1 : dimmedAlpha);
}

// `widest` is a share of the dialog's width, at which the text wraps.
void QuestionPage::setQuestion(const std::string& text, const TextStyle& style, double widest) {
    const Clip clip = drawText(scope_, text, style, widest * dialog_.width);
    scope_.stage().add(clip);
    // The same distance is used on both axes, 5% of the dialog's width.
    clip.moveTo(dialog_.topLeft() + Point{1, 1} * (0.05 * dialog_.width));
    // Read after the move, so that it gives the place where the text really stands.
    text_ = clip.bounds();
}

// Puts a page's own button where the text ends. Its width is a share of the dialog's width, and
// its drop counts in its own heights: a button 100 high with a drop of 0.5 sits 50 below the
// dialog's top plus the text's height.
void QuestionPage::replaceNext(const PageButton& look, Action onTap) {
    next_.unload();
    const Clip button = scope_.show(look.art);
    fitWidth(button, look.width * dialog_.width);
    button.moveTo({dialog_.centre().x - button.width() / 2, dialog_.y + text_.height + look.drop * button.height()});
    scope_.onTap(button, std::move(onTap));
}

Clip QuestionPage::addLabel(std::string_view text) {
    Clip label = drawText(scope_, text, bodyFormat());
    // The text is shifted inside its clip, so callers can move the clip without adding the indent.
    label.childAt(0).setX(indent);
    scope_.stage().add(label);
    return label;
}

void QuestionPage::addOptionRows() {
    Point at = controlsAt();
    for (std::size_t row = 0; row < page_.options.size(); ++row) {
        const Clip background = scope_.newClip();
        // The background goes on the stage first to lie beneath the other parts, although it can
        // be drawn only when the label's size is known.
        scope_.stage().add(background);
        const Clip tapArea = scope_.show("coverbox"), box = scope_.show("radiobtn");
        const Clip label = addLabel(page_.options[row]);

        // The box still has the width of its art here; it is made a square of the label's height
        // further down.
        const Rect size{0, 0, indent + label.width() + 4 * box.width(), label.height()};
        background.drawRect(size.grown(rowOutline / 2), rowColor, (rowCornerSize + rowOutline) / 2);
        tapArea.setWidth(background.width());
        tapArea.setHeight(1.2 * size.height);
        box.setWidth(size.height);
        box.setHeight(size.height);
        for (const Clip& part : {background, tapArea, box}) part.moveTo(at);
        label.moveTo({at.x + box.width(), at.y});
        // With a background 60 high, the rows are 90 apart.
        at.y += 1.5 * background.height();

        // One mark is added for each option in the same order, so a row number serves as the index
        // for both.
        marks_.emplace_back(box.need("selectt")).hide();
        // The parts overlap, so each of them takes the tap for its row.
        for (const Clip& part : {tapArea, box, label}) scope_.onTap(part, [this, row] { choose(row); });
    }
}

// A single choice moves the mark to the tapped row and reports the pick; tapping the marked row
// again leaves it marked. With several choices a tap switches only its own mark, so the last one
// can be taken away and Next is dimmed again.
void QuestionPage::choose(std::size_t row) {
    if (page_.type == SingleChoice) {
        for (const Clip& mark : marks_) mark.setVisible(mark == marks_[row]);
        handlers_.onPick(page_.options[row]);
    } else {
        marks_[row].setVisible(!marks_[row].visible());
    }
    setNextLive(std::ranges::any_of(marks_, &Clip::visible));
}

TextField QuestionPage::addInput(const Rect& box, const InputRules& rules) {
    const Clip paper = scope_.newClip();
    // The border is a slightly larger rectangle, drawn first so that the paper on top leaves only
    // its rim visible.
    paper.drawRect(box.grown(1), borderColor);
    paper.drawRect(box, boxColor);
    scope_.stage().add(paper);

    TextStyle style = bodyFormat();
    // The field starts one indent to the right, so it is narrower by as much and ends with the
    // paper.
    style.width = box.width - indent;
    style.height = box.height;
    const TextField field = scope_.newText(style);
    field.setName("answerBox");
    field.makeInput(rules);
    field.moveTo({box.x + indent, box.y});
    scope_.stage().add(field);
    // Fields are kept in the order they are added, which is also the order of their answers.
    return boxes_.emplace_back(field);
}

void QuestionPage::addTextBox() {
    const Point at = controlsAt();
    // The box takes the height that the text and the Next button leave. With a dialog 500 high, a
    // text of 60 and a button of 80, that is 400 - 60 - 120 = 220.
    addInput({at.x, at.y, text_.width, 0.8 * dialog_.height - text_.height - 1.5 * next_.height()},
             {.maxChars = longestAnswer, .refused = ";'", .takesEnter = true});
}

void QuestionPage::addTextBoxes() {
    const int count = int(page_.options.size());
    // A page with a single box refuses no characters, while several boxes refuse the listed ones.
    const InputRules rules{.maxChars = longestAnswer, .refused = count > 1 ? ";'!@#$%&*()" : ""};
    Point at = controlsAt();
    for (int k = 0; k < count; ++k) {
        // Several boxes are numbered from 1. A single one gets a hidden label, which is still
        // needed for its height and position.
        const Clip label = addLabel(count > 1 ? numbered("", k + 1, ".") : ".");
        label.setVisible(count > 1);
        label.moveTo(at);
        const double x = label.bounds().right() + (k == 0 ? firstBoxGap : 0);
        // After each edit the texts of all boxes are joined, so Next is live as soon as one holds
        // more than blanks, and dimmed when the last is emptied.
        scope_.onEdit(addInput({x, at.y, 0.8 * dialog_.width, label.height()}, rules),
                      [this] { setNextLive(!trimmed(join(answers(), "")).empty()); });
        at.y += 1.5 * label.height();
    }
}

// Lists the marked options in row order, then the text of each box. Empty boxes are included, so
// an answer keeps the position of its box.
std::vector<std::string> QuestionPage::answers() const {
    std::vector<std::string> texts;
    for (std::size_t row = 0; row < marks_.size(); ++row)
        if (marks_[row].visible()) texts.push_back(page_.options[row]);
    for (const TextField& box : boxes_) texts.push_back(box.text());
    return texts;
}

} // namespace wt
