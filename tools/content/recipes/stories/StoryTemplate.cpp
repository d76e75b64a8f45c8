/*
 * Turns a Story into a pack: an options screen, a movie with one frame per page, an XML document
 * of page texts and word times, music, one narration per page, and a menu button. addStory
 * registers them all, passing the art and data as functions that call the builders above it.
 * Frames, scene names and narration files are numbered from 1 in the order of story.pages, and
 * must stay in step.
 */
#include "content/recipes/stories/StoryTemplate.h"

namespace wt::content {
namespace {

using namespace palette;

/// Seconds to look at a new page before the voice begins.
constexpr double leadIn = 0.8;
// Both wordTimes and the page narration take this voice. With different speeds the written times
// would drift from the speech.
constexpr Voice storyteller{.speed = 0.82};

// Reads figures[0] and figures[1], so a story needs at least two figures.
Art optionsArt(const Story& story) {
    const Rect box{0, 0, pageBox.width, pageBox.height};
    const auto choice = [](const Shape& picture, std::string_view caption) {
        return breathing(pictureCard(Rect::around({}, 350, 340), Scenery::Sky, picture, caption));
    };
    const Shape book = figure("open-book", 100);
    // The widest screens show only its top 630 units.
    Movie bg;
    bg.add(backdrop(story.scenery, box));
    bg.add(rainbowLettering(story.title, 72)).at({700, 130});
    // Adds to a copy of the book, so that the second card still gets it without the speaker.
    bg.add(choice(Shape(book).add(figure("speaker-high-volume", 70).silhouette(purple), {0, -84}), "Read to me"),
           "forme")
        .at({505, 410});
    bg.add(choice(Shape().add(figure("child-medium", 84), {0, -70}).add(book), "Read myself"), "myself").at({895, 410});
    bg.add(swaying(figure(story.figures[0], 150).mirrored())).at({300, 135});
    bg.add(swaying(figure(story.figures[1], 150), 60)).at({1100, 135});
    return Movie::of(bg, "bg");
}

Art storyArt(const Story& story) {
    Movie root(int(story.pages.size()));
    for (int frame = 1; const Page& page : story.pages) {
        root.add(page.scene().layer(), numbered("page", frame)).only(frame);
        ++frame;
    }
    const Rect strip = Rect::around({}, pageBox.width, 160);
    // The strip runs from y = -80 to 80, so the rolling edge is drawn at -75 and the flip brings
    // it to 75.
    const Shape paper = Shape().fill(rolling(strip, strip.y + 5, 5, 12), cream).transformed(Matrix::scaling(1, -1));
    root.add(Movie::of(paper), "paper_WIDE_TC");
    return root.stopAt(1);
}

std::string storyData(const Story& story) {
    Xml pages{"STORY", {{"title", story.name}}};
    for (const Page& page : story.pages) {
        std::vector<std::string> starts;
        // A word 0.5 seconds into the speech is written as 1.300, since the narration opens with
        // leadIn of silence.
        for (const double time : wordTimes(page.text, storyteller))
            starts.push_back(fmt::format("{:.3f}", leadIn + time));
        // The last time is left out of the lyrics. There must be at least one, as pop_back on an
        // empty vector is undefined.
        starts.pop_back();
        // The name is made before the push: the first page finds no children and gets number 1.
        pages.children.push_back({"SCENE",
                                  {{"name", numbered("page", int(pages.children.size()) + 1)},
                                   {"width", "0.85"},
                                   {"font", "Font1"},
                                   {"marginTop", "0.018"},
                                   {"marginLeft", "0.125"},
                                   {"lyrics", join(starts, "#")},
                                   {"fontcolor", fmt::format("0x{:06X}", ink.rgb)},
                                   {"fonthighlight", fmt::format("0x{:06X}", red.rgb)},
                                   {"textsize", "17"}},
                                  page.text});
    }
    return Xml{.name = "STORIES", .children = {pages}}.toDocument();
}

} // namespace

void addStory(Content& content, const Story& story) {
    const std::string& name = story.name;
    content.pack({name, story.title, "A story to hear, or to read together."});
    // Each function keeps its own copy of the story, so it can run after the caller's object is
    // gone.
    content.art(inPack(name, "OPTION_BG/" + name + "_OPTIONBG"), [story] { return optionsArt(story); });
    content.art(inPack(name, "SWF/" + name + "_SWF"), [story] { return storyArt(story); });
    content.file(inPack(name, "DATA/storiesData.xml"), [story] { return storyData(story); });
    content.sound(inPack(name, "mainbg"), backgroundTune(name, "music-box", 88).quieter(0.2));
    content.sound(inPack(name, "OPTION_BG/OptMusic"), effect::sparkle().then(speech(story.title + ".")));
    for (int number = 1; const Page& page : story.pages)
        content.sound(inPack(name, fmt::format("MUSIC/snd_{}_sc{}", name, number++)),
                      silence(leadIn).then(speech(page.text, storyteller)));

    content.menuButton({.section = Section::Stories,
                        .target = "2-Stories",
                        .item = name,
                        .category = "stories",
                        .pack = name,
                        .card = menuCard(story.scenery, story.figures, story.title)});
}

} // namespace wt::content
