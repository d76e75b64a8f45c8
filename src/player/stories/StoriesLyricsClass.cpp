/*
 * Dresses the story page that the driver shows with its text, its turn buttons and, if allowed,
 * its narration. addStoryLyrics builds these from the driver's current frame, so a turn must move
 * the driver first and then call it. What belongs to one page hangs on `page_`, which is cleared
 * before the next is built. The narration's position drives the word highlight, and its end leads
 * to the next page or to `storyOver`.
 */
#include "player/stories/StoriesLyricsClass.h"

#include "kit/Furniture.h"
#include "packs/PackLayout.h"

namespace wt {
namespace {

constexpr Millis pauseBeforeTurn = 5000ms;
constexpr double buttonHeight = 0.12, buttonMargin = 0.01; // of H
constexpr double textUnitsPerWidth = 500;
/// Any other name gives the regular face.
constexpr std::string_view boldFont = "Font1";

} // namespace

void StoriesLyricsClass::InitSettings(std::string storyName, std::vector<StoryPage> pages, bool allowSound) {
    storyName_ = std::move(storyName);
    pages_ = std::move(pages);
    allowSound_ = allowSound;
    addStoryLyrics();
}

void StoriesLyricsClass::addStoryLyrics() {
    page_.clear();
    const int number = driver_.root().frame();
    // Frames count from 1 and the list from 0; a frame past the list gets an empty page.
    shown_ = number <= int(pages_.size()) ? pages_[number - 1] : StoryPage{};
    nextWord_ = wordBegin_ = wordEnd_ = 0;
    if (shown_.textsize > 0) addText(shown_);
    addButtons();
    if (allowSound_) narrate(number);
}

void StoriesLyricsClass::addText(const StoryPage& page) {
    const double W = page_.W();
    TextStyle style{
        .size = page.textsize / textUnitsPerWidth * W, .color = page.fontcolor, .bold = page.font == boldFont};
    text_ = page_.newText(style, page.text);
    // The text is first measured without a set width, so one that fits keeps its own extent.
    if (text_.width() > page.width * W) {
        style.width = page.width * W;
        text_.setStyle(style);
    }
    text_.setName("storyText");
    text_.moveTo({page.marginLeft * W, page.marginTop * page_.H()});
    page_.stage().add(text_);
}

void StoriesLyricsClass::addButtons() {
    const double margin = buttonMargin * page_.H(), y = (1 - buttonHeight) * page_.H() - margin;
    previous_ = showAt(page_, "stprevbutton", buttonHeight, {margin, y});
    // turnBy checks no range; hiding the buttons at the first and last frame keeps taps inside the
    // story.
    previous_.setVisible(driver_.root().frame() > 1);
    page_.onTap(previous_, [this] { turnBy(-1); });

    const Clip next = showAt(page_, "stnextbutton", buttonHeight, {0, y});
    next.setX(page_.W() - margin - next.width());
    next.setVisible(!driver_.root().onLastFrame());
    page_.onTap(next, [this] { turnBy(1); });
}

void StoriesLyricsClass::narrate(int number) {
    const Channel narration =
        page_.play(storiesFolder() / storyName_ / fmt::format("MUSIC/snd_{}_sc{}.mp3", storyName_, number));
    // Without a playing narration nothing is highlighted, and the page waits for a button.
    if (!narration.playing()) return;
    page_.everyFrame([this, narration] {
        if (nextWord_ < shown_.wordTimes.size() && shown_.wordTimes[nextWord_] <= narration.position())
            highlightNextWord();
    });
    page_.onComplete(narration, [this] {
        clearHighlight();
        page_.after(pauseBeforeTurn, [this] { turnByItself(); });
    });
}

void StoriesLyricsClass::highlightNextWord() {
    ++nextWord_;
    const std::string& text = shown_.text;
    if (wordEnd_ == text.size()) return;
    clearHighlight();
    wordBegin_ = wordEnd_;
    // In `The cat` the first range is 0 to 4, space included; the second finds no space and ends
    // at 6 + 1 = 7, the size of the text.
    wordEnd_ = std::min(text.find(' ', wordBegin_), text.size() - 1) + 1;
    text_.colorRange(wordBegin_, wordEnd_, shown_.fonthighlight);
}

void StoriesLyricsClass::clearHighlight() const { text_.colorRange(wordBegin_, wordEnd_, shown_.fontcolor); }

void StoriesLyricsClass::turnBy(int step) {
    driver_.turnTo(driver_.root().frame() + step);
    addStoryLyrics();
}

void StoriesLyricsClass::turnByItself() {
    if (!driver_.root().onLastFrame()) return turnBy(1);
    driver_.halt();
    previous_.unload();
    page_.raise("storyOver");
}

} // namespace wt
