/*
 * Turns the scenes of one story in an XML document into page records. storyPages picks the story
 * by its title, and pageOf reads each scene's text and attributes.
 */
#include "player/stories/StoryData.h"

#include "player/ColorNumber.h"

namespace wt {
namespace {

StoryPage pageOf(const Xml& scene) {
    // An attribute that toNumber cannot read counts as 0.
    const auto number = [&](std::string_view name) { return toNumber(scene.attribute(name)).value_or(0); };
    StoryPage page{.text = scene.text,
                   .width = number("width"),
                   .marginLeft = number("marginLeft"),
                   .marginTop = number("marginTop"),
                   .textsize = number("textsize"),
                   .font = scene.attribute("font"),
                   .fontcolor = colorNumber(scene.attribute("fontcolor")),
                   .fonthighlight = colorNumber(scene.attribute("fonthighlight"))};
    std::erase(page.text, '@');
    // Parts that are not numbers are skipped, so "0.5#x#2" gives the times 0.5 and 2.
    for (const std::string& time : split(scene.attribute("lyrics"), "#"))
        if (const auto seconds = toNumber(time)) page.wordTimes.emplace_back(*seconds);
    return page;
}

} // namespace

std::vector<StoryPage> storyPages(const Xml& data, std::string_view title) {
    std::vector<StoryPage> pages;
    for (const Xml* story : data.childrenNamed("STORY")) {
        if (story->attribute("title") != title) continue;
        // A later story of the same title replaces the earlier pages, where appending would run
        // both together.
        pages.clear();
        for (const Xml* scene : story->childrenNamed("SCENE")) pages.push_back(pageOf(*scene));
    }
    return pages;
}

} // namespace wt
