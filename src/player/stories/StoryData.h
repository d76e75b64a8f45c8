#pragma once

#include "platform/art/TextStyle.h"
#include "platform/storage/Xml.h"
#include "platform/time/Millis.h"

namespace wt {

/// A `SCENE` of "storiesData.xml".
struct StoryPage {
    std::string text;               ///< as it is shown
    std::vector<Seconds> wordTimes; ///< when each word begins in the narration
    double width = 0;               ///< of W; a longer text wraps
    double marginLeft = 0;          ///< of W
    double marginTop = 0;           ///< of H
    double textsize = 0;            ///< in 500ths of W
    std::string font;
    Color fontcolor, fonthighlight;
};

/// The pages of the last story of that title; none when there is no such story.
std::vector<StoryPage> storyPages(const Xml& data, std::string_view title);

} // namespace wt
