/*
 * Runs the screen that asks how a story shall be read, and the screen that shows it. The first
 * stores the choice in the shared navigation state and goes to the story scene, which hands it to
 * the reader. The replay flag travels the other way: the end menu sets it and returns to the
 * options, which then start a narrated story without asking. Both screens find their files through
 * rhyme_name, so it must be set before either is entered.
 */
#include "player/stories/StoryHost.h"

#include "kit/Fit.h"
#include "kit/Furniture.h"
#include "kit/Loading.h"

namespace wt {
namespace {

File storyFolder(const App& app) { return storiesFolder() / app.nav.rhyme_name; }

void playBackground(Scope& scope, const App& app) { playLooping(scope, storyFolder(app) / "mainbg.mp3"); }

} // namespace

void enterStoryContext(App& app) {
    app.nav.story_Replay = false;
    app.nav.btn_name = "stories";
}

StoryOptions::StoryOptions(Scope& scope, App& app) : scope_(scope), app_(app) {
    playBackground(scope, app);
    // The replay flag is read and cleared in one step, so it skips the question once and the next
    // visit asks again.
    scope.loadArt(artFile(storyFolder(app) / "OPTION_BG" / app.nav.rhyme_name + "_OPTIONBG"), [this](const Clip& root) {
        std::exchange(app_.nav.story_Replay, false) ? setOptions(true) : showStoryOptions(root);
    });
}

void StoryOptions::showStoryOptions(const Clip& root) {
    // Without both buttons the question could not be answered, so the screen gives way to the main
    // panel.
    if (!root.needAll({"bg/forme", "bg/myself"})) return backFromOpt();
    scope_.stage().add(root);
    root.gotoAndStop(1);
    // Unlike the other layouts, this one takes exactly 3:2 as wide.
    scope_.W() / scope_.H() >= 1.5 ? scalingwidth(scope_, root, 1) : scalingheight(scope_, root, 1);
    root.moveTo({(scope_.W() - root.width()) / 2, 0});
    scope_.onTap(root.child("bg/forme"), [this] { setOptions(true); });
    scope_.onTap(root.child("bg/myself"), [this] { setOptions(false); });
    scope_.onTap(addNRHomeButton(scope_), [this] { backFromOpt(); });
    scope_.play(storyFolder(app_) / "OPTION_BG/OptMusic.mp3");
}

void StoryOptions::setOptions(bool allowSound) {
    app_.nav.allowSound = allowSound;
    app_.scenes.goTo(scenes::story);
}

void StoryOptions::backFromOpt() {
    scope_.sound().stopAll();
    app_.scenes.goTo(scenes::mainPanel);
}

StoryScreen::StoryScreen(Scope& scope, App& app) : scope_(scope), app_(app) {
    playBackground(scope, app);
    scope.on("storyOver", [this] { storyEnded(); });
    // If the document cannot be read, an empty one stands in for it: the story then has no pages,
    // but its art is still loaded.
    loadXml(scope, storyFolder(app) / "DATA/storiesData.xml", [this](const std::optional<Xml>& data) {
        const std::string& story = app_.nav.rhyme_name;
        scope_.loadArt(
            artFile(storyFolder(app_) / "SWF" / story + "_SWF"),
            [this, pages = storyPages(data.value_or(Xml{}), story)](const Clip& root) { start(root, pages); });
    });
}

void StoryScreen::start(const Clip& root, std::vector<StoryPage> pages) {
    if (!root) return leaveFor(scenes::storyOptions);
    scope_.stage().add(root);
    // The driver must have the art before the reader starts, because the reader begins on the page
    // that the driver shows.
    driver_.loadRhyme(root);
    reader_.InitSettings(app_.nav.rhyme_name, std::move(pages), app_.nav.allowSound);
    home_ = addNRHomeButton(scope_);
    scope_.onTap(home_, [this] { leaveFor(scenes::storyOptions); });
}

void StoryScreen::storyEnded() {
    // Until start has put up the home button there is no story on show to end.
    if (!home_) return;
    home_.unload();
    const Clip menu = addMenuAndReplayButton(scope_);
    scope_.onTap(menu.need("btnreplay"), [this] {
        // Set before leaving, because the options screen reads it as soon as its art has loaded.
        app_.nav.story_Replay = true;
        leaveFor(scenes::storyOptions);
    });
    scope_.onTap(menu.need("btnhome"), [this] { leaveFor(scenes::mainPanel); });
    scope_.sound().stopAll();
}

void StoryScreen::leaveFor(SceneFrame scene) {
    scope_.sound().stopAll();
    app_.scenes.goTo(scene);
}

} // namespace wt
