#pragma once

#include "packs/App.h"
#include "player/stories/StoriesLyricsClass.h"

/// The screens of the story `rhyme_name`.
namespace wt {

/// The entry script of the stories' first frame, which shows nothing.
void enterStoryContext(App& app);

/// Read to me, or read myself?
class StoryOptions : public Screen {
public:
    StoryOptions(Scope& scope, App& app);

private:
    void showStoryOptions(const Clip& root);
    void setOptions(bool allowSound);
    void backFromOpt();

    Scope& scope_;
    App& app_;
};

/// The story itself, and the end menu of one that was read aloud.
class StoryScreen : public Screen {
public:
    StoryScreen(Scope& scope, App& app);

private:
    void start(const Clip& root, std::vector<StoryPage> pages);
    void storyEnded();
    void leaveFor(SceneFrame scene);

    Scope& scope_;
    App& app_;
    StoriesDocClass driver_{scope_};
    StoriesLyricsClass reader_{scope_, driver_};
    Clip home_;
};

} // namespace wt
