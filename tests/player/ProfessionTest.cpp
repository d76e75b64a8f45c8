/*
 * Tests a game in which objects are dragged onto their targets one after another, and the song
 * that follows it. The fixture builds the art in code, downloads it with a vocal and one XML
 * entry, and opens the first of two playable items; the second leads to the games scene, which
 * shows that a finished song has moved on. The checks read the clips below the base layer and the
 * sounds and events that the bench has collected. The last test uses a driver and the real panel
 * instead.
 */
#include "drive/Menu.h"
#include "player/PlayerBench.h"
#include "player/professions/ProfessionItem.h"

namespace wt::test {
namespace {

// Frame 1 holds the scene for the song, frame 2 the activity. With `withTargets` false the objects
// are there but have nowhere to go, which the item has to refuse.
Movie itemArt(bool withTargets = true) {
    const Rect small = Rect::around({}, 80, 80);
    Movie area = block({-640, -360, 1280, 720}, 0xFFFFFF);
    for (const char* side : {"lbs", "rbs"}) area.add(block(small, 0, 6).label(1, "2"), side);
    area.add(block(small), "blanket").at({0, 200});
    // In the order of play these are the last, the second and the first.
    const std::tuple<std::string, std::string, Point> objects[] = {{"o1", "", {200, 100}},
                                                                   {"o0_0", "visible_blanket", {200, -100}},
                                                                   {"o0", "PS_Paint Brush_tint_0x00FF00", {-200, 0}}};
    // Only the targets get a position, so where an object comes up is the activity's doing. The
    // label on frame 1 steers it: for o0 it yields the vocal paintbrush.mp3 and the green of its
    // target, for o0_0 the blanket that is shown until the object is placed.
    for (const auto& [name, label, at] : objects) {
        if (withTargets) area.add(block(small, 0, 2), name + "target").at(at);
        area.add(block(small).label(1, label), name).scale(0.5);
    }
    area.add(Movie(5), "stars");
    area.add(block(small), "dragHand");

    Movie root(2);
    root.add(block({-70, -40, 140, 80}), "scene").only(1);
    root.add(area, "ccontent").at({640, 360}).only(2);
    for (const char* ending : {"cover", "bgameover"}) root.add(block(small), ending).at({640, 360}).only(2);
    return root;
}

struct Placing : ::testing::Test, PlayerBench {
    Placing() {
        define<ProfessionItem>(scenes::professionActivity);
        download("P_Free/SWF/Zoo", itemArt());
        download("P_Free/Music/Zoo.mp3", beep(6));
        appFolder.put("right.mp3", beep(1));
        // Sounds lists the loop, the sound of a right drop and that of a miss, in this order. The
        // entry's text is one lyric line: start, end, words. Its PLACES is matched by the category
        // "places" that `open` passes.
        app.nav.myXML.children = {
            {"PLACES", {}, "", {{"SWF", {{"Name", "Zoo"}, {"Sounds", "loop,right.mp3,wrong.mp3"}}, "1$2$la$"}}}};
    }
    void open(const std::string& category = "places") {
        openFirstOf({{"P_Free", "Zoo", "", category, "2-LoadProfession"}, {.gotoscene = "1-LoadGames"}});
    }
    Clip root() const { return scope.baseLayer().childAt(0); }
    Clip part(const std::string& name) const { return root().child("ccontent/" + name); }
    // The object's centre is read after the first wait, so the press meets it where it is by then,
    // while `at` was worked out by the caller beforehand. One drop takes 600 + 400ms, so
    // `placeAll` takes three seconds.
    void drop(const std::string& object, Point at) {
        wait(600ms);
        input.press(part(object).stageBounds().centre());
        wait(400ms);
        input.release(at);
    }
    void placeAll() {
        for (const std::string object : {"o0", "o0_0", "o1"})
            drop(object, part(object + "target").stageBounds().centre());
    }
};

TEST_F(Placing, ObjectsComeUpInTurnOnTheSideAwayFromTheirTargets) {
    open();
    wait(1s);
    EXPECT_EQ(part("o0").position(), part("rbs").position());
    EXPECT_NEAR(part("rbs").x(), 640 / 1.01 - 90, 0.01);
    // The side in use stands at frame 3 and the idle one at its last frame, 6. The next object's
    // target is on the right, so after the first drop the two change over.
    EXPECT_EQ(std::tuple(part("rbs").frame(), part("lbs").frame()), std::tuple(3, 6));
    EXPECT_EQ(part("o0target").color(), ColorTransform::solid(0x00FF00));
    EXPECT_FALSE(part("o0_0").visible() || part("o0_0target").visible());
    const Point hand = part("dragHand").position() - Point{0, part("dragHand").height() / 2};
    EXPECT_LT(distance(hand, part("o0target").position()), distance(hand, part("o0").position()))
        << "the hand leads from the object to its target";

    // The release point is 38 units left of and above the target's corner, so a drop that falls a
    // little outside still counts.
    drop("o0", part("o0target").stageBounds().topLeft() - Point{38, 38});
    EXPECT_THAT(sounds,
                ElementsAre("CommonSounds/y_activities/loop.mp3", "CommonSounds/vocals/paintbrush.mp3", "right.mp3"));
    EXPECT_EQ(std::tuple(part("o0target").frame(), part("o0target").color()), std::tuple(2, ColorTransform{}));
    wait(1s);
    EXPECT_EQ(std::tuple(part("stars").position(), part("stars").frame()), std::tuple(part("o0target").position(), 5))
        << "the star burst played where the object went";
    EXPECT_EQ(std::tuple(part("rbs").frame(), part("lbs").frame()), std::tuple(6, 3));
    EXPECT_TRUE(part("o0_0").visible() && part("blanket").visible() && !part("dragHand").visible());
    drop("o0_0", part("o0_0target").stageBounds().centre());
    EXPECT_FALSE(part("blanket").visible());
}

TEST_F(Placing, AMissSendsTheObjectBackAndPulsesItsTargetUntilItIsPlaced) {
    open();
    const Point home = part("o0").position();
    // The target lies at 640 - 200 = 440, 360 on the stage, so this release is 260 units too far
    // right and 290 too low.
    drop("o0", {700, 650});
    EXPECT_EQ(sounds.back(), "wrong.mp3");
    wait(850ms);
    EXPECT_EQ(std::tuple(part("o0").position(), part("o0").scaleX()), std::tuple(home, 0.5));
    // The pulse is sampled 850ms after the release, so a change to its timing shifts these numbers
    // even if its peak stays the same.
    EXPECT_NEAR(part("o0target").scaleX(), 1.07, 0.005);
    EXPECT_NEAR(part("o0target").color().add[0], 204, 10) << "a yellow glow";
    drop("o0", part("o0target").stageBounds().centre());
    wait(700ms);
    EXPECT_EQ(std::tuple(part("o0target").scaleX(), part("o0target").color()), std::tuple(1, ColorTransform{}));
}

TEST_F(Placing, TheSongFollowsHoweverTheLastSoundEnds) {
    // The delays count from the last release. The first is longer by the one second that right.mp3
    // plays; the others have no such sound to wait for. The case that removes the file comes last
    // because the file is not put back.
    const std::pair<Action, Millis> cases[] = {
        {[&] { placeAll(); }, 3700ms},
        {[&] { placeAll(), platform.sound.stopAll(); }, 2700ms},
        {[&] { appFolder.remove("right.mp3"), placeAll(); }, 2700ms},
    };
    for (const auto& [finish, delay] : cases) {
        events.clear();
        open();
        finish();
        wait(delay - 50ms);
        EXPECT_FALSE(shown("btnhome"));
        EXPECT_TRUE(root().child("bgameover").visible() && root().child("cover").visible());
        EXPECT_THAT(sounds, testing::Contains("CommonSounds/emotions/Hurray2.mp3"));
        wait(100ms);
        EXPECT_THAT(events, ElementsAre("callRemoveBtn", "playSong"));
        EXPECT_TRUE(scene() == scenes::professionSong && shown("btnhome") && !shown("nextbutton1"));
        // A scene 1.1 times as wide as the stage and centred on it starts at 640 - 1408 / 2 = -64.
        EXPECT_NEAR(root().child("scene").stageBounds().x, -64, 0.01);
        tapOn(shown("skipbutton"));
        EXPECT_EQ(std::tuple(scene(), platform.sound.channelCount()), std::tuple(scenes::game, 0));
    }
}

TEST_F(Placing, TheSongPlaysOnceAndMovesOn) {
    open();
    placeAll();
    // The song starts 3.7 seconds after the last drop and its vocal lasts 6, so it ends at 9.7
    // seconds, between this wait and the next.
    wait(9600ms);
    EXPECT_EQ(shown("lyricsText").text(), "la");
    wait(200ms);
    EXPECT_EQ(std::tuple(scene(), platform.sound.channelCount()), std::tuple(scenes::game, 0));
}

TEST_F(Placing, AnItemWithoutEntryOrTargetsLeadsBackToThePanel) {
    open("profession");
    EXPECT_TRUE(scene() == scenes::mainPanel && logged("item Zoo"));
    // This replaces the art under the same path, so the entry is found this time and only the
    // targets are lacking.
    download("P_Free/SWF/Zoo", itemArt(false));
    open();
    EXPECT_TRUE(scene() == scenes::mainPanel && logged("o0target"));
}

TEST(ProfessionsPanel, ADownloadClearsTheBadgesOfItsOwnPackAndBackLeadsHome) {
    drive::Driver driver;
    drive::openFromMenu(driver, "profession");
    driver.awaitClip("btnBack");
    const auto buttons = driver.findAll([](const Clip& clip) { return clip.name().starts_with("btn_"); });
    // The fourth button stands one width to the right of the first, so the buttons fill a column
    // of three before the next begins.
    EXPECT_EQ(buttons[3].position(), buttons[0].position() + (Point{buttons[0].width(), 0}));

    driver.tap(buttons[3]);
    drive::awaitDownload(driver);
    // Buttons 3 to 29 belong to the pack just fetched and lose their badges. Button 4 is among
    // them, so tapping it opens the activity with no further download.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i].child("downloadProf").visible(), i < 3 || i >= 30) << i;
    driver.tap(buttons[4]);
    EXPECT_EQ(driver.scene(), scenes::professionActivity);

    drive::returnToMainPanel(driver);
    drive::openFromMenu(driver, "profession");
    driver.tap(driver.awaitClip("btnBack"));
    EXPECT_TRUE(driver.waitUntil([&] { return drive::onMainPanel(driver); }, 5s));
}

} // namespace
} // namespace wt::test
