/*
 * Checks the app's menus on a 1000 by 500 screen: the main panel, the strip of categories and the
 * button pages. Each test writes its catalogue or art into a linked copy of the app directory,
 * starts the app on it and then moves about by taps, keys or direct scene changes. Results are
 * read from clip positions, the navigation state, the log and the platform's census of objects and
 * channels.
 */
#include "support/Fixtures.h"

namespace wt::test {
namespace {

using namespace drive;

/// W is 1000 and H is 500.
struct Menus : ::testing::Test {
    // Replaces a running app with a fresh one on the same folder, so files have to be put in place
    // before the call. The wait takes the app past its splash screens to the main panel, or to
    // menuLoad if the catalogue gives no menu.
    Driver& start(const std::string& architecture = "ARM") {
        app.emplace(Options{.size = {1000, 500}, .architecture = architecture, .appDirectory = folder.path()});
        app->wait(3700ms);
        return *app;
    }
    // Places are compared in the order in which the clips are found. The assertion on the size
    // keeps the loop within both lists, but it leaves this helper alone and the calling test goes
    // on.
    void expectAt(const std::string& name, const std::vector<Point>& places) {
        const auto clips = app->findAll([&](const Clip& clip) { return clip.name() == name; });
        ASSERT_EQ(clips.size(), places.size()) << name;
        for (std::size_t i = 0; i < clips.size(); ++i)
            EXPECT_LT(distance(clips[i].position(), places[i]), 1e-6)
                << name << i << " is at " << clips[i].x() << ", " << clips[i].y();
    }
    void back() {
        app->key(DeviceKey::Back);
        app->tick();
    }
    /// As a button with this context and target would.
    void enter(const std::string& context, SceneFrame scene) {
        app->app().nav.btn_name = context;
        app->app().scenes.hopTo(scene);
        app->tick();
    }

