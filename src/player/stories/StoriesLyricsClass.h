#pragma once

#include "player/stories/StoriesDocClass.h"
#include "player/stories/StoryData.h"

namespace wt {

/// The reader: a page's text and the page buttons over the story's art. When it reads aloud it highlights each word as
/// it is spoken, turns the pages by itself, and raises "storyOver" after the last.
class StoriesLyricsClass {
public:
    StoriesLyricsClass(Scope& parent, StoriesDocClass& driver) : page_(parent), driver_(driver) {}

    /// Starts on the page that the driver shows.
    void InitSettings(std::string storyName, std::vector<StoryPage> pages, bool allowSound);

private:
    void addStoryLyrics();
    void addText(const StoryPage& page);
    void addButtons();
    void narrate(int number);
    void highlightNextWord();
    void clearHighlight() const;
    void turnBy(int step);
    void turnByItself();

    Scope page_; ///< all that belongs to the page that is showing
    StoriesDocClass& driver_;
    std::string storyName_;
    std::vector<StoryPage> pages_;
    bool allowSound_ = false;

    StoryPage shown_;
    TextField text_;
    Clip previous_;
    std::size_t nextWord_ = 0;
    std::size_t wordBegin_ = 0, wordEnd_ = 0; ///< of the highlighted word, with its blank
};

} // namespace wt
