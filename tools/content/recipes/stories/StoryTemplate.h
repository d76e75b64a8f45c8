#pragma once

#include "content/recipes/rhymes/RhymeTemplate.h"

namespace wt::content {

/// A page of 3:2 covers every screen, whether it is fitted by its height or by its width.
constexpr Rect pageBox = Rect::around({}, 1400, 934);

struct Page {
    std::string text; ///< two lines at most: about 85 letters
    /// Made in `pageBox`. On the widest screens the text covers what lies above y = -160.
    std::function<Scene()> scene;
};

struct Story {
    std::string name; ///< of its pack
    std::string title;
    Scenery scenery;
    std::vector<std::string> figures; ///< for its button and its options screen
    std::vector<Page> pages;
};

/// Its pack, with art, music, narration and word times, and its button.
void addStory(Content& content, const Story& story);

} // namespace wt::content