    // Declared before the app, so the folder is still there while the app is being destroyed.
    AppFolder folder;
    std::optional<Driver> app;
};

// Left open on purpose: whoever uses it adds the buttons and the closing tag.
const std::string logoPanel =
    "<subpanel background='bg.art' bgscale='scalingwidth-0.5' logo='logo.art' logoscale='scalingheight-0.2'>";
const std::string logoCategory =
    "<category btnswf='a.art' scroll='vertical'>" + logoPanel +
    buttonXml("a", "scale='scalingwidth-0.05*2' row='0' column='0.2' belowlogo='0'") +
    buttonXml("b", "scale='scalingwidth-0.2' row='0.04' column='0.6' belowlogo='0'") +
    buttonXml("c", "scale='scalingwidth-0.1' row='1.1' column='0.2'") + "</subpanel>" + logoPanel +
    buttonXml("d", "scale='scalingheightbtn-0.2' row='2' column='0.5' belowlogo='1'") + "</subpanel></category>";
const std::string compactCategory =
    "<category btnswf='b.art' scroll='horizontal'><subpanel background='bg.art' bgscale='scalingwidth-1'>" +
    buttonXml("e", "scale='scalingwidth-0.1' row='0.5' column='0.1'") +
    buttonXml("f", "scale='scalingwidth-0.1' row='0' column='0.2'") +
    buttonXml("g", "scale='scalingwidth-0.2' row='1' column='0.1'") + "</subpanel></category>";

TEST_F(Menus, BothLayoutsAndTheStripPutThingsWhereTheyBelong) {
    putMenu(folder, logoCategory + compactCategory);
    start();
    expectAt("bg", {{500, 250}, {500, 735}});
    expectAt("logo", {{500, 25}, {500, 510}});
    // In the vertical layout x is the column times the width, so 0.2, 0.6, 0.2 and 0.5 give 200,
    // 600, 200 and 500. Buttons a and b differ by 0.04 in row, which is 0.04 * 500 = 20 in y,
    // whatever their scales.
    expectAt("btn", {{200, 155}, {600, 175}, {200, 385}, {500, 650}});
    EXPECT_EQ(app->find("extraspace").bounds(), Rect(0, 700, 5, 5));

    back();
    expectAt("button", {{35, 65}, {252, 65}});
    EXPECT_EQ(app->find("extraspace").bounds(), Rect(469, 50, 20, 20));
    app->tap(app->find("button"));
    // These are e, f and g of the second category. The horizontal layout puts rows 0.5 and 0 on
    // the same line at 159, and row 1 on the next at 329.
    expectAt("btn", {{100, 159}, {299, 159}, {150, 329}});
    EXPECT_EQ(app->find("extraspace").bounds(), Rect(449, 0, 20, 20));
    EXPECT_EQ(app->find("bg").parent().parent(), app->stage());

    back();
    app->tap(app->find("btnBack"));
    EXPECT_EQ(app->scene(), scenes::mainPanel) << "the strip's back button leads to the first category";
}

TEST_F(Menus, ATapHandsOverItsItemAndThePanelComesBackWhereItWas) {
    putMenu(folder, logoCategory + compactCategory);
    Driver& driver = start();
    Navigation& nav = driver.app().nav;
    // Button d stands at y 650 on a screen 500 high, so the panel must be scrolled to reach it and
    // the saved position cannot be the top. Its place is 3, counted from zero through both
    // subpanels, and the next item after it wraps round to a.
    openFromMenu(driver, "d");
    const Point saved = nav.btnScrollPosition;
    EXPECT_EQ(std::tuple(driver.scene(), nav.rhyme_name, nav._songPos), std::tuple(scenes::blank, "d", 3));
    EXPECT_GT(saved.y, 100);
    EXPECT_EQ(driver.platform().census().channels, 0);
    nav.selectNext();
    EXPECT_EQ(nav.rhyme_name, "a");

    // A scene that does not exist leads back to the main panel, which must take up the saved
    // position.
    driver.app().scenes.goTo("7-Nowhere");
    driver.tick();
    EXPECT_EQ(driver.find("scrollingButtonClip").view()->topLeft(), saved);
    // The first Back goes to the strip and the second returns to the panel, still scrolled.
    // Choosing the category from the strip instead starts it at the top.
    back();
    back();
    EXPECT_EQ(driver.find("scrollingButtonClip").view()->topLeft(), saved);
    back();
    ASSERT_EQ(driver.scene(), scenes::categoryStrip);
    driver.tap(driver.awaitClip("button"));
    awaitMainPanel(driver);
    EXPECT_EQ(driver.find("scrollingButtonClip").view()->topLeft(), Point()) << "the strip opens a category at its top";

    nav.numCurr = 1; // now the position is that of another category
    enter("free", scenes::menuLoad);
    EXPECT_EQ(driver.find("scrollingButtonClip").view()->topLeft(), Point());
}

TEST_F(Menus, MissingArtAndDamagedCataloguesAreSurvived) {
    putMenu(folder, logoCategory);
    folder.remove("AllButtons/bg.art");
    folder.put("AllButtons/logo", block({0, 0, 5, 5}));
    for (const char* splash : {"library/entrylogo.art", "library/entrylogo2.art"}) folder.remove(splash);
    // Having a touch point means that the button can really be tapped, not just that it exists.
    EXPECT_TRUE(onMainPanel(start()) && app->touchPoint(menuButton(*app, "a")));

    // One catalogue is cut off and the other is well formed but empty. Both leave the app in
    // menuLoad, with the settings within reach and Back quitting.
    for (const char* catalogue : {"<MAINBUTTONS><MainPanelfree>", "<MAINBUTTONS/>"}) {
        folder.put("mainbuttons.xml", catalogue);
        EXPECT_EQ(start().scene(), scenes::menuLoad);
        EXPECT_THAT(app->logLines, ::testing::Contains(::testing::HasSubstr("mainbuttons.xml")));
        EXPECT_TRUE(app->find("SettingButton"));
        back();
        EXPECT_TRUE(app->quit());
    }
}

TEST_F(Menus, TheBackKeyWhileThePanelLoadsLeavesNothingBehind) {
    putMenu(folder, logoCategory);
    const auto before = start().platform().census();
    // No tick runs between the hop and Back, so the key arrives before the panel is ready. The
    // whole census is compared, which covers listeners and channels as well as objects.
    app->app().scenes.hopTo(scenes::mainPanel);
    back();
    EXPECT_EQ(app->platform().census(), before);
}

TEST_F(Menus, KeysAndTheBackgroundFollowTheScene) {
    putMenu(folder, logoCategory);
    const auto channels = [&] { return app->platform().census().channels; };
    // On ARM this key silences the music, and a round trip through the background brings it back
    // without quitting.
    start().key(DeviceKey::Other);
    EXPECT_EQ(channels(), 0);
    app->deactivate();
    app->activate();
    EXPECT_EQ(std::pair(app->quit(), channels()), std::pair(false, 1));

    enter("free", scenes::blank);
    back();
    EXPECT_EQ(app->scene(), scenes::blank);
    app->activate(); // keeps the screen awake here, and the main panel inherits that
    enter("free", scenes::mainPanel);
    // The same step did not quit the app earlier in this test; the difference is the activation in
    // the blank scene.
    app->deactivate();
    EXPECT_TRUE(app->quit());

    // On x86 neither the key nor the background stops the music.
    start("x86").key(DeviceKey::Other);
    app->deactivate();
    EXPECT_GT(channels(), 0);
}

TEST_F(Menus, AButtonPageShowsWhatItsPackAllows) {
    Movie buttons;
    // The fixed extent makes the group 300 wide, although its blocks are 20 wide and all lie on
    // the same spot.
    buttons.extent({-150, -50, 300, 100});
    for (const std::string name : {"Page_Purchase", "spare", "i1", "i2", "i3", "i4", "i5"})
        buttons.add(block({-10, -10, 20, 20}), name);
    Movie page;
    page.add(block({-100, -50, 200, 100}), "background");
    page.add(block({0, 0, 100, 50}), "logo");
    page.add(buttons, "buttons");
    for (const char* name : {"AllButtons/ABC", "AllButtons/other"}) folder.put(name, page);
    const auto shown = [&] { return namesOf(app->findAll(&Clip::isClip, app->find("buttons"))); };

    start();
    enter("ABC", scenes::buttonPage);
    // Without the pack, its purchase button is shown and i5 is held back. With the marker folder
    // it is the other way round, and spare appears in neither case.
    EXPECT_THAT(shown(), ElementsAre("Page_Purchase", "i1", "i2", "i3", "i4"));
    EXPECT_NEAR(app->find("buttons").width(), 900, 1e-9);
    EXPECT_NEAR(app->find("background").width(), 1100, 1e-9);
    EXPECT_FALSE(app->find("logo"));

    app->platform().files.makeFolder(markerIn(packFolder("Page_Purchase")));
    enter("other", scenes::buttonPage);
    EXPECT_THAT(shown(), ElementsAre("i1", "i2", "i3", "i4", "i5"));
    // All the buttons overlap at the centre of the screen, so the tap goes to the one added last,
    // i5.
    app->press({500, 250});
    app->release({500, 250});
    EXPECT_THAT(app->logLines, ::testing::Contains(::testing::HasSubstr("DocClassi5")));

    for (const SceneFrame menu : {scenes::buttonPage, scenes::pageMenu}) {
        enter("absent", menu);
        EXPECT_TRUE(onMainPanel(*app));
    }
}

} // namespace
} // namespace wt::test
